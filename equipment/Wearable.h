#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "character/CharacterRecord.h"
#include "draw/DrawList.h"
#include "equipment/UpgradeState.h"
#include "gamedb/Phrase.h"

namespace velmora {

struct GameDatabase;
struct ItemCardContent;

// One need of an item that a character does not meet, with how much it lacks.
struct Shortfall {
  enum class Need { Level, STR, INT, DEX };
  Need What = Need::Level;
  int Missing = 0;
  friend bool operator==(const Shortfall&, const Shortfall&) = default;
};

// Whether a character can wear an item now, judged as its card judges it: the level the card
// names against the character's, the classes it names, and the STR, INT and DEX of the
// character's own class's block, each unmet one red on the card.
struct Wearability {
  std::uint16_t Level = 0;  // the level the item asks for; 0 when the card names none
  bool ForClass = true;     // the character's class may use it (or the item names no class)
  // The needs not met, the level first, then STR, INT, DEX; only the level for another class,
  // whose block the card greys.
  std::vector<Shortfall> Unmet;
  bool CanWear() const { return ForClass && Unmet.empty(); }
  friend bool operator==(const Wearability&, const Wearability&) = default;
};

// The judgement of a card's content for a character.
Wearability WearOf(const ItemCardContent& card, const CharacterType& character);

// The card's judgement of equipment row `item` with an upgrade state for a character. A row the
// tables lack is for no one.
Wearability WhoCanWear(const GameDatabase& db, std::uint16_t item, const CharacterType& character,
                       const UpgradeState& state = {});

// The judgement in words, in the order the card names the needs: "ур. 68, можно надеть",
// "ур. 90, не хватает: уровень 22, STR 40", "без уровня, не для Wizard". `className` is the
// character's class as WearerClassName names it.
Phrase WearText(const Wearability& wear, const Phrase& className);

// The name of the character's class in the tables ("Wizard"), or "этого класса" for a class
// they lack.
Phrase WearerClassName(const GameDatabase& db, const CharacterType& character);

// The colour the card gives the judgement: white when the item can be worn, red when a need is
// unmet, grey when it is another class's.
Colour WearColour(const Wearability& wear);

}  // namespace velmora
