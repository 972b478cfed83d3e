#include "ui/Fonts.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainterPath>
#include <QRawFont>
#include <QtEndian>
#include <cmath>

#ifdef VELMORA_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace velmora {

void FitTextToRoom(QLabel* label, int width) {
  label->resize(width, label->height());
  const QString text = label->text();
  const qreal room = label->contentsRect().width() - 1;
  if (text.isEmpty()) return;
  // Spacing is added after every letter in steps of 1/64 px, and hinted advances round: a few
  // rounds settle it.
  constexpr qreal kSteps = 64;
  for (int round = 0; round < 4; ++round) {
    QFont font = label->font();
    const qreal over = QFontMetricsF(font).horizontalAdvance(text) - room;
    if (over <= 0) return;
    const qreal spacing =
        font.letterSpacingType() == QFont::AbsoluteSpacing ? font.letterSpacing() : 0;
    const qreal closer = std::ceil(over / text.size() * kSteps) / kSteps;
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing - closer);
    label->setFont(font);
  }
}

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

quint16 ReadWord(const QByteArray& data, qsizetype at) {
  return qFromBigEndian<quint16>(data.constData() + at);
}

quint32 ReadLong(const QByteArray& data, qsizetype at) {
  return qFromBigEndian<quint32>(data.constData() + at);
}

// Where a table of a TrueType file starts, when it holds at least `size` bytes; -1 otherwise.
qsizetype FindTable(const QByteArray& face, const char (&tag)[5], qsizetype size) {
  constexpr qsizetype kDirectory = 12;
  constexpr qsizetype kRecord = 16;
  if (face.size() < kDirectory) return -1;
  const int tables = ReadWord(face, 4);
  for (int i = 0; i < tables; ++i) {
    const qsizetype record = kDirectory + i * kRecord;
    if (record + kRecord > face.size()) return -1;
    if (face.mid(record, 4) != QByteArrayView(tag, 4)) continue;
    const qsizetype start = ReadLong(face, record + 8);
    const qsizetype length = ReadLong(face, record + 12);
    return length >= size && start + size <= face.size() ? start : -1;
  }
  return -1;
}

// Whether two faces draw a letter with the same outlines: fonts-wine's bold Tahoma carries
// bold Tahoma's widths over the regular face's outlines, so it lays text out bold and draws it
// regular.
bool DrawsTheSameOutlines(const QByteArray& regular, const QByteArray& bold) {
  constexpr qreal kSize = 100;
  const QRawFont regularFont(regular, kSize);
  const QRawFont boldFont(bold, kSize);
  if (!regularFont.isValid() || !boldFont.isValid()) return false;
  const auto stem = [](const QRawFont& font) {
    const QList<quint32> glyphs = font.glyphIndexesForString(QStringLiteral("l"));
    return glyphs.size() == 1 ? font.pathForGlyph(glyphs[0]).boundingRect().width() : -1.0;
  };
  const qreal regularStem = stem(regularFont);
  return regularStem > 0 && qAbs(stem(boldFont) - regularStem) < 0.5;
}

// The face marked as not bold itself, just below bold: Qt then emboldens its glyphs when bold
// is asked for, as for a face without a bold one, while the text keeps the face's own (bold)
// widths, and a bold request still picks it over the regular face. Nothing when the file is
// not laid out as expected.
QByteArray WithoutBoldMark(QByteArray face) {
  constexpr qsizetype kWeightClass = 4;
  constexpr qsizetype kSelection = 62;
  constexpr qsizetype kMacStyle = 44;
  constexpr quint16 kSemiBold = 600;
  constexpr quint16 kSelectionItalic = 1 << 0;
  constexpr quint16 kSelectionBold = 1 << 5;
  constexpr quint16 kSelectionRegular = 1 << 6;
  constexpr quint16 kMacBold = 1 << 0;
  const qsizetype os2 = FindTable(face, "OS/2", kSelection + 2);
  const qsizetype head = FindTable(face, "head", kMacStyle + 2);
  if (os2 < 0 || head < 0) return {};
  auto selection = static_cast<quint16>(ReadWord(face, os2 + kSelection) & ~kSelectionBold);
  if (!(selection & kSelectionItalic)) selection |= kSelectionRegular;
  qToBigEndian<quint16>(kSemiBold, face.data() + os2 + kWeightClass);
  qToBigEndian<quint16>(selection, face.data() + os2 + kSelection);
  qToBigEndian(static_cast<quint16>(ReadWord(face, head + kMacStyle) & ~kMacBold),
               face.data() + head + kMacStyle);
  return face;
}

}  // namespace

bool AddTahomaMetricFaces(const QString& folder) {
  const QDir dir(folder);
  const QString regular = dir.filePath(QStringLiteral("tahoma.ttf"));
  if (!QFileInfo(regular).isFile() || TahomaInstalled()) return false;
  if (QFontDatabase::addApplicationFont(regular) < 0) return false;
  // Without its bold face, Qt emboldens the regular one, on the regular widths.
  QFile bold(dir.filePath(QStringLiteral("tahomabd.ttf")));
  if (!bold.open(QIODevice::ReadOnly)) return true;
  const QByteArray boldFace = bold.readAll();
  QFile regularFile(regular);
  const QByteArray regularFace =
      regularFile.open(QIODevice::ReadOnly) ? regularFile.readAll() : QByteArray();
  const QByteArray unmarked =
      DrawsTheSameOutlines(regularFace, boldFace) ? WithoutBoldMark(boldFace) : QByteArray();
  QFontDatabase::addApplicationFontFromData(unmarked.isEmpty() ? boldFace : unmarked);
  return true;
}

#endif

}  // namespace velmora
