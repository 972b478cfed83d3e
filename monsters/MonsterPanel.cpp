/*
 * Builds a monster panel as a draw list rather than painting it. The picture goes at an equal
 * margin left and above, so it sits centred across the width. The level, health and description
 * lines follow below it, each placed by passing the y returned by one DrawCardLine call into the
 * next.
 */
#include "monsters/MonsterPanel.h"

#include "draw/CardLine.h"
#include "draw/CardWrap.h"

namespace velmora {

namespace {

constexpr Colour kDescriptionColour{200, 200, 200};
// The description wraps this far inside the panel's width.
constexpr int kDescriptionInset = 20;

}  // namespace

Colour MonsterLevelColour(int characterLevel, int levelMin) {
  // d is how far the character stands above the monster. For example, character 50 against
  // LevelMin 46 gives d = 4, so {192,192,64}; character 40 against 44 gives d = -4, so
  // {255,128,64}.
  const int d = characterLevel - levelMin;
  if (d > 5) return {128, 128, 128};
  if (d >= 4) return {192, 192, 64};
  if (d >= -3) return {255, 255, 0};
  if (d >= -5) return {255, 128, 64};
  return {255, 30, 30};
}

std::string MonsterHealthText(const MonsterType& mob) {
  std::string text = std::to_string(mob.HealthMin);
  // Equal bounds show one number, so 120 to 150 reads "120-150" and 80 to 80 reads "80"; bounds of
  // 0 and 0 give "0", which LayoutMonsterPanel leaves out.
  if (mob.HealthMax != mob.HealthMin) {
    text += '-';
    text += std::to_string(mob.HealthMax);
  }
  return text;
}

std::vector<std::string> WrapDescription(std::string_view text, const TextMetrics& metrics,
                                         int maxWidth) {
  return WrapCardTextBreakingWords(text, maxWidth, metrics);
}

DrawList LayoutMonsterPanel(const MonsterType& mob, int imageIndex, std::string_view levelText,
                            int characterLevel, const TextMetrics& metrics,
                            MonsterPanelGeometry geometry) {
  DrawList ops;
  // With the default geometry the margin is (193 - 100) / 2 = 46, so the picture's corner is at
  // (46, 46).
  const int margin = (geometry.Width - geometry.CellWidth) / 2;
  ops.push_back(DrawPicture{margin, margin, PictureSource::Mob, imageIndex});
  const CardSurface surface{geometry.Width, metrics, ops};
  // The first line starts one margin below the picture: 2 * 46 + 100 = 192 with the default
  // geometry.
  int y = 2 * margin + geometry.CellHeight;
  if (levelText != "?")
    y = DrawCardLine(surface, y, "Level " + std::string(levelText),
                     MonsterLevelColour(characterLevel, mob.LevelMin), true);
  if (const std::string health = MonsterHealthText(mob); health != "0")
    y = DrawCardLine(surface, y, "Health: " + health, kWhite, true);
  // The description wraps 20 pixels narrower than the panel, 173 with the default width.
  for (const std::string& line :
       WrapDescription(mob.Description, metrics, geometry.Width - kDescriptionInset))
    y = DrawCardLine(surface, y, line, kDescriptionColour, true);
  return ops;
}

}  // namespace velmora
