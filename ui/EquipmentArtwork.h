#pragma once

#include <QImage>

// Glyphs of the equipment page's picture buttons, drawn by code on cyan (transparent).
namespace velmora {

// 56x34 picture of kind 1..9: the six weapons and the three armour sets.
QImage KindGlyph(int kind);

// 32x32 upgrade core 1..4 (Low, Medium, High, Highest).
QImage CoreGlyph(int core);

// 32x32 slot extender 1..3 (Low, Medium, High).
QImage SlotExtenderGlyph(int extender);

// 16x16 arrow of the history buttons, pointing back or forward.
QImage HistoryArrow(bool forward);

}  // namespace velmora
