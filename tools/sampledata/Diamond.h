#pragma once

#include <cmath>

#include "tools/sampledata/Raster.h"

namespace velmora {

// Quest coordinates 0..255 on each axis lie on the 512x512 map as a diamond standing on
// one corner: origin at the middle of the bottom edge, x up-right, y up-left.
constexpr int kMapSize = 512;
constexpr double kQuestUnit = kMapSize * 0.7 / 255;  // pixels per coordinate unit
constexpr double kHalfRoot2 = 0.70710678118654752;

struct QuestPoint {
  double x = 0;
  double y = 0;
};

inline Point QuestToPixel(QuestPoint q) {
  const double sx = kQuestUnit * q.x;
  const double sy = kQuestUnit * q.y;
  return {kMapSize / 2 + static_cast<int>(std::trunc((sx - sy) * kHalfRoot2)),
          kMapSize - static_cast<int>(std::trunc((sx + sy) * kHalfRoot2))};
}

inline QuestPoint PixelToQuest(double px, double py) {
  const double bx = px - kMapSize / 2;
  const double by = kMapSize - py;
  return {(bx + by) * kHalfRoot2 / kQuestUnit, (by - bx) * kHalfRoot2 / kQuestUnit};
}

// True when the pixel lies at least `margin` coordinate units inside the diamond.
inline bool InsideDiamond(int px, int py, double margin = 0) {
  const QuestPoint q = PixelToQuest(px, py);
  return q.x >= margin && q.y >= margin && q.x <= 255 - margin && q.y <= 255 - margin;
}

}  // namespace velmora
