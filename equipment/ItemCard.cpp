/*
 * Lays out an item's card as a draw list on a black background. Text lines are stacked from the
 * top, followed by the slots' force-upgrade icons and one requirement block per class. The item's
 * picture is placed last, at the left edge. Each step returns or advances the y where the next one
 * starts, so their order is the order on the card.
 */
#include "equipment/ItemCard.h"

#include <optional>

#include "draw/CardLine.h"
#include "equipment/UpgradeRules.h"
#include "gamedb/GameDatabase.h"

namespace velmora {

ItemCard LayoutItemCard(const GameDatabase& db, const ImageIndexes<std::uint8_t>& imageIndex,
                        std::uint16_t item, const UpgradeState& state, const CharacterType& current,
                        const TextMetrics& metrics) {
  ItemCard card;
  DrawList& ops = card.Ops;
  ops.push_back(FillRect{0, 0, kCardWidth, kCardHeight, kBlack});
  const std::optional<ItemCardContent> content = CardContent(db, item, state);
  // An item without card content leaves only the black card.
  if (!content) return card;
  const ItemCardContent& shown = *content;
  const CardSurface surface{kCardWidth, metrics, ops};
  const auto line = [&](int y, const std::string& text, Colour colour) {
    return DrawCardLine(surface, y, text, colour, false);
  };

  int y = line(10, shown.Name, shown.NameColour);
  if (!shown.Use.empty()) y = line(y, shown.Use, kWhite);
  if (shown.MinLevel != 0) y = line(y, LevelText(shown.MinLevel), kWhite);
  if (shown.Bind) y = line(y, "Bind Item", kGrey);
  y += 10;

  for (const CardValueLine& value : shown.Values) y = line(y, value.Text(), kWhite);
  for (const CardAmountLine& option : shown.Options) y = line(y, option.Text(), kWhite);
  if (shown.Craft) y = line(y, shown.Craft->Text(), kCraftColour);

  if (!shown.SlotOptions.empty()) {
    const int slots = static_cast<int>(shown.SlotOptions.size());
    const int total = slots * kIconSize + (slots - 1) * kIconGap;
    // The icon row is centred in the width right of the picture column; two slots span twice
    // kIconSize plus one kIconGap.
    int x = (kCardWidth - kCardPictureColumn - total) / 2 + kCardPictureColumn;
    const int grade = db.Equipment[item].Grade;
    for (const std::uint8_t option : shown.SlotOptions) {
      ops.push_back(DrawPicture{x, y, PictureSource::Force, db.ForceUpgrades[option].Button});
      x += kIconSize + kIconGap;
      // An empty slot (option 0) still draws its icon but adds no catalyst names.
      if (option != 0)
        for (std::string& n : Catalysts(db, option, grade)) card.Catalysts.push_back(std::move(n));
    }
    y += kIconSize;
  }
  y += 10;

  for (const CardRequirement& block : shown.Requirements) {
    const bool ownClass = block.ForClass == current.Class;
    y = line(y, block.ClassName, ownClass ? kWhite : kRed);
    const std::string pieces[3] = {"STR: " + std::to_string(block.Req[1]) + "  ",
                                   "INT: " + std::to_string(block.Req[2]) + "  ",
                                   "DEX: " + std::to_string(block.Req[3])};
    // The pieces keep their trailing blanks, so the width of the whole line equals the sum of the
    // pieces and the row centres as one.
    const std::string whole = pieces[0] + pieces[1] + pieces[2];
    int x = (kCardWidth - kCardPictureColumn - metrics.Width(whole)) / 2 + kCardPictureColumn;
    // Indexed 1 to 3 like Req, with entry 0 unused. Each stat's colour depends on whether the
    // character meets it and whether the block is for its own class.
    const std::uint16_t have[4] = {0, current.STR, current.INT, current.DEX};
    for (int k = 1; k <= 3; ++k) {
      const Colour colour = RequirementColour(ownClass, MeetsRequirement(have[k], block.Req[k]));
      ops.emplace_back(std::in_place_type<DrawText>, x, y, pieces[k - 1], colour);
      x += metrics.Width(pieces[k - 1]);
    }
    y += metrics.Height(pieces[2]) + 10;
  }

  // Drops the gap after the last block, then centres the picture on the text's height: text ending
  // 100 below kPictureHeight puts the picture 50 down, and shorter text puts it at the top.
  y -= 10;
  const int top = y >= kPictureHeight ? (y - kPictureHeight) / 2 : 0;
  ops.push_back(DrawPicture{0, top, PictureSource::Equipment, imageIndex[item]});
  return card;
}

}  // namespace velmora
