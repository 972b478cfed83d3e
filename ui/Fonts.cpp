#include "ui/Fonts.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLabel>
#include <QtEndian>
#include <algorithm>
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

// Where a table of a TrueType file lies, wholly inside the file; none (-1) otherwise.
struct TableBytes {
  qsizetype Start = -1;
  qsizetype End = -1;
};

TableBytes TableIn(const QByteArray& face, const char (&tag)[5]) {
  constexpr qsizetype kDirectory = 12;
  constexpr qsizetype kRecord = 16;
  if (face.size() < kDirectory) return {};
  const int tables = ReadWord(face, 4);
  for (int i = 0; i < tables; ++i) {
    const qsizetype record = kDirectory + i * kRecord;
    if (record + kRecord > face.size()) return {};
    if (face.mid(record, 4) != QByteArrayView(tag, 4)) continue;
    const qsizetype start = ReadLong(face, record + 8);
    const qsizetype end = start + static_cast<qsizetype>(ReadLong(face, record + 12));
    return end <= face.size() ? TableBytes{start, end} : TableBytes{};
  }
  return {};
}

// Where a table starts, when it holds at least `size` bytes; -1 otherwise.
qsizetype FindTable(const QByteArray& face, const char (&tag)[5], qsizetype size) {
  const TableBytes table = TableIn(face, tag);
  return table.Start >= 0 && table.End - table.Start >= size ? table.Start : -1;
}

// The glyph of a letter of the Basic Multilingual Plane, from the face's format 4 character
// map; 0 when the face does not say.
quint16 GlyphOf(const QByteArray& face, quint16 letter) {
  const TableBytes cmap = TableIn(face, "cmap");
  if (cmap.Start < 0 || cmap.Start + 4 > cmap.End) return 0;
  const int maps = ReadWord(face, cmap.Start + 2);
  for (int i = 0; i < maps; ++i) {
    const qsizetype record = cmap.Start + 4 + i * 8;
    if (record + 8 > cmap.End) return 0;
    const quint16 platform = ReadWord(face, record), encoding = ReadWord(face, record + 2);
    if (platform != 0 && !(platform == 3 && encoding <= 1)) continue;
    const qsizetype map = cmap.Start + ReadLong(face, record + 4);
    if (map + 14 > cmap.End || ReadWord(face, map) != 4) continue;
    const qsizetype mapEnd = std::min(map + ReadWord(face, map + 2), cmap.End);
    const qsizetype segmentsX2 = ReadWord(face, map + 6);
    const qsizetype ends = map + 14, starts = ends + segmentsX2 + 2;
    const qsizetype deltas = starts + segmentsX2, ranges = deltas + segmentsX2;
    if (ranges + segmentsX2 > mapEnd) continue;
    for (qsizetype at = 0; at < segmentsX2; at += 2) {
      if (ReadWord(face, ends + at) < letter) continue;
      const quint16 first = ReadWord(face, starts + at);
      if (first > letter) break;
      const quint16 delta = ReadWord(face, deltas + at), range = ReadWord(face, ranges + at);
      if (range == 0) return static_cast<quint16>(letter + delta);
      const qsizetype entry = ranges + at + range + 2 * (letter - first);
      if (entry + 2 > mapEnd) break;
      const quint16 glyph = ReadWord(face, entry);
      return glyph == 0 ? 0 : static_cast<quint16>(glyph + delta);
    }
  }
  return 0;
}

// The width of the ink of a letter, in hundredths of an em, from its outline's box in the
// file; -1 when the file does not say.
qreal InkWidth(const QByteArray& face, quint16 letter) {
  const TableBytes head = TableIn(face, "head"), loca = TableIn(face, "loca"),
                   glyf = TableIn(face, "glyf");
  if (head.Start < 0 || head.Start + 54 > head.End || loca.Start < 0 || glyf.Start < 0) return -1;
  const quint16 unitsPerEm = ReadWord(face, head.Start + 18);
  const bool longOffsets = ReadWord(face, head.Start + 50) != 0;
  const quint16 glyph = GlyphOf(face, letter);
  if (unitsPerEm == 0 || glyph == 0) return -1;
  const qsizetype entry = loca.Start + glyph * (longOffsets ? 4 : 2);
  if (entry + (longOffsets ? 4 : 2) > loca.End) return -1;
  const qsizetype outline =
      glyf.Start + (longOffsets ? ReadLong(face, entry) : 2 * qsizetype{ReadWord(face, entry)});
  if (outline + 10 > glyf.End) return -1;
  const auto xMin = static_cast<qint16>(ReadWord(face, outline + 2));
  const auto xMax = static_cast<qint16>(ReadWord(face, outline + 6));
  return (xMax - xMin) * qreal{100} / unitsPerEm;
}

// Whether two faces draw a letter with the same outlines: fonts-wine's bold Tahoma carries
// bold Tahoma's widths over the regular face's outlines, so it lays text out bold and draws it
// regular. Read from the files' own tables, which costs far less than loading the faces.
bool DrawsTheSameOutlines(const QByteArray& regular, const QByteArray& bold) {
  const qreal regularStem = InkWidth(regular, u'l'), boldStem = InkWidth(bold, u'l');
  return regularStem > 0 && boldStem > 0 && qAbs(boldStem - regularStem) < 0.5;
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
  QFile regular(dir.filePath(QStringLiteral("tahoma.ttf")));
  if (!QFileInfo(regular).isFile() || TahomaInstalled() || !regular.open(QIODevice::ReadOnly))
    return false;
  // Read once: registered, and compared with the bold face below.
  const QByteArray regularFace = regular.readAll();
  if (QFontDatabase::addApplicationFontFromData(regularFace) < 0) return false;
  // Without its bold face, Qt emboldens the regular one, on the regular widths.
  QFile bold(dir.filePath(QStringLiteral("tahomabd.ttf")));
  if (!bold.open(QIODevice::ReadOnly)) return true;
  const QByteArray boldFace = bold.readAll();
  const QByteArray unmarked =
      DrawsTheSameOutlines(regularFace, boldFace) ? WithoutBoldMark(boldFace) : QByteArray();
  QFontDatabase::addApplicationFontFromData(unmarked.isEmpty() ? boldFace : unmarked);
  return true;
}

#endif

}  // namespace velmora
