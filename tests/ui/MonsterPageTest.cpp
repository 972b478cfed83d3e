/*
 * Drives the monster page through its widgets on the sample game data and checks the pixels it
 * draws, the rows it lists and the texts it speaks. SetUp copies the sample spawn files into an
 * in-memory file store and loads the monster pictures into the picture list. Start then sets the
 * map pictures and builds the page, so every page test calls Start before touching page. Expected
 * images are built apart from the page: MapAsShown reproduces the map background, SpawnPixels
 * reads spawn points from the same in-memory bytes the page reads, and WithPoints paints them in
 * selection order. Panel checks compare the picture cell at (46,46) and the brightest colour of
 * the level line.
 */
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "PageFixture.h"
#include "character/CharacterRecord.h"
#include "gamedb/MonsterLookup.h"
#include "monsters/MonsterPage.h"
#include "monsters/SpawnColours.h"
#include "tests/fakes/MemoryFiles.h"
#include "tests/fakes/SaveFileStub.h"
#include "tests/support/InLanguage.h"
#include "ui/Bitmap.h"
#include "ui/Words.h"

namespace velmora::testing {
namespace {

using Pixels = std::set<std::pair<int, int>>;

// Spawn-point colours the tests expect: blue for a single selection or the first of two, red for
// the second of two or the last of a ramp, and kGreyStart for the first entry when three or more
// are selected.
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreyStart = qRgb(128, 128, 127);

// The points of a spawn file, read byte by byte as the format describes it, kept to the map.
Pixels SpawnPixels(const std::vector<std::uint8_t>& bytes) {
  // A file shorter than the six header bytes yields no points, so a missing or truncated file
  // compares as an empty set.
  if (bytes.size() < 6) return {};
  const auto at = [&](std::size_t i) { return bytes[i]; };
  // The header holds three big-endian 16-bit values: the last column of a row, the first column,
  // and the starting row.
  const int right = at(0) << 8 | at(1);
  const int left = at(2) << 8 | at(3);
  int x = left;
  int y = at(4) << 8 | at(5);
  Pixels pixels;
  // Example: with right 9, left 0 and y 5, the byte 0x81 sets (0,5) and (7,5) and leaves x at 8; a
  // following 0x03 sets (8,5) and (9,5), x passes 9, the inner loop stops and the row wraps to x
  // 0, y 6.
  for (std::size_t i = 6; i < bytes.size(); ++i) {
    // A zero byte skips eight columns without testing bits; it may carry x past right, and the
    // wrap below then handles it.
    if (at(i) == 0) {
      x += 8;
    } else {
      // Bits are taken lowest first, each moving one column right; points at 512 or beyond on
      // either axis are dropped because the canvas is 512 by 512.
      for (int j = 0; j < 8; ++j) {
        if ((at(i) >> j & 1) && x < 512 && y < 512) pixels.insert({x, y});
        if (++x > right) break;
      }
    }
    // After each byte, a row that has run past right restarts at left one line down; any unused
    // bits of that byte are discarded.
    if (x > right) {
      x = left;
      ++y;
    }
  }
  return pixels;
}

// Resolves a path under the sample data folder, whose location is fixed at build time by
// VELMORA_SAMPLE_DIR.
QString SampleFile(const QString& relative) {
  return QDir(QStringLiteral(VELMORA_SAMPLE_DIR)).filePath(relative);
}

// A map picture of the sample data as the view shows it: cyan pixels are transparent over
// black.
QImage MapAsShown(const QString& name) {
  // Converted to RGB32 so pixels compare exactly with the canvas; the final copy keeps only the
  // top-left 512 by 512 square, the canvas size.
  QImage picture = QImage(SampleFile(QStringLiteral("Maps/%1.bmp").arg(name)))
                       .convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) == qRgb(0, 255, 255)) picture.setPixel(x, y, qRgb(0, 0, 0));
  return picture.copy(0, 0, 512, 512);
}

