/*
 * Checks the quest page: its layout and wording, how clicking or moving through the quest list
 * fills the labels and the point box, and how the map surface draws point markers with a ring
 * around the shown point. Tests write a binary file of four hand-built records, fill map slots 1
 * to 8 with flat colours no marker red matches, load the file into the fixture's database and
 * build the page. The page is built after loading because it fills its list from the loaded
 * quests. Tests then act through real mouse and key events and read widget texts and canvas
 * pixels. A last test checks the plural forms of the spoken summaries on a view alone.
 */
#include <QHeaderView>
#include <QTest>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <vector>

#include "PageFixture.h"
#include "gamedb/Cp1251.h"
#include "quests/QuestPage.h"
#include "quests/QuestsFile.h"
#include "tests/support/InLanguage.h"
#include "ui/SearchField.h"
#include "ui/Words.h"

namespace velmora::testing {
namespace {

// One stored quest point: map number and coordinates, one byte each, so 0 to 255.
struct Point {
  std::uint8_t map, x, y;
};

// Builds one record of kQuestRecordSize bytes: name in bytes 0 to 50, level at 51, then for point
// k (from 1) its map at 51 + k, x at 56 + k, y at 61 + k and a description in the 31 bytes from 67
// + 31 * (k - 1); the path fills 31 bytes from 222. For k = 2: map at 53, x at 58, y at 63, text
// at 98. Other bytes stay zero, and a point with map 0 is left out, as the gap test shows.
std::vector<std::uint8_t> Record(const std::string& name, std::uint8_t level,
                                 std::initializer_list<Point> points) {
  std::vector<std::uint8_t> r(kQuestRecordSize, 0);
  WriteShortText(std::span(r).subspan(0, 51), name);
  r[51] = level;
  int k = 1;
  for (const Point& p : points) {
    r[52 + k - 1] = p.map;
    r[57 + k - 1] = p.x;
    r[62 + k - 1] = p.y;
    WriteShortText(std::span(r).subspan(67 + 31 * (k - 1), 31), "точка " + std::to_string(k));
    ++k;
  }
  WriteShortText(std::span(r).subspan(222, 31), "путь " + name);
  return r;
}

// Map n is filled with this colour; none of them is red.
QRgb MapColour(int map) { return qRgb(20 * map, 40 + 20 * map, 200 - 10 * map); }

// Red above 120 with green and blue below 110. Map fills have green of at least 60, and where
// green is under 110 (maps 1 to 3) red is only 20 to 60, so no map fill counts as a marker.
bool IsMarkerRed(QRgb pixel) {
  return qRed(pixel) > 120 && qGreen(pixel) < 110 && qBlue(pixel) < 110;
}

class QuestPageTest : public PageTest {
 protected:
  // Four quests: points on maps 2, 2 and 5; one point on map 3; points 1 and 3 on map 6;
  // points on the first and the last map, 8 and 1.
  void WriteQuests() {
    std::vector<std::uint8_t> bytes;
    // Records are laid end to end with no header; their order becomes the list's row order.
    for (const auto& record :
         {Record("Пропавший караван", 17, {{2, 100, 50}, {2, 0, 255}, {5, 128, 128}}),
          Record("Старый маяк", 30, {{3, 50, 100}}),
          Record("Два берега", 42, {{6, 255, 0}, {0, 0, 0}, {6, 255, 255}}),
          Record("Озёрный край", 55, {{8, 128, 128}, {1, 100, 50}})})
      bytes.insert(bytes.end(), record.begin(), record.end());
    // The loader finds this file by name in the data folder.
    std::ofstream file(DataFolder() / "VM-quests.dat", std::ios::binary);
    ASSERT_TRUE(file);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  // Fills slots 1 to 8 with flat 512 by 512 maps, skipping the slot given; the default 0 skips
  // none.
  void AddMaps(int missing = 0) {
    for (int map = 1; map <= 8; ++map) {
      if (map == missing) continue;
      QImage picture(512, 512, QImage::Format_RGB32);
      picture.fill(MapColour(map));
      ASSERT_TRUE(pictures.imgMap.Set(map, picture));
    }
  }
  // The page on the quests read from the data folder, its list filled as after loading.
  void MakePage() {
    // Loading must succeed with no file as well, which the test without one relies on.
    ASSERT_TRUE(LoadQuestsFile(DataFolder(), db.Quests).has_value());
    page_ = std::make_unique<QuestPage>(db, pictures);
    // The list is filled as loading fills it, before the page is shown.
    page_->FillQuestList();
    page_->show();
  }
  void Start(int missingMap = 0) {
    WriteQuests();
    AddMaps(missingMap);
    MakePage();
  }

  QuestPage& Page() { return *page_; }
  // Reads the page's map canvas, not a screen grab.
  QRgb Pixel(int x, int y) { return Page().pbQ->Canvas().pixel(x, y); }
  // Clicks a row's centre in the list viewport, which takes the list's mouse events.
  void ClickRow(int row) {
    QTreeWidget* list = Page().listQ;
    const QRect rect = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  }
  QStringList Points() {
    QStringList entries;
    for (int i = 0; i < Page().cmbPoint->count(); ++i) entries << Page().cmbPoint->itemText(i);
    return entries;
  }
  void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  QPoint RowCentre(int row) {
    return Page().listQ->visualItemRect(Page().listQ->topLevelItem(row)).center();
  }
  int SelectedRow() {
    const QList<QTreeWidgetItem*> selected = Page().listQ->selectedItems();
    // -1 when nothing is selected, as after the search hides the selected row.
    return selected.isEmpty() ? -1 : Page().listQ->indexOfTopLevelItem(selected.front());
  }

  // All that a shown point puts on screen: level, name, x by y text, point description, path, the
  // box's point numbers and its current index.
  struct Shown {
    QString level, name, coordinates, description, path;
    QStringList points;
    int selected;
  };
  void Expect(const Shown& s) {
    EXPECT_EQ(Page().labQl->text(), s.level);
    EXPECT_EQ(Page().labQn->text(), s.name);
    EXPECT_EQ(Page().labPcoord->text(), s.coordinates);
    EXPECT_EQ(Page().edQpoint->text(), s.description);
    EXPECT_EQ(Page().edQhint->text(), s.path);
    EXPECT_EQ(Points(), s.points);
    EXPECT_EQ(Page().cmbPoint->currentIndex(), s.selected);
  }

 private:
  std::unique_ptr<QuestPage> page_;
};

// Point numbers of a quest whose three points are all used.
const QStringList kThree{"1", "2", "3"};

TEST_F(QuestPageTest, ControlsAtTheirPlaces) {
  MakePage();
  QuestPage& p = Page();
  struct Place {
    QWidget* control;
    QRect rect;
  };
  // Expected geometry of each control in page coordinates.
  for (const Place& c : std::initializer_list<Place>{{p.cmbPoint, {44, 28, 65, 21}},
                                                     {p.btnQprev, {204, 28, 89, 21}},
                                                     {p.btnQnext, {300, 28, 89, 21}},
                                                     {p.btnPoint, {396, 28, 73, 21}},
                                                     {p.edQpoint, {100, 56, 369, 21}},
                                                     {p.edQhint, {112, 80, 357, 21}},
                                                     {p.listQ, {4, 112, 465, 441}},
                                                     {p.pbQ, {477, 40, 512, 512}}}) {
    SCOPED_TRACE(c.control->objectName().toStdString());
    EXPECT_EQ(c.control->geometry(), c.rect);
  }
  // Each label starts at its place and ends before the control to its right; value labels
  // are measured with their widest value.
  struct Caption {
    QLabel* label;
    QPoint at;
    const char* text;
    // The x where the control to the label's right begins.
    int before;
    // The longest value a value label may show; when null the caption itself is measured.
    const char* widest = nullptr;
  };
  for (const Caption& c :
       std::initializer_list<Caption>{{p.labQlevel, {8, 8}, "Уровень:", 64},
                                      {p.labQl, {64, 4}, "?", 112, "100"},
                                      {p.labQname, {112, 8}, "Название:", 172},
                                      {p.labQn, {172, 4}, "?", 735},
                                      {p.labPoint, {8, 32}, "Точка", 44},
                                      {p.labPcoord, {120, 28}, "? x ?", 204, "255 x 255"},
                                      {p.labQpoint, {8, 60}, "Описание точки:", 100},
                                      {p.labQhint, {8, 84}, "Путь / Примечание:", 112}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.label->pos(), c.at);
    EXPECT_EQ(c.label->text(), QString::fromUtf8(c.text));
    EXPECT_EQ(c.label->palette().color(QPalette::WindowText), QColor(0xC0, 0xC0, 0xC0));
    const QString widest = QString::fromUtf8(c.widest ? c.widest : c.text);
    // Example: labQl at x 64 showing "100" must measure at most 48 pixels so it ends by 112, where
    // the name caption starts.
    EXPECT_LE(c.label->x() + c.label->fontMetrics().horizontalAdvance(widest), c.before);
  }
  EXPECT_TRUE(p.labQl->font().bold());
  EXPECT_FALSE(p.labQlevel->font().bold());
  EXPECT_EQ(p.btnQprev->text(), "Предыдущая");
  EXPECT_EQ(p.btnQnext->text(), "Следующая");
  EXPECT_EQ(p.btnPoint->text(), "Показать");
  EXPECT_TRUE(p.edQpoint->isReadOnly());
  EXPECT_TRUE(p.edQhint->isReadOnly());
  EXPECT_EQ(p.listQ->accessibleName(), "Список квестов");
  EXPECT_EQ(p.pbQ->accessibleName(), "Карта квеста");
  EXPECT_EQ(p.listQ->headerItem()->text(1), "Ур.");
  EXPECT_EQ(p.listQ->headerItem()->text(2), "Название");
  EXPECT_EQ(p.listQ->headerItem()->text(3), "Путь");
  // A range-for with an init statement: column counts 0 to 3 beside the widths.
  for (int column = 0; const int width : {20, 30, 220, 170})
    EXPECT_EQ(p.listQ->header()->sectionSize(column++), width);
}

TEST_F(QuestPageTest, ClickShowsPointOneWithItsMapAndMarkers) {
  Start();
  EXPECT_EQ(Pixel(300, 300), qRgb(0, 0, 0));  // black before the first click
  ClickRow(0);
  // First quest, point 1 at (100, 50) on map 2; all three points listed and the first chosen.
  Expect({"17", "Пропавший караван", "100 x 50", "точка 1", "путь Пропавший караван", kThree, 0});
  EXPECT_EQ(Pixel(10, 10), MapColour(2));
  EXPECT_TRUE(IsMarkerRed(Pixel(297 + 2, 355 + 8)));  // marker 1 at (297, 355)
  EXPECT_EQ(Pixel(297, 355), MapColour(2));           // its transparent corner
  EXPECT_TRUE(IsMarkerRed(Pixel(0, 251 + 8)));        // marker 2 at (-5, 251), cut at the edge
  EXPECT_EQ(Pixel(11, 251 + 8), MapColour(2));
  EXPECT_EQ(Pixel(248 + 2, 250 + 8), MapColour(2));  // point 3 lies on another map
  // The shown point stands out: a yellow ring between dark lines around marker 1 alone.
  EXPECT_EQ(Pixel(297 - 3, 355 + 8), qRgb(255, 215, 0));
  // Dark at 5 and 2 pixels left of the marker with the ring's yellow at 3 between; the map shows
  // again 1 pixel left, so the ring keeps a gap.
  EXPECT_EQ(Pixel(297 - 5, 355 + 8), qRgb(0, 0, 0));
  EXPECT_EQ(Pixel(297 - 2, 355 + 8), qRgb(0, 0, 0));
  EXPECT_EQ(Pixel(297 - 1, 355 + 8), MapColour(2));
  EXPECT_EQ(Pixel(13, 251 + 8), MapColour(2));  // marker 2 (cut at the edge) has none
}

TEST_F(QuestPageTest, NextWalksToTheWrapAndPreviousStopsAtPointOne) {
  Start();
  ClickRow(0);
  const QImage first = Page().pbQ->Canvas().copy();
  Click(Page().btnQprev);  // on point 1: nothing
  Expect({"17", "Пропавший караван", "100 x 50", "точка 1", "путь Пропавший караван", kThree, 0});
  // Previous on point 1 leaves even the canvas unchanged.
  EXPECT_EQ(Page().pbQ->Canvas(), first);

  Click(Page().btnQnext);
  Expect({"17", "Пропавший караван", "0 x 255", "точка 2", "путь Пропавший караван", kThree, 1});
  // Same map and markers; the ring moves from marker 1 to marker 2.
  EXPECT_EQ(Pixel(297 - 3, 355 + 8), MapColour(2));
  EXPECT_EQ(Pixel(13, 251 + 8), qRgb(255, 215, 0));
  EXPECT_TRUE(IsMarkerRed(Pixel(297 + 2, 355 + 8)));

  Click(Page().btnQnext);
  Expect({"17", "Пропавший караван", "128 x 128", "точка 3", "путь Пропавший караван", kThree, 2});
  // Point 3 lies on map 5, so the whole map changes.
  EXPECT_EQ(Pixel(10, 10), MapColour(5));
  EXPECT_TRUE(IsMarkerRed(Pixel(248 + 2, 250 + 8)));
  EXPECT_EQ(Pixel(297 + 2, 355 + 8), MapColour(5));  // markers 1 and 2 are on map 2

  Click(Page().btnQnext);  // wraps to point 1
  Expect({"17", "Пропавший караван", "100 x 50", "точка 1", "путь Пропавший караван", kThree, 0});
  // Wrapping redraws exactly the first canvas.
  EXPECT_EQ(Page().pbQ->Canvas(), first);

  Click(Page().btnQnext);
  // One step forward and one back return to point 1.
  Click(Page().btnQprev);
  Expect({"17", "Пропавший караван", "100 x 50", "точка 1", "путь Пропавший караван", kThree, 0});
}

TEST_F(QuestPageTest, ChoosingAPointShowsIt) {
  Start();
  ClickRow(0);
  const QImage first = Page().pbQ->Canvas().copy();
  Page().cmbPoint->setFocus();
  // Each Down on the focused box moves one point and shows it at once; two reach point 3 on map 5.
  QTest::keyClick(Page().cmbPoint, Qt::Key_Down);
  QTest::keyClick(Page().cmbPoint, Qt::Key_Down);
  Expect({"17", "Пропавший караван", "128 x 128", "точка 3", "путь Пропавший караван", kThree, 2});
  EXPECT_EQ(Pixel(10, 10), MapColour(5));

  Click(Page().btnPoint);  // does what it did: shows the chosen point
  Expect({"17", "Пропавший караван", "128 x 128", "точка 3", "путь Пропавший караван", kThree, 2});
  EXPECT_EQ(Pixel(10, 10), MapColour(5));

  ClickRow(0);  // the shown quest again: back to point 1
  Expect({"17", "Пропавший караван", "100 x 50", "точка 1", "путь Пропавший караван", kThree, 0});
  EXPECT_EQ(Page().pbQ->Canvas(), first);
}

TEST_F(QuestPageTest, ClickBelowTheLastRowShowsTheEmptyRecord) {
  Start();
  ClickRow(0);
  const QImage shown = Page().pbQ->Canvas().copy();
  // Point (100, 400) lies below the four rows.
  QTest::mouseClick(Page().listQ->viewport(), Qt::LeftButton, {}, QPoint(100, 400));
  EXPECT_TRUE(Page().listQ->selectedItems().isEmpty());
  // The coordinates keep their text; the map number 0 keeps the picture.
  Expect({"0", "", "100 x 50", "", "", {}, -1});
  EXPECT_EQ(Page().pbQ->Canvas(), shown);
}

TEST_F(QuestPageTest, KeyboardMoveShowsTheQuestAsAClickDoes) {
  Start();
  ClickRow(0);
  Click(Page().btnQnext);  // on point 2 of the first quest
  Page().listQ->setFocus();
  // Moving the selection by key to row 1 shows that quest as a click would.
  QTest::keyClick(Page().listQ, Qt::Key_Down);
  ASSERT_EQ(SelectedRow(), 1);
  const Shown lighthouse{"30", "Старый маяк", "50 x 100", "точка 1", "путь Старый маяк", {"1"}, 0};
  Expect(lighthouse);
  EXPECT_EQ(Pixel(10, 10), MapColour(3));
  EXPECT_TRUE(IsMarkerRed(Pixel(199 + 2, 355 + 8)));  // its point at (50, 100)
  const QImage shown = Page().pbQ->Canvas().copy();

  Click(Page().btnPoint);  // the moved-to quest's own point, not the old quest's point 2
  Expect(lighthouse);
  EXPECT_EQ(Page().pbQ->Canvas(), shown);
  // Return on the list changes nothing shown.
  QTest::keyClick(Page().listQ, Qt::Key_Return);
  Expect(lighthouse);

  QTest::keyClick(Page().listQ, Qt::Key_Down);
  // The next row shows its own first point and map.
  Expect({"42", "Два берега", "255 x 0", "точка 1", "путь Два берега", {"1", "3"}, 0});
  EXPECT_EQ(Pixel(10, 10), MapColour(6));
}

// Only a release where the press was makes a click.
TEST_F(QuestPageTest, AReleaseAwayFromThePressShowsNothing) {
  Start();
  ClickRow(0);
  Click(Page().btnQnext);
  const Shown second{
      "17", "Пропавший караван", "0 x 255", "точка 2", "путь Пропавший караван", kThree, 1};
  const QImage shown = Page().pbQ->Canvas().copy();
  QTreeWidget* list = Page().listQ;
  const QPoint belowRows(100, 400);
  // Guards the premise that the point hits no row.
  ASSERT_EQ(list->itemAt(belowRows), nullptr);

  // Pressed on the shown row, released below the rows: neither the empty record nor point 1.
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, RowCentre(0));
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, belowRows);
  Expect(second);
  EXPECT_EQ(Page().pbQ->Canvas(), shown);
  // The row stays selected and nothing shown changes.
  EXPECT_EQ(SelectedRow(), 0);

