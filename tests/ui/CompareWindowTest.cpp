#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <cstdlib>

#include "equipment/ItemCompareWidget.h"
#include "ui/PictureLists.h"
#include "ui/Skin.h"
#include "ui/SkinStyle.h"

namespace velmora::testing {
namespace {

// A line of the differences list, selected, in the dark theme: its text keeps the colour that
// says better, worse or unmet, where the theme would draw it white on the highlight.
TEST(CompareWindowList, ASelectedLineKeepsItsColour) {
  using Kind = CardDifference::Kind;
  PictureLists pictures;
  SkinStyle style;
  ItemCompareWidget window(pictures, nullptr);
  window.setPalette(DarkSkinPalette());
  window.setFont(QFont("Tahoma", 8));  // as the main window gives it
  window.setStyle(&style);
  for (QWidget* widget : window.findChildren<QWidget*>()) widget->setStyle(&style);
  window.ShowComparison(
      QStringLiteral("Great Sword"), QStringLiteral("Mithril Great Sword"), {}, {},
      {{Kind::kHigher, Phrase::Plain("Attack: 6 → 222 (+216)")},
       {Kind::kMoreNeeded, Phrase::Plain("Warrior STR: 26 → 540 (+514)")},
       {Kind::kUnmetShown, Phrase::Plain("Показанный: не выполнено INT: 60 (у персонажа 10)")},
       {Kind::kChanged, Phrase::Plain("Level: — → 115")}});
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QListWidget& list = *window.listDiff;
  ASSERT_EQ(list.count(), 4);
  // Pixels of the line's text near `colour`: the strokes of its letters.
  const auto strokes = [&](int row, const QColor& colour) {
    const QImage image = list.viewport()->grab().toImage();
    const QRect line = list.visualItemRect(list.item(row)).intersected(image.rect());
    int count = 0;
    for (int y = line.top(); y <= line.bottom(); ++y) {
      for (int x = line.left(); x <= line.right(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                std::abs(pixel.blue() - colour.blue()) <=
            24)
          ++count;
      }
    }
    return count;
  };
  const QColor highlightedText = DarkSkinPalette().color(QPalette::HighlightedText);
  const struct {
    int row;
    QColor colour;
  } lines[] = {
      {0, QColor(0x6E, 0xE0, 0x6E)},  // better: green
      {1, QColor(0xFF, 0xA0, 0x50)},  // worse: orange
      {2, QColor(255, 0, 0)},         // unmet: red
      {3, highlightedText},           // no colour of its own: the theme's
  };
  for (const auto& line : lines) {
    SCOPED_TRACE(line.row);
    list.setCurrentRow(line.row);
    ASSERT_TRUE(list.item(line.row)->isSelected());
    EXPECT_GT(strokes(line.row, line.colour), 5);
    if (line.colour != highlightedText) {
      EXPECT_EQ(strokes(line.row, highlightedText), 0);
    }
  }
}

// The differences list shows every line when the screen has room, never less than its least
// height, and scrolls only when the screen is too short.
TEST(CompareWindowPlace, TheListTakesItsLinesWithinTheRoom) {
  const struct {
    int lines, room, expected;
  } cases[] = {
      {3, 800, 160},   // few lines: the least height
      {9, 800, 160},   // 9 lines of 17 and the frame fit in it
      {14, 800, 240},  // all 14 lines
      {14, 200, 200},  // the screen's room, then it scrolls
      {14, 100, 160},  // never below the least height
      {0, 800, 160},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DiffListHeight(c.lines, 17, 2, 160, c.room), c.expected) << c.lines << " " << c.room;
}

}  // namespace
}  // namespace velmora::testing