// The canvas expected when no map is chosen yet or the chosen map has no picture.
QImage Black() {
  QImage image(512, 512, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

// The map with each monster's points set in its colour, later ones over earlier ones.
QImage WithPoints(QImage map, const std::vector<std::pair<Pixels, QRgb>>& monsters) {
  // Pixels are set in vector order, so a point shared by two monsters takes the later colour, the
  // order the tests expect from the page.
  for (const auto& [pixels, colour] : monsters)
    for (const auto& [x, y] : pixels) map.setPixel(x, y, colour);
  return map;
}

// The brightest pixel of a band: the colour of a text line where its strokes cover whole pixels.
QRgb Brightest(const QImage& image, QRect band) {
  // Starts at black and replaces only on a strictly larger channel sum, so an all-black band
  // returns black and ties keep the first pixel met.
  QRgb brightest = qRgb(0, 0, 0);
  const auto sum = [](QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); };
  for (int y = band.top(); y <= band.bottom(); ++y)
    for (int x = band.left(); x <= band.right(); ++x)
      if (sum(image.pixel(x, y)) > sum(brightest)) brightest = image.pixel(x, y);
  return brightest;
}

// Colours of antialiased text, compared channel by channel with a little room.
::testing::AssertionResult NearColour(QRgb actual, QRgb colour) {
  // A tolerance of 8 per channel absorbs antialiasing; for example (250,250,5) passes against
  // yellow (255,255,0).
  if (std::abs(qRed(actual) - qRed(colour)) <= 8 &&
      std::abs(qGreen(actual) - qGreen(colour)) <= 8 &&
      std::abs(qBlue(actual) - qBlue(colour)) <= 8)
    return ::testing::AssertionSuccess();
  // The failure message shows the actual colour, so a failing case names what was drawn.
  return ::testing::AssertionFailure()
         << "(" << qRed(actual) << "," << qGreen(actual) << "," << qBlue(actual) << ")";
}

// Counts exact matches only; with inclusive bounds QRect(0,0,193,46) tests 193 times 46 pixels.
int CountColour(const QImage& image, QRect band, QRgb colour) {
  int count = 0;
  for (int y = band.top(); y <= band.bottom(); ++y)
    for (int x = band.left(); x <= band.right(); ++x) count += image.pixel(x, y) == colour;
  return count;
}

// Picture names for map buttons 1 to 8 in button order; buttons 9 to 12 get no picture, so their
// maps draw black.
const char* const kMapPictures[] = {"BloodyIce",    "DesertScream", "GreenDespair",
                                    "PortLux",      "FortRuina",    "UndeadGround",
                                    "ForgottenRuin", "Lakeside"};

// The page on the sample data: its maps and monster pictures in the picture lists, as loading
// puts them there, and its spawn files in the data folder, held in memory.
class MonsterPageTest : public PageTest {
 protected:
  // Runs before each test's Start: the page is built from these images and files, so they must be
  // in place first.
  void SetUp() override {
    PageTest::SetUp();
    // Checks a file known to be in the sample data, so a missing sample folder fails here with a
    // clear message rather than as mismatched pixels.
    ASSERT_TRUE(QFile::exists(SampleFile("VM-quests.dat")))
        << "sample data missing in " VELMORA_SAMPLE_DIR;
    // Copies every sample spawn file into the in-memory store under the data folder, where the
    // page looks for them; tests can then replace, remove or make a single file unreadable without
    // touching disk.
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(VELMORA_SAMPLE_DIR) / "MobData")) {
      auto bytes = SystemFileSystem().Read(entry.path(), entry.file_size());
      ASSERT_TRUE(bytes.has_value()) << entry.path();
      files.Files[DataFolder() / "MobData" / entry.path().filename()] = std::move(*bytes);
    }
    // Rows run from 1 to HighSlot inclusive; row 0 is not read.
    for (std::size_t row = 1; row <= db.Monsters.HighSlot(); ++row) {
      const MonsterType& mob = db.Monsters[row];
      const QImage picture =
          ReadBitmap(SampleFile(QStringLiteral("Images/%1.bmp").arg(mob.Picture.c_str())));
      // A monster whose picture is missing or refused by Add gets no index entry; on success its
      // index is the cell just added, Count minus one, narrowed to a byte.
      if (!picture.isNull() && pictures.imgMob.Add(ComposeCell(picture, QSize(100, 100))))
        pictures.ImageIndex.Monsters.Set(row,
                                         static_cast<std::uint8_t>(pictures.imgMob.Count() - 1));
    }
    character.Level = 1;  // a new character's
  }

  // Makes the page with the sample maps, leaving out map `missing`.
  void Start(int missing = 0) {
    // number counts 1 to 8 alongside the names and rises even for the skipped map, so later maps
    // keep their numbers.
    for (int number = 1; const char* map : kMapPictures) {
      if (number != missing) {
        ASSERT_TRUE(pictures.imgMap.Set(
            number, ReadBitmap(SampleFile(QStringLiteral("Maps/%1.bmp").arg(map)))));
      }
      ++number;
    }
    // The character is passed as a getter returning a reference to the fixture's member, so a test
    // that later changes character.Level is seen by the page without rebuilding it.
    page = std::make_unique<MonsterPage>(
        db, pictures, [this]() -> const CharacterType& { return character; }, DataFolder(),
        messages, saveFiles, files);
    // A fixed size gives the geometry the layout test checks; processing events lets showing and
    // layout finish before any click.
    page->resize(1010, 560);
    page->show();
    QCoreApplication::processEvents();
  }

  // Buttons are indexed by map number, 1 to 12.
  void PressMap(int map) { QTest::mouseClick(page->btnMapMob[map], Qt::LeftButton); }

  // Clicks the centre of the entry's row in the viewport, as a user would; a plain click replaces
  // the selection, Ctrl adds to it.
  void ClickEntry(int index, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QRect place = page->listMob->visualItemRect(page->listMob->topLevelItem(index));
    QTest::mouseClick(page->listMob->viewport(), Qt::LeftButton, modifiers, place.center());
  }

  // Selects the entries in one step, as a drag or Ctrl+A would.
  void SelectEntries(int first, int last) {
    // Spanning columns 0 to 2 covers whole rows, and a single ClearAndSelect call hands the page
    // all rows in one selection change instead of one per click.
    QItemSelection selection;
    const QAbstractItemModel* model = page->listMob->model();
    selection.select(model->index(first, 0), model->index(last, 2));
    page->listMob->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  }

  QString EntryText(int index, int column) const {
    return page->listMob->topLevelItem(index)->text(column);
  }
  // The name of a spawn file in the data folder.
  std::filesystem::path SpawnFile(const char* picture) const {
    // Spawn files are named after the monster's picture name, not its shown name: Nipper Lug's
    // file is NipperLug.dat.
    return DataFolder() / "MobData" / (std::string(picture) + ".dat");
  }
  // Reads the current in-memory bytes, so after a test replaces or erases a file the expectation
  // follows; a missing file gives no points.
  Pixels Spawn(const char* picture) const {
    const auto file = files.Files.find(SpawnFile(picture));
    return file == files.Files.end() ? Pixels() : SpawnPixels(file->second);
  }
  // Both canvases are returned by reference; a test that needs a snapshot copies them into a
  // QImage before acting.
  const QImage& Map() const { return page->pbM->Canvas(); }
  const QImage& Panel() const { return page->pbMob->Canvas(); }

  // The monster picture as the panel shows it, over black.
  QImage PanelPicture(const char* name) const {
    // Rebuilds the 100 by 100 picture cell over black with its mask applied, for comparison with
    // the panel region starting at (46,46).
    QImage expected(100, 100, QImage::Format_RGB32);
    expected.fill(Qt::black);
    QPainter painter(&expected);
    // Looks the picture up through the name-to-row lookup and the row-to-cell index that SetUp
    // filled.
    painter.drawImage(
        0, 0,
        pictures.imgMob.Masked(pictures.ImageIndex.Monsters[FindMonsterByName(db.Monsters, name)]));
    return expected;
  }

  // In-memory store the page reads spawn files from; tests alter Files and ReadErrors directly.
  MemoryFiles files;
  SaveFileStub saveFiles;
  // Read by the page through the getter given in Start.
  CharacterType character = DefaultCharacter();
  // Null until Start builds it.
  std::unique_ptr<MonsterPage> page;
};

