#pragma once

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

namespace velmora::testing {

// On Windows the offscreen platform reads its fonts from one folder instead of the system's
// list: under wine, wine's own faces (its Tahoma among them, as the Linux build uses), else the
// Windows fonts folder. Call before the application is made. Nothing to do elsewhere.
inline void UseSystemFontsOffscreen() {
#ifdef _WIN32
  if (qEnvironmentVariableIsSet("QT_QPA_FONTDIR")) return;
  const QString wine = QStringLiteral("Z:/usr/share/wine/fonts");
  const QString folder = QFileInfo(wine + "/tahoma.ttf").isFile()
                             ? wine
                             : QDir(qEnvironmentVariable("WINDIR")).filePath("Fonts");
  qputenv("QT_QPA_FONTDIR", QDir::toNativeSeparators(folder).toLocal8Bit());
#endif
}

}  // namespace velmora::testing