  // Pressed below the rows, released on a row.
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, belowRows);
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, RowCentre(0));
  Expect(second);
  EXPECT_EQ(Page().pbQ->Canvas(), shown);
  EXPECT_EQ(SelectedRow(), 0);

  // Pressed on another row, released below: the press moved the selection and shows that
  // quest; the release adds nothing.
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, RowCentre(1));
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, belowRows);
  EXPECT_EQ(SelectedRow(), 1);
  Expect({"30", "Старый маяк", "50 x 100", "точка 1", "путь Старый маяк", {"1"}, 0});
}

TEST_F(QuestPageTest, FirstAndLastMapsAreDrawn) {
  Start();
  // Row 3 has its points on maps 8 and 1, the ends of the map range.
  ClickRow(3);
  Expect({"55", "Озёрный край", "128 x 128", "точка 1", "путь Озёрный край", {"1", "2"}, 0});
  EXPECT_EQ(Pixel(10, 10), MapColour(8));
  // The whole canvas is filled, not only a corner.
  EXPECT_EQ(Pixel(300, 300), MapColour(8));
  EXPECT_TRUE(IsMarkerRed(Pixel(248 + 2, 250 + 8)));  // point 1 at (128, 128)
  Click(Page().btnQnext);
  EXPECT_EQ(Pixel(10, 10), MapColour(1));
  EXPECT_TRUE(IsMarkerRed(Pixel(297 + 2, 355 + 8)));  // point 2 at (100, 50)
  // The point 1 marker is gone from map 1.
  EXPECT_EQ(Pixel(248 + 2, 250 + 8), MapColour(1));
}