TEST_F(MonsterPageTest, ControlsAtTheirPlacesBeforeAnyMapIsChosen) {
  Start();
  const char* const names[] = {
      "Bloody Ice",   "Desert Scream", "Green Despair",         "Port Lux",
      "Fort. Ruina",  "Undead Ground", "Forgotten Ruin",        "Lakeside",
      "Lake in Dusk", "Ruina Station", "Tower of the Dead B1F", "Tower of the Dead B2F"};
  // Buttons 1 to 8 step 80 pixels from 8; a gap of 108 separates button 8 from 9, after which the
  // step is 80 again.
  const int lefts[] = {8, 88, 168, 248, 328, 408, 488, 568, 676, 756, 836, 916};
  for (int k = 1; k <= 12; ++k) {
    GlyphButton* button = page->btnMapMob[k];
    EXPECT_EQ(button->objectName(), QStringLiteral("btnMapMob%1").arg(k));
    EXPECT_EQ(button->geometry(), QRect(lefts[k - 1], 4, 74, 33)) << k;
    EXPECT_EQ(button->accessibleName(), QString::fromLatin1(names[k - 1]));
    // No map is chosen yet, so all twelve buttons are grayed.
    EXPECT_TRUE(button->Grayed()) << k;
    EXPECT_EQ(button->Glyph().size(), QSize(74, 33));
  }
  EXPECT_EQ(page->listMob->geometry(), QRect(8, 44, 257, 505));
  EXPECT_EQ(page->listMob->accessibleName(), QStringLiteral("Список монстров"));
  EXPECT_EQ(page->listMob->selectionMode(), QAbstractItemView::ExtendedSelection);
  EXPECT_EQ(page->listMob->selectionBehavior(), QAbstractItemView::SelectRows);
  const QTreeWidgetItem* header = page->listMob->headerItem();
  EXPECT_EQ(header->text(0), QString());
  EXPECT_EQ(header->text(1), QStringLiteral("Ур."));
  EXPECT_EQ(header->text(2), QStringLiteral("Имя"));
  // Column 0 holds the colour swatch, column 1 the level and column 2 the name.
  for (int column = 0; const int width : {20, 60, 150})
    EXPECT_EQ(page->listMob->columnWidth(column++), width);
  EXPECT_EQ(page->listMob->topLevelItemCount(), 0);
  EXPECT_EQ(page->pbM->geometry(), QRect(477, 40, 512, 512));
  EXPECT_EQ(page->pbM->accessibleName(), QStringLiteral("Карта монстров"));
  EXPECT_EQ(page->pbMob->geometry(), QRect(276, 44, 193, 321));
  EXPECT_EQ(page->pbMob->accessibleName(), QStringLiteral("Монстр"));
  EXPECT_EQ(page->progDrawMob->geometry(), QRect(272, 528, 197, 21));
  EXPECT_TRUE(page->progDrawMob->isHidden());
  EXPECT_EQ(page->View().CurrentMobMap(), 0);
  // With no map chosen, the map canvas is entirely black.
  EXPECT_EQ(Map(), Black());
}

