#include "equipment/Wearable.h"

#include <algorithm>
#include <optional>

#include "equipment/CardContent.h"
#include "equipment/ItemCard.h"
#include "gamedb/GameDatabase.h"

namespace velmora {

namespace {

constexpr const char* kNeedNames[] = {"уровень", "STR", "INT", "DEX"};

}  // namespace

Wearability WhoCanWear(const GameDatabase& db, std::uint16_t item, const CharacterType& character,
                       const UpgradeState& state) {
  const std::optional<ItemCardContent> card = CardContent(db, item, state);
  if (!card) {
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
  if (card.MinLevel > level) wear.Unmet.push_back({Shortfall::Need::Level, card.MinLevel - level});
  wear.ForClass = card.UsableBy.empty() ||
                  std::ranges::find(card.UsableBy, character.Class) != card.UsableBy.end();
  if (!wear.ForClass) return wear;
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

std::string WearText(const Wearability& wear, const std::string& className) {
  std::string text = wear.Level == 0 ? "без уровня" : "ур. " + std::to_string(wear.Level);
  if (!wear.ForClass) return text + ", не для " + className;
  if (wear.Unmet.empty()) return text + ", можно надеть";
  text += ", не хватает: ";
  for (std::size_t i = 0; i < wear.Unmet.size(); ++i) {
    const Shortfall& need = wear.Unmet[i];
    if (i > 0) text += ", ";
    text.append(kNeedNames[static_cast<int>(need.What)]).append(" ");
    text += std::to_string(need.Missing);
  }
  return text;
}

std::string WearerClassName(const GameDatabase& db, const CharacterType& character) {
  return character.Class != 0 && db.CharacterClasses.Has(character.Class)
             ? db.CharacterClasses[character.Class].Name
             : std::string("этого класса");
}

Colour WearColour(const Wearability& wear) {
  return RequirementColour(wear.ForClass, wear.Unmet.empty());
}

}  // namespace velmora
