#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "draw/DrawList.h"
#include "draw/TextMetrics.h"
#include "gamedb/Records.h"

namespace velmora {

inline constexpr int kMobPanelWidth = 193;
inline constexpr int kMobPanelHeight = 321;

// Sizes the panel layout depends on: the panel's width and the monster pictures' cell.
struct MonsterPanelGeometry {
  int Width = kMobPanelWidth;
  int CellWidth = 100;
  int CellHeight = 100;
};

// Colour of a monster's level line by how far the character's level lies above it.
Colour MonsterLevelColour(int characterLevel, int levelMin);

// HealthMin, or HealthMin-HealthMax when they differ.
std::string MonsterHealthText(const MonsterType& mob);

// Splits a description into lines: the rest goes on one line when it is at most maxWidth
// wide; otherwise the line ends before the last blank whose text before it is narrower
// than maxWidth, and that blank is dropped. A word too wide for any such line is broken
// inside, so every line but an unbreakable first character fits.
std::vector<std::string> WrapDescription(std::string_view text, const TextMetrics& metrics,
                                         int maxWidth);

// The monster panel for one monster, on a panel already filled black: its picture (entry
// `imageIndex` of the monster pictures) at the margin, the level line (none for the level text
// "?"), the health line (none for "0") and the description, every line centred.
DrawList LayoutMonsterPanel(const MonsterType& mob, int imageIndex, std::string_view levelText,
                            int characterLevel, const TextMetrics& metrics,
                            MonsterPanelGeometry geometry = {});

}  // namespace velmora