TEST_F(MonsterPageTest, MapOneListsItsMonstersInTableOrderOnItsPicture) {
  Start();
  PressMap(1);
  EXPECT_EQ(page->View().CurrentMobMap(), 1);
  // Only the chosen map's button is left ungrayed.
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(page->btnMapMob[k]->Grayed(), k != 1) << k;
  ASSERT_EQ(page->listMob->topLevelItemCount(), 21);
  const struct {
    int index;
    const char* level;
    const char* name;
  } entries[] = {{0, "1", "Nipper Lug"},
                 {3, "?", "Scorlug+"},
                 {8, "20", "Lynxhorn Zombie Leader"},
                 {16, "?", "Ape+"},
                 {20, "60", "Shade"}};
  for (const auto& e : entries) {
    // Column 0 carries no text, only the swatch icon of a selected entry.
    EXPECT_EQ(EntryText(e.index, 0), QString());
    EXPECT_EQ(EntryText(e.index, 1), QString::fromLatin1(e.level));
    EXPECT_EQ(EntryText(e.index, 2), QString::fromLatin1(e.name));
  }
  // Map 1's monsters are table rows 1 to 21, so list index i must be table row i+1.
  for (int i = 0; i < 21; ++i)
    EXPECT_EQ(EntryText(i, 2).toStdString(), db.Monsters[i + 1].Name) << "table order";
  EXPECT_EQ(Map(), MapAsShown("BloodyIce"));
  // With nothing selected, the panel stays black where a picture would be.
  EXPECT_EQ(Panel().pixel(96, 96), qRgb(0, 0, 0));
}

TEST_F(MonsterPageTest, MapTenListsSixUnknownLevelsOnBlack) {
  Start();
  // Pressing map 1 first makes map 10 replace a filled list and canvas rather than start from
  // empty.
  PressMap(1);
  PressMap(10);
  ASSERT_EQ(page->listMob->topLevelItemCount(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(EntryText(i, 1), QStringLiteral("?"));
  EXPECT_EQ(EntryText(0, 2), QStringLiteral("Invader Mecha Ape T-2"));
  // Map 10 has no sample picture, so its canvas is black.
  EXPECT_EQ(Map(), Black());
}

TEST_F(MonsterPageTest, OneSelectedMonsterSetsExactlyItsSpawnPointsInBlue) {
  Start();
  PressMap(1);
  ClickEntry(1);  // Rabithorn
  EXPECT_EQ(Map(), WithPoints(MapAsShown("BloodyIce"), {{Spawn("Rabithorn"), kBlue}}));
  // Guards the pixel comparison above, which an empty spawn set would pass with nothing drawn.
  EXPECT_FALSE(Spawn("Rabithorn").empty());
  EXPECT_EQ(Panel().copy(46, 46, 100, 100), PanelPicture("Rabithorn"));
  // Level 3 against the new character's level 1: the level line in yellow, below the picture.
  EXPECT_TRUE(NearColour(Brightest(Panel(), QRect(0, 192, 193, 14)), qRgb(255, 255, 0)));
  // The 46 rows above the picture stay black: nothing is drawn there.
  EXPECT_EQ(CountColour(Panel(), QRect(0, 0, 193, 46), qRgb(0, 0, 0)), 193 * 46);
}

TEST_F(MonsterPageTest, TwoSelectedDrawBlueAboveRedAndThePanelShowsTheTopmost) {
  Start();
  PressMap(1);
  ClickEntry(0);                       // Nipper Lug
  ClickEntry(1, Qt::ControlModifier);  // the click goes to the lower entry, Rabithorn
  EXPECT_EQ(Map(), WithPoints(MapAsShown("BloodyIce"),
                              {{Spawn("NipperLug"), kBlue}, {Spawn("Rabithorn"), kRed}}));
  // The panel shows the upper of the selected entries, not the one clicked last.
  EXPECT_EQ(Panel().copy(46, 46, 100, 100), PanelPicture("Nipper Lug"));
}

// The colour legend: each selected entry shows its points' colour in a swatch ringed dark and
// light, readable on black and on the selection colour; the others show none.
TEST_F(MonsterPageTest, EachSelectedEntryShowsTheColourOfItsPoints) {
  Start();
  PressMap(1);
  // Renders an entry's icon at 12 by 12; an unselected entry has a null icon.
  const auto swatch = [this](int row) {
    return page->listMob->topLevelItem(row)->icon(0).pixmap(12, 12).toImage();
  };
  ClickEntry(0);
  ClickEntry(1, Qt::ControlModifier);
  ClickEntry(4, Qt::ControlModifier);
  // Three selected entries take the three-colour ramp in list order: rows 0, 1 and 4 get colours
  // 0, 1 and 2.
  const std::vector<Colour> colours = SpawnColours(3);
  for (const auto& [row, colour] : {std::pair{0, colours[0]}, {1, colours[1]}, {4, colours[2]}}) {
    const QImage image = swatch(row);
    ASSERT_FALSE(image.isNull()) << row;
    // The centre pixel is the points' colour; (1,1) is the dark inner ring and (0,0) the light
    // outer ring.
    EXPECT_EQ(image.pixel(6, 6), qRgb(colour.R, colour.G, colour.B)) << row;
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 0)) << row;
    EXPECT_GT(qGray(image.pixel(0, 0)), 200) << row;
  }
  EXPECT_TRUE(page->listMob->topLevelItem(2)->icon(0).isNull());

  ClickEntry(2);  // alone now: the first colour, and the others lose theirs
  // A single selection falls back to the first colour, blue.
  EXPECT_EQ(swatch(2).pixel(6, 6), kBlue);
  for (const int row : {0, 1, 4}) EXPECT_TRUE(page->listMob->topLevelItem(row)->icon(0).isNull());
}

