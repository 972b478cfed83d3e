#include "ui/Fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

#ifdef VELMORA_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace velmora {

#ifdef _WIN32

// Windows has Tahoma; a face is never added there.
bool AddTahomaMetricFaces(const QString&) { return false; }

#else

namespace {

// Asks fontconfig, which Qt reads its fonts from here, rather than Qt: Qt's own list is built
// from every installed font on the first question, and a face added after that makes it build
// the list again.
bool TahomaInstalled() {
#ifdef VELMORA_FONTCONFIG
  FcPattern* pattern =
      FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, reinterpret_cast<const FcChar8*>("Tahoma"),
                     static_cast<char*>(nullptr));
  FcObjectSet* fields = FcObjectSetBuild(FC_FAMILY, static_cast<char*>(nullptr));
  FcFontSet* found = FcFontList(nullptr, pattern, fields);
  const bool installed = found && found->nfont > 0;
  if (found) FcFontSetDestroy(found);
  FcObjectSetDestroy(fields);
  FcPatternDestroy(pattern);
  return installed;
#else
  return QFontDatabase::hasFamily(QStringLiteral("Tahoma"));
#endif
}

}  // namespace

bool AddTahomaMetricFaces(const QString& folder) {
  const QDir dir(folder);
  const QString regular = dir.filePath(QStringLiteral("tahoma.ttf"));
  if (!QFileInfo(regular).isFile() || TahomaInstalled()) return false;
  if (QFontDatabase::addApplicationFont(regular) < 0) return false;
  const QString bold = dir.filePath(QStringLiteral("tahomabd.ttf"));
  // Without its bold face, Qt emboldens the regular one.
  if (QFileInfo(bold).isFile()) QFontDatabase::addApplicationFont(bold);
  return true;
}

#endif

}  // namespace velmora
