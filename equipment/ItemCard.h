#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "character/CharacterRecord.h"
#include "draw/DrawList.h"
#include "draw/ImageIndexes.h"
#include "draw/TextMetrics.h"
#include "equipment/CardContent.h"
#include "equipment/UpgradeState.h"

namespace velmora {

struct GameDatabase;

inline constexpr int kCardWidth = 400;
inline constexpr int kCardHeight = 400;
inline constexpr int kPictureHeight = 190;  // cell height of the equipment pictures
inline constexpr int kIconSize = 38;        // cells of the force-upgrade icons
inline constexpr int kIconGap = 5;

inline constexpr Colour kGrey{128, 128, 128};
inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kCraftColour{255, 200, 0};

// Whether a character's stat meets an item's requirement of it.
constexpr bool MeetsRequirement(std::uint16_t have, std::uint16_t need) { return have >= need; }

// How the card colours a requirement: white when met, red when not, grey when it is another
// class's.
constexpr Colour RequirementColour(bool ownClass, bool met) {
  return !ownClass ? kGrey : met ? kWhite : kRed;
}

// What the card of an item shows, and the catalysts of the options in its slots.
struct ItemCard {
  DrawList Ops;
  std::vector<std::string> Catalysts;
};

// Lays out the card of equipment row `item` with an upgrade state, the requirements coloured
// against the current character; its picture is its entry in `imageIndex`. Item 0 gives the
// black card alone.
ItemCard LayoutItemCard(const GameDatabase& db, const ImageIndexes<std::uint8_t>& imageIndex,
                        std::uint16_t item, const UpgradeState& state, const CharacterType& current,
                        const TextMetrics& metrics);

}  // namespace velmora