TEST_F(MonsterPageTest, ASecondClickWipesThePointsOfTheFirst) {
  Start();
  PressMap(1);
  SelectEntries(0, 4);
  ClickEntry(20);  // Shade alone
  // The canvas is the map picture again with only Shade's points, so the five earlier point sets
  // are wiped, not left beneath.
  EXPECT_EQ(Map(), WithPoints(MapAsShown("BloodyIce"), {{Spawn("Shade"), kBlue}}));
}

TEST_F(MonsterPageTest, PressingTheCurrentMapAgainChangesNothing) {
  Start();
  PressMap(1);
  SelectEntries(2, 5);
  // Snapshots by value, since Map and Panel return references to the live canvases.
  const QImage map = Map();
  const QImage panel = Panel();
  // Pressing the chosen map again must not reload the list, drop the four-row selection or
  // repaint.
  PressMap(1);
  EXPECT_EQ(page->listMob->topLevelItemCount(), 21);
  EXPECT_EQ(page->listMob->selectedItems().size(), 4);
  EXPECT_EQ(Map(), map);
  EXPECT_EQ(Panel(), panel);
}

// The panel belongs to the map: a monster of the previous map is not left on it, and a change
// of the character does not bring it back.
TEST_F(MonsterPageTest, ChangingTheMapClearsThePanel) {
  Start();
  PressMap(1);
  ClickEntry(0);
  QImage blank = Panel();
  // The blank panel is the canvas filled with the panel's brush colour; asserting first that the
  // shown panel differs makes the later equality a real clearing.
  blank.fill(page->pbMob->brushColour);
  ASSERT_NE(Panel(), blank);
  PressMap(2);
  EXPECT_EQ(Map(), MapAsShown("DesertScream"));
  EXPECT_EQ(Panel(), blank);
  // PanelMonster 0 means no monster is held for the panel.
  EXPECT_EQ(page->View().PanelMonster(), 0);
  // With no monster held, a character change must leave the panel blank.
  page->CurrentCharacterChanged();
  EXPECT_EQ(Panel(), blank);
}

TEST_F(MonsterPageTest, TheNextMapStartsWithNothingSelected) {
  Start();
  PressMap(1);
  SelectEntries(0, 4);
  PressMap(2);
  // The map change clears the selection left from map 1.
  EXPECT_TRUE(page->listMob->selectedItems().isEmpty());
  ClickEntry(0);
  // Map 2's first listed table row is taken from the view, and its spawn file is found through
  // that row's picture name.
  const std::string picture = db.Monsters[page->View().Rows()[0]].Picture;
  EXPECT_EQ(Map(), WithPoints(MapAsShown("DesertScream"), {{Spawn(picture.c_str()), kBlue}}));
}

TEST_F(MonsterPageTest, ProgressBarShowsWhileMoreThanFiveAreDrawn) {
  Start();
  PressMap(1);
  // Five selections must draw without showing the bar; eight must show it at each step.
  for (const auto& [count, shown] : {std::pair{5, false}, std::pair{8, true}}) {
    SCOPED_TRACE(count);
    std::vector<std::pair<int, bool>> steps;
    // Records each progress value with whether the bar was visible at that moment.
    const QMetaObject::Connection watch =
        QObject::connect(page->progDrawMob, &QProgressBar::valueChanged, [&](int value) {
          steps.push_back({value, !page->progDrawMob->isHidden()});
        });
    SelectEntries(0, count - 1);
    // Disconnected before the iteration ends, because the lambda captures steps by reference and
    // steps goes out of scope.
    QObject::disconnect(watch);
    EXPECT_EQ(page->progDrawMob->maximum(), count);
    ASSERT_FALSE(steps.empty());
    // The last value equals the number drawn, one step per monster.
    EXPECT_EQ(steps.back().first, count);
    for (const auto& [value, visible] : steps) EXPECT_EQ(visible, shown) << "at " << value;
    EXPECT_TRUE(page->progDrawMob->isHidden());
    // Clearing the selection gives the next iteration a fresh selection of count rows.
    page->listMob->clearSelection();
  }
}

