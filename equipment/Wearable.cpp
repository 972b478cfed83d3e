/*
 * Judges whether a character can wear an item in the same way the item card does. WhoCanWear
 * builds the card content for an equipment row and upgrade state, and WearOf compares the card's
 * level, class list and per-class stat blocks with the character to produce a Wearability.
 * WearText and WearColour turn that judgement into words and a colour, with WearerClassName
 * supplying the class name for the text.
 */
#include "equipment/Wearable.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "equipment/CardContent.h"
#include "equipment/ItemCard.h"
#include "gamedb/GameDatabase.h"

namespace velmora {

namespace {

// Indexed by the Need value; entry 0 (Level) is empty because NeedText phrases the level
// separately.
constexpr const char* kStatNames[] = {"", "STR", "INT", "DEX"};

// One unmet need: "уровень 22", "STR 40".
Phrase NeedText(const Shortfall& need) {
  // Only the level phrase goes through Say; stat needs are plain text, such as "STR 40".
  if (need.What == Shortfall::Need::Level) return Say("Wearable", "уровень %1").Arg(need.Missing);
  return Phrase::Plain(std::string(kStatNames[static_cast<int>(need.What)]) + " " +
                       std::to_string(need.Missing));
}

}  // namespace

Wearability WhoCanWear(const GameDatabase& db, std::uint16_t item, const CharacterType& character,
                       const UpgradeState& state) {
  const std::optional<ItemCardContent> card = CardContent(db, item, state);
  if (!card) {
    // A row without card content gives ForClass false with no level and no needs, so CanWear is
    // false.
    Wearability none;
    none.ForClass = false;
    return none;
  }
  return WearOf(*card, character);
}

Wearability WearOf(const ItemCardContent& card, const CharacterType& character) {
  Wearability wear;
  wear.Level = card.MinLevel;
  const int level = character.ShownLevel();
  // Missing is the gap; for example, a card naming level 90 for a level-68 character gives 22.
  if (card.MinLevel > level) wear.Unmet.push_back({Shortfall::Need::Level, card.MinLevel - level});
  // An empty class list means every class may use the item.
  wear.ForClass = card.UsableBy.empty() ||
                  std::ranges::find(card.UsableBy, character.Class) != card.UsableBy.end();
  // For another class, only a level shortfall is recorded; its stat blocks are not checked.
  if (!wear.ForClass) return wear;
  // Entry 0 is padding, so have[k] lines up with Req[k] and with Need values 1 to 3.
  const std::uint16_t have[4] = {0, character.STR, character.INT, character.DEX};
  for (const CardRequirement& block : card.Requirements) {
    // The card colours only the character's own class's block against it.
    if (block.ForClass != character.Class) continue;
    for (int k = 1; k <= 3; ++k)
      if (!MeetsRequirement(have[k], block.Req[k]))
        wear.Unmet.push_back({static_cast<Shortfall::Need>(k), block.Req[k] - have[k]});
  }
  return wear;
}

Phrase WearText(const Wearability& wear, const Phrase& className) {
  Phrase level = wear.Level == 0 ? Say("Wearable", "без уровня")
                                 : Say("Wearable", "ур. %1").Arg(static_cast<int>(wear.Level));
  if (!wear.ForClass) return Say("Wearable", "%1, не для %2").Arg(std::move(level)).Arg(className);
  if (wear.Unmet.empty()) return Say("Wearable", "%1, можно надеть").Arg(std::move(level));
  std::vector<Phrase> needs;
  for (const Shortfall& need : wear.Unmet) needs.push_back(NeedText(need));
  // The needs are joined by Listed in Unmet order: the level first, then the stats.
  return Say("Wearable", "%1, не хватает: %2").Arg(std::move(level)).Arg(Listed(std::move(needs)));
}

Phrase WearerClassName(const GameDatabase& db, const CharacterType& character) {
  // Class 0, or a class the tables lack, falls back to the generic wording.
  return character.Class != 0 && db.CharacterClasses.Has(character.Class)
             ? Phrase::Plain(db.CharacterClasses[character.Class].Name)
             : Say("Wearable", "этого класса");
}

Colour WearColour(const Wearability& wear) {
  return RequirementColour(wear.ForClass, wear.Unmet.empty());
}

}  // namespace velmora
