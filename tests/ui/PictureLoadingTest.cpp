/*
 * Tests how the program turns bitmap files into picture lists and what it shows when they fail.
 * Pure tests drive ComposeCell and PictureList directly: a picture is centred or centre-cropped
 * into a fixed cell, exact cyan becomes transparent, and map lists accept only pictures of at
 * least 512 by 512. Fixture tests write files into the working folders, then start the program
 * through StartProgram or the load timer. They check the recorded message boxes, the per-row image
 * indexes and what is drawn. Each damaged file must give exactly one message while loading goes on
 * and the main window still appears.
 */
#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTest>

#include "UiFixture.h"
#include "equipment/EquipmentPage.h"
#include "quests/QuestPage.h"
#include "character/CharacterPage.h"
#include "gamedb/Cp1251.h"
#include "quests/QuestsFile.h"

namespace velmora::testing {
namespace {

// Ends every load-failure message; the carriage return puts it on its own line under the file
// name.
const QString kHint =
    QStringLiteral("\rВозможно, файл поврежден или записан в неподдерживаемом формате");

QImage Filled(QSize size, QColor colour) {
  // RGB32 keeps every pixel opaque, so alpha tests see only the mask that the list applies.
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// Every pixel tells its own position.
QImage Gradient(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb(x, y, 77));
  return image;
}

TEST(CellComposition, SmallerPicturesAreCentredWithTheOddMarginRightAndBelow) {
  // 135 - 100 leaves 35 spare columns: 17 go left and 18 go right, so the red spans columns 17 to
  // 116. The 90 spare rows split evenly, 45 above and 45 below, so the red spans rows 45 to 144.
  const QImage cell = ComposeCell(Filled({100, 100}, Qt::red), {135, 190});
  ASSERT_EQ(cell.size(), QSize(135, 190));
  const struct {
    QPoint at;
    QRgb colour;
  } cases[] = {{{16, 60}, qRgb(0, 0, 0)},    {{17, 60}, qRgb(255, 0, 0)},
               {{116, 60}, qRgb(255, 0, 0)}, {{117, 60}, qRgb(0, 0, 0)},
               {{60, 44}, qRgb(0, 0, 0)},    {{60, 45}, qRgb(255, 0, 0)},
               {{60, 144}, qRgb(255, 0, 0)}, {{60, 145}, qRgb(0, 0, 0)}};
  for (const auto& c : cases) EXPECT_EQ(cell.pixel(c.at), c.colour) << c.at.x() << "," << c.at.y();
}

TEST(CellComposition, LargerPicturesAreCroppedAroundTheCentre) {
  // 15 surplus columns are cut as 7 on the left and 8 on the right, and 10 surplus rows as 5 above
  // and 5 below. Cell pixel (134, 189) therefore comes from source pixel (141, 194).
  const QImage cell = ComposeCell(Gradient({150, 200}), {135, 190});
  EXPECT_EQ(cell.pixel(0, 0), qRgb(7, 5, 77));          // 7 columns and 5 rows cut
  EXPECT_EQ(cell.pixel(134, 189), qRgb(141, 194, 77));  // 8 columns and 5 rows cut
  const QImage exact = Gradient({135, 190});
  EXPECT_EQ(ComposeCell(exact, {135, 190}), exact);
}

TEST(PictureListEntries, CyanIsTransparentAndBlackMarginsAreNot) {
  QImage picture = Filled({100, 100}, QColor(0, 255, 255));
  // Only exact (0, 255, 255) is masked; this pixel lands in the cell at (50 + 17, 50 + 45) = (67,
  // 95).
  picture.setPixel(50, 50, qRgb(0, 254, 255));
  PictureList list({135, 190});
  ASSERT_TRUE(list.Add(ComposeCell(picture, list.CellSize())));
  const QImage masked = list.Masked(0);
  EXPECT_EQ(qAlpha(masked.pixel(20, 50)), 0);    // cyan
  EXPECT_EQ(qAlpha(masked.pixel(67, 95)), 255);  // near-cyan stays
  EXPECT_EQ(qAlpha(masked.pixel(2, 2)), 255);    // black margin
  QImage target = Filled({135, 190}, Qt::green);
  QPainter painter(&target);
  // A bare list numbers its first added entry 0, so entry 5 does not exist.
  list.Draw(painter, {0, 0}, 0);
  list.Draw(painter, {0, 0}, 5);  // no such entry: draws nothing
  painter.end();
  EXPECT_EQ(target.pixel(20, 50), qRgb(0, 255, 0));
  EXPECT_EQ(target.pixel(2, 2), qRgb(0, 0, 0));
}

TEST(PictureListEntries, MapListTakesOnlyWholeMaps) {
  PictureList maps({512, 512});
  // A map picture smaller than 512 by 512 is refused, and so is a null image.
  EXPECT_FALSE(maps.Add(Filled({256, 256}, Qt::red)));
  EXPECT_FALSE(maps.Add(QImage()));
  QImage large = Filled({600, 700}, Qt::blue);
  large.setPixel(511, 511, qRgb(1, 2, 3));
  EXPECT_TRUE(maps.Add(large));
  EXPECT_EQ(maps.Count(), 1);
  EXPECT_EQ(maps.Picture(0).size(), QSize(512, 512));
  // The marker set at (511, 511) survives, so an oversized map keeps its top-left 512 by 512
  // pixels rather than a centred crop.
  EXPECT_EQ(maps.Picture(0).pixel(511, 511), qRgb(1, 2, 3));
}

using PictureLoading = UiTest;

const char* const kMapNames[] = {"BloodyIce", "DesertScream", "GreenDespair",  "PortLux",
                                 "FortRuina", "UndeadGround", "ForgottenRuin", "Lakeside"};

TEST_F(PictureLoading, AMissingMapLeavesOnlyItsOwnNumberEmpty) {
  // Map number is array index plus one, so skipping index 2 leaves map 3 without a file.
  for (int i = 0; i < 8; ++i)
    if (i != 2)
      WriteBitmap(QStringLiteral("Maps/%1.bmp").arg(kMapNames[i]),
                  Filled({512, 512}, QColor(i * 30, 0, 0)));
  StartProgram();
  EXPECT_TRUE(messages.boxes.empty());
  const MapPictures& maps = frmMain->Pictures.imgMap;
  EXPECT_EQ(maps.Count(), 7);
  EXPECT_TRUE(maps.Map(3).isNull());  // GreenDespair
  for (int number : {1, 2, 4, 5, 6, 7, 8})
    EXPECT_EQ(maps.Map(number).pixel(0, 0), qRgb((number - 1) * 30, 0, 0)) << number;
  // Numbers outside 1 to 8 give a null image rather than failing.
  EXPECT_TRUE(maps.Map(0).isNull());
  EXPECT_TRUE(maps.Map(9).isNull());
  EXPECT_TRUE(frmMain->isVisible());
}

TEST_F(PictureLoading, UnreadablePicturesGiveOneMessageEachAndLoadingGoesOn) {
  // 256 by 256 is below the map size, so map 1 is refused with a message.
  WriteBitmap("Maps/BloodyIce.bmp", Filled({256, 256}, Qt::red));
  WriteBitmap("Maps/DesertScream.bmp", Filled({512, 512}, Qt::blue));
  QDir().mkpath("Images");
  {
    QFile corrupt("Images/GS00.bmp");
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    corrupt.write("BM this is not a bitmap at all");
  }
  QDir().mkpath("Images/DK00.bmp");  // a folder where the picture should be
  WriteBitmap("Images/BL00.bmp", Filled({135, 190}, Qt::gray));

  StartProgram();
  // Messages come in loading order: maps first, then equipment pictures in the order their rows
  // are read.
  ASSERT_EQ(messages.boxes.size(), 3u);
  for (const auto& box : messages.boxes) EXPECT_EQ(box.caption, QStringLiteral("Ошибка загрузки"));
  EXPECT_EQ(messages.boxes[0].text, QStringLiteral("Не удалось загрузить файл карты BloodyIce (") +
                                        QDir::toNativeSeparators("Maps/BloodyIce.bmp") + ")" +
                                        kHint);
  EXPECT_EQ(messages.boxes[1].text, QStringLiteral("Не удалось загрузить файл ") +
                                        QDir::toNativeSeparators("Images/GS00.bmp") + kHint);
  EXPECT_EQ(messages.boxes[2].text, QStringLiteral("Не удалось загрузить файл ") +
                                        QDir::toNativeSeparators("Images/DK00.bmp") + kHint);

  EXPECT_EQ(frmMain->Pictures.imgMap.Count(), 1);
  EXPECT_FALSE(frmMain->Pictures.imgMap.Has(1));
  EXPECT_EQ(frmMain->Pictures.imgMap.Map(2).pixel(0, 0), QColor(Qt::blue).rgb());
  const ImageIndexes<std::uint8_t>& items = frmMain->Pictures.ImageIndex.Equipment;
  EXPECT_EQ(items[1], 0);
  EXPECT_EQ(items[11], 0);
  EXPECT_EQ(items[21], 1);  // the first picture that loaded
  // Entry 0 stands for no picture, so one loaded picture gives a count of 2, and rows whose file
  // failed keep index 0.
  EXPECT_EQ(frmMain->Pictures.imgEquipment.Count(), 2);
  EXPECT_TRUE(frmMain->isVisible());
}

TEST_F(PictureLoading, FullSampleDataLoadsEveryPictureAndMap) {
  UseSampleData();
  StartProgram();
  EXPECT_TRUE(messages.boxes.empty());
  EXPECT_EQ(frmMain->Pictures.imgMap.Count(), 8);
  const GameDatabase& db = Db();
  auto checkRows = [](const auto& table, const auto& imageIndex, const PictureList& list) {
    for (std::size_t row = 1; row <= table.HighSlot(); ++row) {
      const auto& record = table[row];
      const bool present = QFile::exists(
          QStringLiteral("Images/%1.bmp").arg(QString::fromStdString(record.Picture)));
      // A row's index is non-zero exactly when its file exists, because the sample data is
      // expected to load without any message.
      EXPECT_EQ(imageIndex[row] != 0, present) << record.Picture;
      EXPECT_LT(imageIndex[row], list.Count());
    }
  };
  const PictureLists& pictures = frmMain->Pictures;
  checkRows(db.Equipment, pictures.ImageIndex.Equipment, pictures.imgEquipment);
  checkRows(db.Monsters, pictures.ImageIndex.Monsters, pictures.imgMob);
  checkRows(db.Skills, pictures.ImageIndex.Skills, pictures.imgSkill);
  EXPECT_EQ(frmMain->Pictures.imgEquipment.Count(), 193);
  EXPECT_EQ(frmMain->Pictures.imgMob.Count(), 166);
  EXPECT_EQ(frmMain->PageOf<QuestPage>()->listQ->topLevelItemCount(), static_cast<int>(db.Quests.HighSlot()));
  EXPECT_GT(frmMain->PageOf<QuestPage>()->listQ->topLevelItemCount(), 0);
  EXPECT_TRUE(frmMain->isVisible());
  EXPECT_FALSE(frmLoad->isVisible());
}

// One quest record with a single point at (128, 128) of `map`.
QByteArray QuestOnMap(const std::string& name, std::uint8_t map) {
  std::vector<std::uint8_t> record(kQuestRecordSize, 0);
  // The name takes the first 51 bytes; the other fields stay zero unless set below.
  WriteShortText(std::span(record).subspan(0, 51), name);
  record[51] = 10;  // level
  record[52] = map;
  record[57] = 128;
  record[62] = 128;
  return QByteArray(reinterpret_cast<const char*>(record.data()),
                    static_cast<qsizetype>(record.size()));
}

// Distinct per map: map 1 is (25, 180, 60) and map 2 is (50, 160, 60), and neither is cyan.
QRgb MapColour(int number) { return qRgb(25 * number, 200 - 20 * number, 60); }

// Maps are drawn over what the view showed before; where a map is cyan the earlier map stays
// visible, on the quest map as wherever a loaded map is drawn.
TEST_F(PictureLoading, ACyanPartOfAMapKeepsThePreviousMapVisible) {
  const QRect square(40, 60, 64, 64);
  for (int number = 1; number <= 8; ++number) {
    QImage map = Filled({512, 512}, QColor(MapColour(number)));
    if (number == 2) {
      QPainter painter(&map);
      painter.fillRect(square, QColor(0, 255, 255));
    }
    WriteBitmap(QStringLiteral("Maps/%1.bmp").arg(kMapNames[number - 1]), map);
  }
  {
    QFile quests("VM-quests.dat");
    ASSERT_TRUE(quests.open(QIODevice::WriteOnly));
    quests.write(QuestOnMap("На первой карте", 1) + QuestOnMap("На второй карте", 2));
  }
  StartProgram();
  ASSERT_TRUE(messages.boxes.empty());
  const MapPictures& maps = frmMain->Pictures.imgMap;
  ASSERT_EQ(maps.Count(), 8);

  QImage view = Filled({512, 512}, Qt::black);
  {
    QPainter painter(&view);
    // Map 1 is drawn first, so the cyan square of map 2 lets it show through.
    maps.Draw(painter, {0, 0}, 1);
    maps.Draw(painter, {0, 0}, 2);
  }
  QuestPage& quests = *frmMain->PageOf<QuestPage>();
  // Both quests are shown one after the other, so the page's canvas receives map 1 and then map 2,
  // as in the view above.
  quests.ShowQuestPoint(0, 1);
  quests.ShowQuestPoint(0, 2);
  for (const QImage* shown : {&view, &quests.pbQ->Canvas()}) {
    EXPECT_EQ(shown->pixel(square.topLeft()), MapColour(1));
    EXPECT_EQ(shown->pixel(square.bottomRight()), MapColour(1));
    EXPECT_EQ(shown->pixel(square.center()), MapColour(1));
    EXPECT_EQ(shown->pixel(square.left() - 1, square.top()), MapColour(2));
    EXPECT_EQ(shown->pixel(square.right() + 1, square.bottom()), MapColour(2));
    EXPECT_EQ(shown->pixel(400, 100), MapColour(2));
  }
}

QByteArray BitmapBytes(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // RGB888 gives a 24-bit file whose 100-pixel rows take 300 bytes, so no padding is needed. With
  // the 54-byte header, the file is 30054 bytes.
  picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
  return bytes;
}

void PutLittleEndian32(QByteArray& bytes, int offset, quint32 value) {
  // BMP header integers are little-endian, so the low byte is written first. The caller must keep
  // offset + 4 within the array.
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Damaged or hostile bitmaps never crash the loading and give at most one message each.
TEST_F(PictureLoading, DamagedBitmapsAreRefusedOneByOne) {
  const QByteArray good = BitmapBytes(Filled({100, 100}, Qt::darkGreen));
  std::vector<QByteArray> files;
  // Truncations from an empty file up to one byte short: 14 and 54 cut exactly after the file
  // header and after the info header.
  for (qsizetype length : {qsizetype(0), qsizetype(2), qsizetype(14), qsizetype(30), qsizetype(54),
                           qsizetype(60), good.size() / 2, good.size() - 1})
    files.push_back(good.left(length));
  QByteArray huge = good;
  PutLittleEndian32(huge, 18, 40000);  // width
  PutLittleEndian32(huge, 22, 40000);  // height
  files.push_back(huge);
  QByteArray offset = good;
  PutLittleEndian32(offset, 10, 0x7FFFFFF0);  // pixel data far beyond the end
  files.push_back(offset);
  QByteArray depth = good;
  depth[28] = 7;  // no such bit depth
  files.push_back(depth);
  // Standard header fields: offset 10 is the pixel data start, 14 is the info header size, 18 and
  // 22 give a 2 by 2 size, 26 is planes, 28 is bits per pixel, and 30 holds compression 3, which
  // selects bit fields.
  QByteArray masks(54, '\0');  // 16 bits with overlapping channel masks after the header
  masks[0] = 'B';
  masks[1] = 'M';
  PutLittleEndian32(masks, 10, 66);
  PutLittleEndian32(masks, 14, 40);
  PutLittleEndian32(masks, 18, 2);
  PutLittleEndian32(masks, 22, 2);
  masks[26] = 1;
  masks[28] = 16;
  PutLittleEndian32(masks, 30, 3);
  for (const quint32 mask : {0xF800u, 0x0FE0u, 0x001Fu, 0xFFFFu, 0xFFFFu})
    masks.append(QByteArray(4, '\0')), PutLittleEndian32(masks, masks.size() - 4, mask);
  files.push_back(masks);

  const char* const names[] = {"GS00", "GS01", "GS02", "GS03", "GS04", "GS05",
                               "GS06", "GS07", "DK00", "DK01", "DK02", "DK03"};
  // File i gets name i, and message i must mention it, so messages follow this order.
  ASSERT_EQ(files.size(), std::size(names));
  QDir().mkpath("Images");
  for (std::size_t i = 0; i < files.size(); ++i) {
    QFile file(QStringLiteral("Images/%1.bmp").arg(names[i]));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(files[i]);
  }
  StartProgram();
  ASSERT_EQ(messages.boxes.size(), files.size());
  for (std::size_t i = 0; i < files.size(); ++i)
    EXPECT_TRUE(messages.boxes[i].text.contains(names[i])) << names[i];
  for (const auto& box : messages.boxes) EXPECT_EQ(box.caption, QStringLiteral("Ошибка загрузки"));
  EXPECT_TRUE(frmMain->isVisible());
}

// The whole program as a user starts it: the timer runs the loading, the main window
// appears, a character is added and closing writes the characters file.
TEST_F(PictureLoading, StartsFromTheTimerAndWritesTheCharactersFileAtClose) {
  UseSampleData();
  CreateWindows();
  frmLoad->show();
  // The load timer is left running here, unlike tests that stop it, so the wait covers the whole
  // timed sequence.
  ASSERT_TRUE(QTest::qWaitFor([&] { return frmMain->isVisible(); }, 5000));
  EXPECT_FALSE(frmLoad->isVisible());
  EXPECT_TRUE(messages.boxes.empty());
  EXPECT_EQ(frmMain->PageOf<EquipmentPage>()->FUButtons[1]->accessibleName(), QStringLiteral("HP +?"));
  frmMain->PageOf<CharacterPage>()->btnCharAddClick();
  frmMain->close();
  // Closing the main window is what writes the file, and the size checked is the one expected
  // after a single added character.
  EXPECT_EQ(QFileInfo("VM-Chars.dat").size(), 150);
  EXPECT_FALSE(frmLoad->isVisible());
}

}  // namespace
}  // namespace velmora::testing
