#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>

#include "UiFixture.h"
#include "ui/PictureFiles.h"

namespace velmora::testing {
namespace {

QImage Gradient(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb(x, y, 77));
  return image;
}

bool CopyFolder(const QString& from, const QString& to) {
  std::error_code error;
  std::filesystem::copy(from.toStdString(), to.toStdString(),
                        std::filesystem::copy_options::recursive, error);
  return !error;
}

void WriteGarbage(const QString& file) {
  QDir().mkpath(QFileInfo(file).path());
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write("BM not a bitmap");
}

class PictureReading : public UiTest {};

// The four parts of an armour set name one picture: it is read once, each row still gets its
// own entry, and the entries share one cell. A damaged shared file is reported for every row
// that names it, as if each had read it.
TEST_F(PictureReading, AFileNamedByManyRowsIsReadOnceAndItsEntriesShareOneCell) {
  WriteBitmap("Images/AM00.bmp", Gradient({100, 100}));  // rows 61 to 64
  WriteGarbage("Images/AM01.bmp");                       // rows 65 to 68
  StartProgram();

  const PictureList& list = frmMain->Pictures.imgEquipment;
  ASSERT_EQ(list.Count(), 5);
  for (int row = 61; row <= 64; ++row) {
    EXPECT_EQ(frmMain->Pictures.ImageIndex.Equipment[row], row - 60) << row;
    EXPECT_EQ(list.Cell(row - 60).image.constBits(), list.Cell(1).image.constBits()) << row;
    EXPECT_EQ(list.Picture(row - 60).pixel(17 + 5, 45 + 6), qRgb(5, 6, 77)) << row;
  }
  ASSERT_EQ(messages.boxes.size(), 4u);
  for (const auto& box : messages.boxes)
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("Не удалось загрузить файл ") +
                                    QDir::toNativeSeparators("Images/AM01.bmp")));
  for (int row = 65; row <= 68; ++row)
    EXPECT_EQ(frmMain->Pictures.ImageIndex.Equipment[row], 0) << row;
}

// What the loading sequence shows and stores, to compare two starts.
struct Outcome {
  std::vector<std::pair<int, QString>> progress;
  std::vector<QString> boxes;
  std::vector<int> imageIndex;
  std::vector<QImage> pictures;
};

Outcome Record(const TfrmMain& main, const std::vector<std::pair<int, QString>>& progress,
               const MessageRecorder& messages) {
  Outcome outcome{progress, {}, {}, {}};
  for (const auto& box : messages.boxes) outcome.boxes.push_back(box.caption + box.text);
  const GameDatabase& db = Db();
  const PictureLists& p = main.Pictures;
  for (std::size_t row = 1; row <= db.Equipment.HighSlot(); ++row)
    outcome.imageIndex.push_back(p.ImageIndex.Equipment[row]);
  for (std::size_t row = 1; row <= db.Monsters.HighSlot(); ++row)
    outcome.imageIndex.push_back(p.ImageIndex.Monsters[row]);
  outcome.imageIndex.push_back(p.ImageIndex.Skills[1]);
  for (const PictureList* list : {&p.imgEquipment, &p.imgMob, &p.imgSkill})
    for (int i = 0; i < list->Count(); ++i) outcome.pictures.push_back(list->Picture(i));
  for (int number = 1; number <= MapPictures::kMapCount; ++number)
    outcome.pictures.push_back(p.imgMap.Map(number));
  return outcome;
}

// Reading the files ahead while the timer waits changes nothing the user sees or the program
// keeps, whether all of them were read or the sequence took over part way: the same messages
// and positions in the same order, the same message boxes at the same places, the same pictures
// in the same entries. Files read ahead are not read again.
TEST_F(PictureReading, ReadingAheadChangesNothingTheUserSees) {
  UseSampleData();
  ASSERT_TRUE(QFile::remove("Maps/GreenDespair.bmp"));
  WriteBitmap("Maps/Lakeside.bmp", Gradient({256, 256}));
  WriteGarbage("Images/AM01.bmp");
  WriteGarbage("Images/Agrya.bmp");
  ASSERT_TRUE(QDir().mkpath("saved"));
  ASSERT_TRUE(QDir().rename("Images", "saved/Images") && QDir().rename("Maps", "saved/Maps"));

  constexpr int kAll = -1;  // the whole wait, then the files are taken away
  const auto start = [&](int readAhead) {
    frmMain.reset();
    frmLoad.reset();
    ReleaseTables(Db());
    messages.boxes.clear();
    QDir("Images").removeRecursively();
    QDir("Maps").removeRecursively();
    EXPECT_TRUE(CopyFolder("saved/Images", "Images") && CopyFolder("saved/Maps", "Maps"));
    std::vector<std::pair<int, QString>> progress;
    CreateWindows();
    QObject::connect(frmLoad.get(), &TfrmLoad::Progress, [&](int position, const QString& message) {
      progress.emplace_back(position, message);
    });
    frmLoad->timStart->stop();  // the sequence is started by hand
    frmLoad->show();
    if (readAhead == kAll) {
      frmLoad->ReadAhead();
      EXPECT_TRUE(QTest::qWaitFor([&] { return !frmLoad->ReadingAhead(); }, 10000));
      EXPECT_TRUE(QDir("Images").removeRecursively() && QDir("Maps").removeRecursively());
    } else if (readAhead > 0) {
      EXPECT_EQ(frmLoad->ReadAheadNow(readAhead), readAhead);
    }
    frmLoad->timStartTimer();
    EXPECT_TRUE(frmMain->isVisible());
    return Record(*frmMain, progress, messages);
  };

  const Outcome plain = start(0);
  ASSERT_EQ(plain.boxes.size(), 6u);  // the small map, four armour parts, one monster
  for (const int readAhead : {3, 100, kAll}) {
    const Outcome ahead = start(readAhead);
    EXPECT_EQ(ahead.progress, plain.progress) << readAhead;
    EXPECT_EQ(ahead.boxes, plain.boxes) << readAhead;
    EXPECT_EQ(ahead.imageIndex, plain.imageIndex) << readAhead;
    ASSERT_EQ(ahead.pictures.size(), plain.pictures.size()) << readAhead;
    for (std::size_t i = 0; i < plain.pictures.size(); ++i)
      EXPECT_EQ(ahead.pictures[i], plain.pictures[i]) << readAhead << " picture " << i;
  }
}

// A picture that cannot be decoded gives its cell's memory back to the list.
TEST_F(PictureReading, AnUnreadableFileLeavesNoCellBehind) {
  WriteGarbage("Images/bad.bmp");
  PictureList list(QSize(38, 38));
  PictureCell probe = list.NewCell();
  const uchar* first = probe.image.constBits();
  list.DropCell(probe);
  PictureFiles files;
  EXPECT_EQ(files.Load("Images/none.bmp", list, CellPlacement::Centred).state,
            PictureFile::State::Missing);
  const PictureFile& bad = files.Load("Images/bad.bmp", list, CellPlacement::Centred);
  EXPECT_EQ(bad.state, PictureFile::State::Unreadable);
  EXPECT_TRUE(bad.cell.image.isNull());
  WriteBitmap("Images/good.bmp", Gradient({38, 38}));
  const PictureFile& good = files.Load("Images/good.bmp", list, CellPlacement::Centred);
  ASSERT_EQ(good.state, PictureFile::State::Loaded);
  EXPECT_EQ(good.cell.image.constBits(), first);
}

}  // namespace
}  // namespace velmora::testing
