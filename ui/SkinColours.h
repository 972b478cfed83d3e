#pragma once

#include <QColor>

// The dark theme's colours, shared by its palette and the style that draws with it.
namespace velmora::skin {

inline const QColor kWindow(0x2B, 0x33, 0x40);
inline const QColor kButton(0x33, 0x3C, 0x4A);
inline const QColor kSilver(0xC0, 0xC0, 0xC0);
inline const QColor kHighlight(0x3D, 0x5A, 0x80);
inline const QColor kDisabledText(0x6A, 0x71, 0x7C);
inline const QColor kLight(0x4A, 0x55, 0x66);
inline const QColor kMidlight(0x3D, 0x47, 0x56);
inline const QColor kMid(0x26, 0x2D, 0x38);
inline const QColor kDark(0x1B, 0x20, 0x29);
inline const QColor kTipGround(0x1F, 0x25, 0x30);
// The focus frame: bright enough to stand out 3:1 from the grounds, the buttons and the
// highlighted rows it is drawn on.
inline const QColor kFocus(0x8C, 0xB8, 0xF0);

}  // namespace velmora::skin
