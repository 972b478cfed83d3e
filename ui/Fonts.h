#pragma once

#include <QString>

class QLabel;

namespace velmora {

// Where Debian's fonts-wine puts its faces, Tahoma among them (outside fontconfig's folders).
inline constexpr char kWineFontFolder[] = "/usr/share/wine/fonts";

// The forms are laid out for Tahoma. When no Tahoma is installed, adds the free face with
// Tahoma's metrics (regular and bold) from `folder` to the program's own fonts; nothing outside
// the program changes. A bold face that only has bold's widths over the regular outlines (as
// fonts-wine's) is drawn emboldened on those widths. Call it before the first text is measured:
// adding a face after that makes Qt read every installed font again. Returns whether a face was
// added; without the files the font substitution of the skin stays in charge.
bool AddTahomaMetricFaces(const QString& folder = QString::fromLatin1(kWineFontFolder));

// Gives a label the room of `width` pixels from its place and keeps its text whole in it, with
// a column of the ground to spare: where the label's font draws the text wider (a heavier
// rendering of the face, a desktop's full hinting), its letters are drawn closer together.
void FitTextToRoom(QLabel* label, int width);

}  // namespace velmora
