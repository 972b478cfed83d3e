#pragma once

#include <QString>

namespace velmora {

// Where Debian's fonts-wine puts its faces, Tahoma among them (outside fontconfig's folders).
inline constexpr char kWineFontFolder[] = "/usr/share/wine/fonts";

// The forms are laid out for Tahoma. When no Tahoma is installed, adds the free face with
// Tahoma's metrics (regular and bold) from `folder` to the program's own fonts; nothing outside
// the program changes. Call it before the first text is measured: adding a face after that
// makes Qt read every installed font again. Returns whether a face was added; without the files
// the font substitution of the skin stays in charge.
bool AddTahomaMetricFaces(const QString& folder = QString::fromLatin1(kWineFontFolder));

}  // namespace velmora