TEST_F(MonsterPageTest, ThreeOrMoreFollowTheRampFromGreyToRed) {
  Start();
  PressMap(1);
  SelectEntries(0, 3);  // Nipper Lug, Rabithorn, Scorlug, Scorlug+
  // Four selections run from kGreyStart for the first entry through two middle colours to red for
  // the last, later entries painted over earlier ones.
  EXPECT_EQ(Map(), WithPoints(MapAsShown("BloodyIce"), {{Spawn("NipperLug"), kGreyStart},
                                                        {Spawn("Rabithorn"), qRgb(213, 213, 42)},
                                                        {Spawn("Scorlug"), qRgb(255, 170, 0)},
                                                        {Spawn("Scorlug+"), kRed}}));
}

TEST_F(MonsterPageTest, MissingMapIsBlackAndNeverAnotherMapsPicture) {
  Start(3);  // no picture for Green Despair
  PressMap(3);
  EXPECT_EQ(Map(), Black());
  ClickEntry(0);
  ClickEntry(1);  // the first monster's points go with the click
  EXPECT_EQ(Map(), WithPoints(Black(), {{Spawn("Troglo"), kBlue}}));
  PressMap(4);
  // Map 4 shows its own picture: neither the black of the missing map nor its points are left
  // behind.
  EXPECT_EQ(Map(), MapAsShown("PortLux"));
  // A missing map picture raises no message box.
  EXPECT_TRUE(messages.boxes.empty());
}

// A transparent part of a map picture leaves the previous map visible there; its points go.
TEST_F(MonsterPageTest, ACyanPartOfAMapKeepsThePreviousMapVisible) {
  Start();
  // A copy of map 2's picture with a 60 by 60 cyan square painted at (200,200).
  QImage cyanSquare = ReadBitmap(SampleFile("Maps/DesertScream.bmp"));
  ASSERT_FALSE(cyanSquare.isNull());
  const QRect square(200, 200, 60, 60);
  {
    QPainter painter(&cyanSquare);
    painter.fillRect(square, QColor(0, 255, 255));
  }
  // Replaces map 2's picture after Start and before that map is first pressed.
  ASSERT_TRUE(pictures.imgMap.Set(2, cyanSquare));
  PressMap(1);
  ClickEntry(0);
  // Map 1 without its points: Nipper Lug's points are not expected under the transparent square.
  const QImage first = MapAsShown("BloodyIce");
  PressMap(2);
  QImage expected = cyanSquare.convertToFormat(QImage::Format_RGB32);
  {
    QPainter painter(&expected);
    // Expected result: map 2's picture with the square showing map 1 as it stood.
    painter.drawImage(square.topLeft(), first.copy(square));
  }
  EXPECT_EQ(Map(), expected);
}