TEST_F(QuestPageTest, ShowWithoutAQuestsFile) {
  // No quest file is written, so the list stays empty.
  MakePage();
  ASSERT_EQ(Page().listQ->topLevelItemCount(), 0);
  // Each button with no quest chosen must leave every text as it was.
  Click(Page().btnPoint);
  Click(Page().btnQnext);
  Click(Page().btnQprev);
  Expect({"0", "", "? x ?", "", "", {}, -1});
  // The canvas stays black.
  EXPECT_EQ(Pixel(256, 256), qRgb(0, 0, 0));
}

TEST_F(QuestPageTest, MissingMapLeavesItsQuestBlackWithMarkersAndOthersShown) {
  // Map 3 is left unset.
  Start(3);
  ClickRow(0);
  EXPECT_EQ(Pixel(10, 10), MapColour(2));
  ClickRow(1);  // map 3 is missing
  EXPECT_EQ(Pixel(10, 10), qRgb(0, 0, 0));
  EXPECT_EQ(Pixel(300, 300), qRgb(0, 0, 0));
  EXPECT_TRUE(IsMarkerRed(Pixel(199 + 2, 355 + 8)));  // marker at (199, 355)
  // The missing map does not stop later quests' maps from drawing.
  ClickRow(2);
  EXPECT_EQ(Pixel(10, 10), MapColour(6));
}

