#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "character/CharacterRecord.h"
#include "equipment/UpgradeState.h"
#include "gamedb/Phrase.h"

namespace velmora {

struct GameDatabase;

// An item as the card shows it: an equipment row with its upgrade state.
struct CardItem {
  std::uint16_t Item = 0;
  UpgradeState State;
  friend bool operator==(const CardItem&, const CardItem&) = default;
};

// One line of the difference between the pinned item's card and the shown item's.
struct CardDifference {
  enum class Kind {
    kHigher,       // the shown item's value is higher: better
    kLower,        // the shown item's value is lower: worse
    kMoreNeeded,   // the shown item asks a higher level or stat: worse
    kLessNeeded,   // the shown item asks a lower level or stat: better
    kChanged,      // a line both have, of a different kind (another craft bonus)
    kOnlyPinned,   // a line only the pinned item's card has
    kOnlyShown,    // a line only the shown item's card has
    kUnmetPinned,  // a requirement of the pinned item the current character does not meet
    kUnmetShown,
  };
  Kind What = Kind::kChanged;
  // "Attack: 6 → 84 (+78)", "Показанный: не выполнено INT: 60 (у персонажа 10)".
  Phrase Text;
  friend bool operator==(const CardDifference&, const CardDifference&) = default;
};

// The two cards compared line by line, in card order: the level, the base values, the option
// lines, the craft line and the requirements of each class, then the requirements the current
// character does not meet, the pinned item's first. Lines that agree are left out.
std::vector<CardDifference> CompareCards(const GameDatabase& db, const CardItem& pinned,
                                         const CardItem& shown, const CharacterType& current);

}  // namespace velmora
