/*
 * Checks focus visibility under SkinStyle with the dark palette by comparing screenshots. Each
 * control is grabbed while it holds the focus and again after Tab has moved the focus on. The
 * pixels that differ by at least 3:1 must be numerous and span most of the control. The tab-bar
 * tests check two things: the current tab's focus frame surrounds its caption without touching a
 * letter, and every caption reaches 4.5:1 against its tab. Luminance and Contrast give the
 * WCAG-style ratio that all these thresholds use.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "ui/Artwork.h"
#include "ui/PaintBox.h"
#include "ui/Skin.h"
#include "ui/SkinStyle.h"

namespace velmora {
namespace {

// Relative luminance of an sRGB colour. Each channel is linearised, by a straight division up to
// 0.03928 and by the power curve above that, then weighted most for green and least for blue.
// White gives 1 and black gives 0.
double Luminance(QRgb rgb) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What focusing changed on a control, counting only pixels that stand out from what they
// were by the contrast asked of a focus indicator (3:1).
struct FocusMarks {
  int Count = 0;
  QRect Bounds;
};

// Compares the two images at the same coordinates, so the caller must pass images of equal size.
// Bounds starts as a null rect, and uniting each one-pixel rect into it grows it to enclose every
// marked pixel.
FocusMarks MarksBetween(const QImage& plain, const QImage& focused) {
  FocusMarks marks;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x)
      if (Contrast(plain.pixel(x, y), focused.pixel(x, y)) >= 3.0) {
        ++marks.Count;
        marks.Bounds |= QRect(x, y, 1, 1);
      }
  return marks;
}

// One parameter of the focus test: kind names the instance, and make builds the control as a child
// of the window it is given.
struct ControlCase {
  const char* kind;
  std::function<QWidget*(QWidget*)> make;
};

// Lets GoogleTest print a case as its kind in failure messages instead of as raw bytes.
void PrintTo(const ControlCase& control, std::ostream* out) { *out << control.kind; }

// The control between two buttons in a window of the dark theme; the keyboard moves the focus
// into it and out of it again, as Tab does.
class FocusFrameTest : public ::testing::TestWithParam<ControlCase> {
 protected:
  // Builds the widgets in the order before, control, after, so the tab chain runs through the
  // control. The after button is placed 8 pixels below the control's bottom, whatever the
  // control's height. The style is set on each child explicitly because QWidget::setStyle does not
  // pass on to existing children. Focusing before makes the first Tab land in the control.
  void SetUp() override {
    window_ = std::make_unique<QWidget>();
    window_->setPalette(DarkSkinPalette());
    before_ = new QPushButton(QStringLiteral("до"), window_.get());
    before_->setGeometry(4, 4, 60, 24);
    control_ = GetParam().make(window_.get());
    control_->move(4, 36);
    after_ = new QPushButton(QStringLiteral("после"), window_.get());
    after_->setGeometry(4, control_->geometry().bottom() + 8, 60, 24);
    window_->resize(260, after_->geometry().bottom() + 4);
    window_->setStyle(&style_);
    for (QWidget* widget : window_->findChildren<QWidget*>()) widget->setStyle(&style_);
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    before_->setFocus();
  }

  // Sends Tab to whichever widget holds the focus, as a keyboard would, rather than to a fixed
  // widget.
  static void Tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

  SkinStyle style_;
  std::unique_ptr<QWidget> window_;
  QPushButton* before_ = nullptr;
  QWidget* control_ = nullptr;
  QPushButton* after_ = nullptr;
};

// A frame that stands out from the dark ground runs around the focused control: the marks
// span it nearly whole and are many, not a text cursor's line.
TEST_P(FocusFrameTest, FocusedControlShowsAFrameThatStandsOut) {
  Tab();
  ASSERT_TRUE(control_->hasFocus());
  // The same control is grabbed focused here and unfocused after the next Tab, so the two images
  // differ only where the focus drawing changed.
  const QImage focused = control_->grab().toImage();
  Tab();
  ASSERT_TRUE(after_->hasFocus());
  const QImage plain = control_->grab().toImage();
  ASSERT_EQ(focused.size(), plain.size());

  const FocusMarks marks = MarksBetween(plain, focused);
  const QSize size = control_->size();
  // For the 77x25 button this asks for at least (77 + 25) / 2 = 51 marked pixels, spanning at
  // least 61 pixels across and 20 down. A thin text cursor cannot meet both bounds.
  EXPECT_GE(marks.Count, (size.width() + size.height()) / 2);
  EXPECT_GE(marks.Bounds.width(), size.width() * 4 / 5);
  EXPECT_GE(marks.Bounds.height(), size.height() * 4 / 5);
}

QWidget* Sized(QWidget* control, QSize size) {
  control->resize(size);
  return control;
}

// Input controls get SetInputLook and then the size given.
QWidget* Input(QWidget* control, QSize size) {
  SetInputLook(control);
  return Sized(control, size);
}

const ControlCase kControls[] = {
    {"Button",
     [](QWidget* parent) {
       return Sized(new QPushButton(QStringLiteral("Добавить"), parent), {77, 25});
     }},
    {"GlyphButton",
     [](QWidget* parent) {
       auto* button = new GlyphButton(parent);
       button->SetGlyph(MapButtonPicture(1), QStringLiteral("Карта"));
       return Sized(button, {74, 33});
     }},
    {"Combo",
     [](QWidget* parent) {
       auto* combo = new QComboBox(parent);
       combo->addItems({QStringLiteral("Воин"), QStringLiteral("Маг")});
       return Input(combo, {121, 21});
     }},
    {"LineEdit",
     [](QWidget* parent) {
       return Input(new QLineEdit(QStringLiteral("Странник"), parent), {121, 21});
     }},
    {"ReadOnlyLineEdit",
     [](QWidget* parent) {
       auto* edit = new QLineEdit(QStringLiteral("Описание"), parent);
       edit->setReadOnly(true);
       return Input(edit, {200, 21});
     }},
    {"SpinBox",
     [](QWidget* parent) {
       return Input(new QSpinBox(parent), {65, 22});
     }},
    {"Tree",
     [](QWidget* parent) {
       auto* tree = new QTreeWidget(parent);
       tree->setHeaderHidden(true);
       for (const char* name : {"Iron Blade", "Bluestin Blade"})
         new QTreeWidgetItem(tree, {QString::fromLatin1(name)});
       return Sized(tree, {186, 120});
     }},
    {"List",
     [](QWidget* parent) {
       auto* list = new QListWidget(parent);
       list->addItems({QStringLiteral("Катализатор")});
       return Sized(list, {200, 80});
     }},
    {"PaintBox",
     [](QWidget* parent) {
       // PaintBox takes its size from its constructor, and the strong focus policy lets Tab reach
       // it.
       auto* box = new PaintBox(parent, QSize(120, 90), QStringLiteral("Карта"));
       box->setFocusPolicy(Qt::StrongFocus);
       return box;
     }},
};

// The name generator makes each kind the instance's name suffix, e.g.
// DarkTheme/FocusFrameTest.FocusedControlShowsAFrameThatStandsOut/Combo.
INSTANTIATE_TEST_SUITE_P(DarkTheme, FocusFrameTest, ::testing::ValuesIn(kControls),
                         [](const auto& info) { return std::string(info.param.kind); });

// The page tabs as the main window has them, in the dark theme, after a button.
class TabFocusTest : public ::testing::Test {
 protected:
  // Three tabs give the bar one current tab and two inactive ones. Focusing before lets a single
  // Tab move the focus onto the bar.
  void SetUp() override {
    window_.setPalette(DarkSkinPalette());
    window_.setFont(QFont("Tahoma", 8));  // the main window's
    before_ = new QPushButton(QStringLiteral("до"), &window_);
    before_->setGeometry(4, 4, 60, 24);
    tabs_ = new QTabWidget(&window_);
    for (const char* caption : {"Персонаж", "Экипировка", "Квесты"})
      tabs_->addTab(new QWidget, QString::fromUtf8(caption));
    tabs_->setGeometry(4, 36, 400, 120);
    window_.resize(410, 160);
    for (QWidget* widget : window_.findChildren<QWidget*>()) widget->setStyle(&style_);
    window_.setStyle(&style_);
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    before_->setFocus();
  }
  QTabBar* Bar() { return tabs_->tabBar(); }

  SkinStyle style_;
  QWidget window_;
  QPushButton* before_ = nullptr;
  QTabWidget* tabs_ = nullptr;
};

// The focus frame of the current tab runs around its caption, clear of every letter.
TEST_F(TabFocusTest, TheFocusFrameOfATabKeepsClearOfItsCaption) {
  // Tab moves the focus from before onto the tab bar, and Shift+Tab below moves it back out, so
  // the bar can be grabbed again unfocused.
  QTest::keyClick(before_, Qt::Key_Tab);
  ASSERT_TRUE(Bar()->hasFocus());
  const QImage focused = Bar()->grab().toImage();
  QTest::keyClick(Bar(), Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_FALSE(Bar()->hasFocus());
  const QImage plain = Bar()->grab().toImage();
  const QRect tab = Bar()->tabRect(0);
  // The ground is sampled three pixels in from the tab's left edge at mid height, a point taken to
  // lie before the caption starts.
  const QRgb ground = plain.pixel(tab.left() + 3, tab.center().y());
  // Inside the tab's edges (left, top, right, and the gap to the next tab).
  QRect letters;
  // Letter pixels are those at least 1.5:1 from the ground. The search is inset by 2 at the top
  // and 3 at the sides, so tab edges are not counted.
  for (int y = tab.top() + 2; y < tab.bottom(); ++y)
    for (int x = tab.left() + 3; x < tab.right() - 3; ++x)
      if (Contrast(plain.pixel(x, y), ground) >= 1.5) letters |= QRect(x, y, 1, 1);
  ASSERT_FALSE(letters.isEmpty());
  // Both images are cut to the tab, so the marks' bounds are in tab coordinates; they are moved
  // back into bar coordinates on the next line.
  const FocusMarks marks = MarksBetween(plain.copy(tab), focused.copy(tab));
  ASSERT_GT(marks.Count, 0) << "no focus frame on the tab";
  const QRect frame = marks.Bounds.translated(tab.topLeft());
  // The frame must enclose the caption with at least one pixel to spare on every side.
  EXPECT_TRUE(frame.contains(letters.adjusted(-1, -1, 1, 1)))
      << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
      << frame.height() << "; letters " << letters.x() << "," << letters.y() << " "
      << letters.width() << "x" << letters.height();
  // No caption pixel may change by 3:1 or more between the two images, so the frame never paints
  // over a letter.
  for (int y = letters.top(); y <= letters.bottom(); ++y)
    for (int x = letters.left(); x <= letters.right(); ++x)
      ASSERT_LT(Contrast(plain.pixel(x, y), focused.pixel(x, y)), 3.0)
          << "the frame crosses the caption at " << x << "," << y;
}

// Each caption stands out from its tab by at least 4.5:1, the inactive ones too.
TEST_F(TabFocusTest, EveryTabCaptionReachesTheContrastOfText) {
  const QImage bar = Bar()->grab().toImage();
  for (int index = 0; index < Bar()->count(); ++index) {
    const QRect tab = Bar()->tabRect(index);
    const QRgb ground = bar.pixel(tab.left() + 3, tab.center().y());
    // best starts at 1, the ratio of a colour with itself. It keeps the strongest contrast found
    // inside the tab's inset, which is taken as the caption's contrast.
    double best = 1;
    for (int y = tab.top() + 1; y < tab.bottom(); ++y)
      for (int x = tab.left() + 2; x < tab.right() - 2; ++x)
        best = std::max(best, Contrast(bar.pixel(x, y), ground));
    EXPECT_GE(best, 4.5) << Bar()->tabText(index).toStdString();
  }
}

}  // namespace
}  // namespace velmora