TEST_F(QuestPageTest, QuestWithAGapListsItsOwnPoints) {
  Start();
  // Row 2's middle point has map 0, so the box lists points 1 and 3, and box index 1 is point 3.
  ClickRow(2);
  Expect({"42", "Два берега", "255 x 0", "точка 1", "путь Два берега", {"1", "3"}, 0});
  EXPECT_TRUE(IsMarkerRed(Pixel(501 + 2, 251 + 8)));  // point 1 at (255, 0)
  EXPECT_TRUE(IsMarkerRed(Pixel(248 + 8, 0)));        // point 3 at (255, 255), top rows cut
  Click(Page().btnQnext);
  Expect({"42", "Два берега", "255 x 255", "точка 3", "путь Два берега", {"1", "3"}, 1});
  Click(Page().btnQnext);
  Expect({"42", "Два берега", "255 x 0", "точка 1", "путь Два берега", {"1", "3"}, 0});
}

// Reads column 2, the name column, of each listed row in order.
QStringList ListedNames(QTreeWidget* list) {
  QStringList names;
  for (int row = 0; row < list->topLevelItemCount(); ++row)
    names << list->topLevelItem(row)->text(2);
  return names;
}

// The list narrowed by the search field still shows, on a click, the quest listed there, and the
// quest shown stays while the search hides it.
TEST_F(QuestPageTest, SearchNarrowsTheListAndARowShowsItsOwnQuest) {
  Start();
  QuestPage& p = Page();
  p.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
  EXPECT_EQ(p.edSearch->accessibleName(), "Поиск квестов");
  EXPECT_TRUE(p.edSearch->placeholderText().contains("Ctrl+F"));
  EXPECT_TRUE(p.edSearch->toolTip().contains("Ctrl+F"));
  EXPECT_TRUE(p.edSearch->isClearButtonEnabled());
  EXPECT_EQ(p.edSearch->geometry(), QRect(739, 12, 250, 22));
  // No direct child of the page may overlap the search field.
  for (QWidget* control : p.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control == p.edSearch) continue;
    EXPECT_FALSE(control->geometry().intersects(p.edSearch->geometry()))
        << control->objectName().toStdString();
  }

  ClickRow(1);  // "Старый маяк"
  p.listQ->setFocus();
  // Ctrl+F moves focus from the list to the search field.
  QTest::keyClick(p.listQ, Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(p.edSearch->hasFocus());
  // Each letter goes as event text; the key code is a placeholder. Upper-case input still finds
  // the lower-case name, so matching ignores case.
  for (const QChar letter : QStringLiteral("КРАЙ"))
    QTest::sendKeyEvent(QTest::Click, p.edSearch, Qt::Key_A, QString(letter), Qt::NoModifier);
  EXPECT_EQ(ListedNames(p.listQ), QStringList({"Озёрный край"}));
  // Hiding the selected row clears the selection, yet the labels keep the shown quest.
  EXPECT_EQ(SelectedRow(), -1);
  EXPECT_EQ(p.labQn->text(), "Старый маяк");

  // Row 0 is now the one row the filter left, and it shows that quest, not the unfiltered row 0.
  ClickRow(0);
  Expect({"55", "Озёрный край", "128 x 128", "точка 1", "путь Озёрный край", {"1", "2"}, 0});
  Click(p.btnQnext);
  Expect({"55", "Озёрный край", "100 x 50", "точка 2", "путь Озёрный край", {"1", "2"}, 1});

  // Escape clears the field, all four rows return and the shown quest's row, 3 in the full list,
  // is selected again.
  QTest::keyClick(p.edSearch, Qt::Key_Escape);
  EXPECT_EQ(p.edSearch->text(), "");
  EXPECT_EQ(ListedNames(p.listQ).size(), 4);
  EXPECT_EQ(SelectedRow(), 3);
  Expect({"55", "Озёрный край", "100 x 50", "точка 2", "путь Озёрный край", {"1", "2"}, 1});

  // A level range: 45-30 keeps levels 30 and 42, so bounds in either order work.
  QTest::keyClicks(p.edSearch, "45-30");
  EXPECT_EQ(ListedNames(p.listQ), QStringList({"Старый маяк", "Два берега"}));
  // Row 1 of the narrowed list is the level 42 quest.
  ClickRow(1);
  Expect({"42", "Два берега", "255 x 0", "точка 1", "путь Два берега", {"1", "3"}, 0});
  p.listQ->setFocus();
  // Up moves within the narrowed list.
  QTest::keyClick(p.listQ, Qt::Key_Up);
  Expect({"30", "Старый маяк", "50 x 100", "точка 1", "путь Старый маяк", {"1"}, 0});
}