TEST_F(MonsterPageTest, MissingOrShortSpawnFileDrawsNothingButKeepsItsColour) {
  struct Case {
    const char* name;
    QByteArray bytes;  // written in place of NipperLug.dat; empty: no file at all
  };
  const Case cases[] = {
      {"missing", QByteArray()},
      {"shorter than the header", QByteArray("\x00\x09\x00", 3)},
      {"header only", QByteArray("\x00\x09\x00\x00\x00\x00", 6)},
      {"far beyond the map", QByteArray("\xFF\xFF\x00\x00\x01\xF0\xFF\xFF\xFF\xFF", 10)},
  };
  // Each case compares the page with SpawnPixels on the same bytes, so the test checks that the
  // page reads the file as that reader does, without stopping or reporting.
  Start();
  PressMap(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Erasing first turns the empty case into a missing file; the other cases write their bytes in
    // its place.
    files.Files.erase(SpawnFile("NipperLug"));
    if (!c.bytes.isEmpty())
      files.Files[SpawnFile("NipperLug")].assign(c.bytes.begin(), c.bytes.end());
    // Clearing first makes the next selection a change even though the same two rows were selected
    // in the previous case.
    page->listMob->clearSelection();
    SelectEntries(0, 1);
    EXPECT_EQ(Map(), WithPoints(MapAsShown("BloodyIce"),
                                {{Spawn("NipperLug"), kBlue}, {Spawn("Rabithorn"), kRed}}));
    // The panel still shows Nipper Lug though its spawn data gave no points.
    EXPECT_EQ(Panel().copy(46, 46, 100, 100), PanelPicture("Nipper Lug"));
  }
  EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(MonsterPageTest, UnreadableSpawnFileIsReportedAndEndsTheClick) {
  Start();
  PressMap(1);
  // A folder in the file's place.
  ASSERT_TRUE(files.Files.contains(SpawnFile("Rabithorn")));
  // Reading this path now fails with the error a directory gives.
  files.ReadErrors[SpawnFile("Rabithorn")] = std::make_error_code(std::errc::is_a_directory);
  // Eight rows take the ramp with Rabithorn at index 1, so Nipper Lug, drawn before the failure,
  // is in kGreyStart.
  SelectEntries(0, 7);
  ASSERT_EQ(messages.boxes.size(), 1u);
  EXPECT_EQ(messages.boxes[0].caption, GeneralErrorCaption());
  EXPECT_TRUE(messages.boxes[0].text.contains(QStringLiteral("Rabithorn.dat")));
  // The message carries the system text for the error code as well as the file name.
  EXPECT_TRUE(messages.boxes[0].text.contains(
      QString::fromStdString(std::generic_category().message(EISDIR))));
  EXPECT_TRUE(page->progDrawMob->isHidden());
  // Nipper Lug, above the failing file, is drawn; the monsters after it are not.
  EXPECT_EQ(Map(), WithPoints(MapAsShown("BloodyIce"), {{Spawn("NipperLug"), kGreyStart}}));
  EXPECT_EQ(Panel().copy(46, 46, 100, 100), PanelPicture("Nipper Lug"));
  // The failure stops drawing but leaves all eight rows selected.
  EXPECT_EQ(page->listMob->selectedItems().size(), 8);
}

// Babayaga is of level 34; the character's level sets the colour of its level line.
struct LevelCase {
  int level;
  QRgb colour;
};
// Babayaga's level line for six character levels: 31 and 34 give yellow, 30 orange; placing 31
// after 40 makes the last step bring the colour back from grey to yellow.
const LevelCase kBabayagaLevels[] = {{20, qRgb(255, 30, 30)},   {30, qRgb(255, 128, 64)},
                                     {34, qRgb(255, 255, 0)},   {38, qRgb(192, 192, 64)},
                                     {40, qRgb(128, 128, 128)}, {31, qRgb(255, 255, 0)}};
// The 14-pixel band below the picture where the level line is drawn.
const QRect kLevelLine(0, 192, 193, 14);

TEST_F(MonsterPageTest, AClickOnTheOnlySelectedEntryDrawsItAgain) {
  Start();
  PressMap(1);
  ASSERT_EQ(EntryText(12, 2), QStringLiteral("Babayaga"));
  int draws = 0;  // a drawing of one monster ends with the progress at 1
  QObject::connect(page->progDrawMob, &QProgressBar::valueChanged,
                   [&](int value) { draws += value == 1; });
  for (const LevelCase& c : kBabayagaLevels) {
    SCOPED_TRACE(c.level);
    // Changes the level through the fixture member the page reads.
    character.Level = static_cast<std::uint8_t>(c.level);
    draws = 0;
    // From the second case on, the entry is already the only one selected; the click must still
    // draw once, so the level colour is worked out anew.
    ClickEntry(12);
    ASSERT_EQ(page->listMob->selectedItems().size(), 1);
    EXPECT_EQ(draws, 1);
    EXPECT_TRUE(NearColour(Brightest(Panel(), kLevelLine), c.colour));
  }
}

TEST_F(MonsterPageTest, ACharacterChangeRecoloursTheShownPanel) {
  Start();
  page->CurrentCharacterChanged();  // nothing shown yet: the panel stays black
  // 193 by 321 is the whole panel canvas.
  EXPECT_EQ(CountColour(Panel(), Panel().rect(), qRgb(0, 0, 0)), 193 * 321);

  PressMap(1);
  // Babayaga is entry 12 on map 1.
  ClickEntry(12);
  // Copy of the map, to check that recolouring the panel leaves the map canvas untouched.
  const QImage map = Map();
  for (const LevelCase& c : kBabayagaLevels) {
    SCOPED_TRACE(c.level);
    character.Level = static_cast<std::uint8_t>(c.level);
    // Recolours without a click: the level line changes, the picture stays.
    page->CurrentCharacterChanged();
    EXPECT_TRUE(NearColour(Brightest(Panel(), kLevelLine), c.colour));
    EXPECT_EQ(Panel().copy(46, 46, 100, 100), PanelPicture("Babayaga"));
  }
  EXPECT_EQ(Map(), map);
}

// The page as it stands, a map listed, monsters drawn and search results offered, says
// everything in English and then in Russian again; the game's names stay as they are.
TEST_F(MonsterPageTest, SpeaksEnglishAsItStandsAndRussianAgain) {
  Start();
  PressMap(1);
  SelectEntries(0, 1);
  // The window is made active and the search field focused before typing so its result list can
  // open; qWaitForWindowActive fails the test if activation never comes.
  page->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
  page->edSearch->setFocus();
  // Typing "shade" offers map 1's Shade as the first result.
  page->edSearch->setText(QStringLiteral("shade"));
  // The open list of results, its lines said anew in the new language.
  const auto resultLine = [this] {
    const QAbstractItemView* list = page->edSearch->ResultList();
    // A missing list fails the check, and the lambda returns an empty string instead of using a
    // null pointer.
    EXPECT_TRUE(list && list->isVisible());
    return list ? list->model()->index(0, 0).data().toString() : QString();
  };
  ASSERT_EQ(resultLine(), QStringLiteral("Shade — ур. 60 — Bloody Ice"));
  const QTreeWidgetItem* header = page->listMob->headerItem();
  {
    // InLanguage switches to English for this scope; leaving the scope switches back.
    InLanguage english(Language::English);
    EXPECT_EQ(header->text(1), "Level");
    EXPECT_EQ(header->text(2), "Name");
    EXPECT_EQ(page->listMob->accessibleName(), "Monster list");
    EXPECT_EQ(page->listMob->accessibleDescription(), "21 monsters on the map");
    EXPECT_EQ(page->pbM->accessibleName(), "Monster map");
    EXPECT_EQ(page->pbMob->accessibleName(), "Monster");
    EXPECT_EQ(page->progDrawMob->accessibleName(), "Drawing monsters");
    EXPECT_EQ(page->edSearch->accessibleName(), "Monster search");
    EXPECT_EQ(page->edSearch->placeholderText(), "Find a monster (Ctrl+F)");
    EXPECT_EQ(page->edSearch->toolTip(),
              "Finds monsters of all maps by part of the name. Ctrl+F jumps to the search field, "
              "Esc clears it.");
    EXPECT_EQ(page->listMob->topLevelItem(1)->toolTip(0),
              "Color of this monster's spawn points on the map");
    // Only selected entries carry the swatch tooltip; row 2 is unselected.
    EXPECT_EQ(page->listMob->topLevelItem(2)->toolTip(0), QString());
    EXPECT_EQ(resultLine(), "Shade — lvl 60 — Bloody Ice");
    // Monster and map names are game data and read the same in both languages.
    EXPECT_EQ(EntryText(0, 2), "Nipper Lug");
    EXPECT_EQ(page->btnMapMob[1]->accessibleName(), "Bloody Ice");
    EXPECT_EQ(page->btnMapMob[1]->toolTip(), "Bloody Ice");

    // A read failure inside the English scope must produce its message in English.
    files.ReadErrors[SpawnFile("Rabithorn")] = std::make_error_code(std::errc::is_a_directory);
    SelectEntries(0, 7);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_TRUE(messages.boxes[0].text.startsWith("Could not read the file "))
        << messages.boxes[0].text.toStdString();
    EXPECT_TRUE(messages.boxes[0].text.contains("Rabithorn.dat"));
  }
  EXPECT_EQ(header->text(1), QStringLiteral("Ур."));
  EXPECT_EQ(header->text(2), QStringLiteral("Имя"));
  EXPECT_EQ(page->listMob->accessibleName(), QStringLiteral("Список монстров"));
  EXPECT_EQ(page->listMob->accessibleDescription(), QStringLiteral("21 монстр на карте"));
  EXPECT_EQ(page->pbM->accessibleName(), QStringLiteral("Карта монстров"));
  EXPECT_EQ(page->pbMob->accessibleName(), QStringLiteral("Монстр"));
  EXPECT_EQ(page->progDrawMob->accessibleName(), QStringLiteral("Рисование монстров"));
  EXPECT_EQ(page->edSearch->accessibleName(), QStringLiteral("Поиск монстров"));
  EXPECT_EQ(page->edSearch->placeholderText(), QStringLiteral("Найти монстра (Ctrl+F)"));
  EXPECT_TRUE(page->edSearch->toolTip().startsWith(QStringLiteral("Поиск монстров всех карт")));
  // Row 7 was selected inside the English scope; its tooltip now reads in Russian.
  EXPECT_EQ(page->listMob->topLevelItem(7)->toolTip(0),
            QStringLiteral("Цвет точек этого монстра на карте"));
  EXPECT_EQ(resultLine(), QStringLiteral("Shade — ур. 60 — Bloody Ice"));
}

// Screen readers hear how many monsters a map lists in each language's plural forms.
TEST(MonsterListSummary, TakesThePluralFormOfTheCount) {
  // Russian needs three forms: 1 and 21 take one, 2 and 24 another, 5 and 11 a third; English only
  // sets 1 apart from the rest.
  const struct {
    int count;
    const char* russian;
    const char* english;
  } cases[] = {{1, "1 монстр на карте", "1 monster on the map"},
               {2, "2 монстра на карте", "2 monsters on the map"},
               {5, "5 монстров на карте", "5 monsters on the map"},
               {11, "11 монстров на карте", "11 monsters on the map"},
               {21, "21 монстр на карте", "21 monsters on the map"},
               {24, "24 монстра на карте", "24 monsters on the map"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    Table<MonsterType> monsters;
    // Slots run to count inclusive because row 0 is not used; each of rows 1 to count is placed on
    // map 3.
    monsters.SetSlots(static_cast<std::size_t>(c.count) + 1);
    for (int row = 1; row <= c.count; ++row) monsters.Row(static_cast<std::size_t>(row)).Map = 3;
    MonsterView view(monsters);
    // The view is used without a page; choosing map 3 lists all count rows.
    ASSERT_TRUE(view.ChooseMap(3));
    EXPECT_EQ(Said(view.ListSummary()), QString::fromUtf8(c.russian));
    // Declared after the Russian check and inside the loop, so each iteration starts in Russian
    // again.
    InLanguage english(Language::English);
    EXPECT_EQ(Said(view.ListSummary()), QString::fromUtf8(c.english));
  }
}

}  // namespace
}  // namespace velmora::testing