// The page as it stands, a quest's second point shown and the list narrowed, says everything
// in English and then in Russian again; the quests' own texts are the file's and stay.
TEST_F(QuestPageTest, SpeaksEnglishAsItStandsAndRussianAgain) {
  Start();
  QuestPage& p = Page();
  ClickRow(0);
  Click(p.btnQnext);
  const Shown second{
      "17", "Пропавший караван", "0 x 255", "точка 2", "путь Пропавший караван", kThree, 1};
  Expect(second);
  // Captions, then button texts, then header texts, in a fixed order; label widths are checked on
  // the way.
  const auto captions = [&p] {
    QStringList texts;
    for (QLabel* label : {p.labQlevel, p.labQname, p.labPoint, p.labQpoint, p.labQhint}) {
      texts << label->text();
      // Each caption is sized to its words, so none is cut.
      EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
          << label->objectName().toStdString();
    }
    for (QPushButton* button : {p.btnQprev, p.btnQnext, p.btnPoint}) texts << button->text();
    for (int column = 1; column <= 3; ++column) texts << p.listQ->headerItem()->text(column);
    return texts;
  };
  // Accessible names, including controls that show no caption.
  const auto names = [&p] {
    QStringList texts;
    for (QWidget* control : std::initializer_list<QWidget*>{p.cmbPoint, p.edQpoint, p.edQhint,
                                                            p.listQ, p.pbQ, p.edSearch})
      texts << control->accessibleName();
    return texts;
  };
  {
    // English holds only within this block; after it the page must be Russian again.
    InLanguage english(Language::English);
    EXPECT_EQ(captions(), QStringList({"Level:", "Name:", "Point",
                                       "Point description:", "Path / Note:", "Previous", "Next",
                                       "Show", "Lvl", "Name", "Path"}));
    EXPECT_EQ(names(), QStringList({"Point", "Point description", "Path / Note", "Quest list",
                                    "Quest map", "Quest search"}));
    EXPECT_EQ(p.edSearch->placeholderText(), "Name, path or level (Ctrl+F)");
    EXPECT_TRUE(p.edSearch->toolTip().startsWith("Keeps in the list the quests whose name"));
    // The description counts the listed rows.
    EXPECT_EQ(p.listQ->accessibleDescription(), "4 quests in the list");
    EXPECT_EQ(p.cmbPoint->accessibleDescription(), "The quest has 3 points");
    Expect(second);
    p.edSearch->setText("30-45");
    // A filter set in English updates the count in English at once.
    EXPECT_EQ(p.listQ->accessibleDescription(), "2 quests in the list");
  }
  EXPECT_EQ(captions(), QStringList({"Уровень:", "Название:", "Точка",
                                     "Описание точки:", "Путь / Примечание:", "Предыдущая",
                                     "Следующая", "Показать", "Ур.", "Название", "Путь"}));
  EXPECT_EQ(names(), QStringList({"Точка", "Описание точки", "Путь / Примечание", "Список квестов",
                                  "Карта квеста", "Поиск квестов"}));
  EXPECT_EQ(p.edSearch->placeholderText(), "Название, путь или уровень (Ctrl+F)");
  EXPECT_TRUE(p.edSearch->toolTip().startsWith("Оставляет в списке квесты"));
  // The filter set in the block stays, so the Russian count is 2.
  EXPECT_EQ(p.listQ->accessibleDescription(), "2 квеста в списке");
  EXPECT_EQ(p.cmbPoint->accessibleDescription(), "У квеста 3 точки");
  // The quest's own texts come from the file and never change with the language.
  Expect(second);
}

// Screen readers hear how many quests are listed and how many points a quest has in each
// language's plural forms.
TEST(QuestSummaries, TakeThePluralFormOfTheCount) {
  // Russian takes the singular for 1 and 21, the few form for 2 and 22 and the many form for 5 and
  // 11; English is singular only for 1, so 21 quests stays plural. Cases past 5 carry no point
  // texts and skip that check.
  const struct {
    int count;
    const char* russianQuests;
    const char* englishQuests;
    const char* russianPoints;  // a quest has 1 to 5 points
    const char* englishPoints;
  } cases[] = {
      {1, "1 квест в списке", "1 quest in the list", "У квеста 1 точка", "The quest has 1 point"},
      {2, "2 квеста в списке", "2 quests in the list", "У квеста 2 точки",
       "The quest has 2 points"},
      {5, "5 квестов в списке", "5 quests in the list", "У квеста 5 точек",
       "The quest has 5 points"},
      {11, "11 квестов в списке", "11 quests in the list", nullptr, nullptr},
      {21, "21 квест в списке", "21 quests in the list", nullptr, nullptr},
      {22, "22 квеста в списке", "22 quests in the list", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    Table<QuestType> quests;
    // One slot per count plus one; row 1 gets a point on map 1 for each k up to kQuestPointCount
    // or the count, whichever is less.
    quests.SetSlots(static_cast<std::size_t>(c.count) + 1);
    for (std::uint8_t k = 1; k <= kQuestPointCount && k <= c.count; ++k)
      quests.Row(1).PointMap[k] = 1;
    // A view on the table alone, with nullptr as its second argument; choosing quest 1 gives
    // PointsSummary a quest to count.
    QuestView view(quests, nullptr);
    view.ChooseQuest(1);
    const auto expect = [&](const char* listed, const char* points) {
      EXPECT_EQ(Said(view.ListSummary()), QString::fromUtf8(listed));
      if (points) {
        EXPECT_EQ(Said(view.PointsSummary()), QString::fromUtf8(points));
      }
    };
    // Russian is the default; the English switch lasts until the end of each case.
    expect(c.russianQuests, c.russianPoints);
    InLanguage english(Language::English);
    expect(c.englishQuests, c.englishPoints);
  }
}

}  // namespace
}  // namespace velmora::testing
