#include <gtest/gtest.h>

#include <QPainter>

#include "ui/PaintBox.h"

namespace velmora {
namespace {

// A surface shows its fill colour before anything is drawn, and drawing starts from it.
TEST(PaintBox, ShowsItsFillColourUntilDrawnAndDrawingStartsFromIt) {
  PaintBox box(nullptr, QSize(20, 10), QStringLiteral("Поверхность"));
  EXPECT_EQ(box.grab().toImage().pixel(19, 9), qRgb(0, 0, 0));
  box.brushColour = Qt::red;
  box.Clear();
  EXPECT_EQ(box.grab().toImage().pixel(0, 0), QColor(Qt::red).rgb());
  {
    QPainter painter(&box.Canvas());
    painter.fillRect(0, 0, 5, 5, Qt::blue);
  }
  const QImage shown = box.grab().toImage();
  EXPECT_EQ(shown.pixel(4, 4), QColor(Qt::blue).rgb());
  EXPECT_EQ(shown.pixel(5, 5), QColor(Qt::red).rgb());
  box.brushColour = Qt::green;
  box.Clear();
  EXPECT_EQ(box.Canvas().pixel(4, 4), QColor(Qt::green).rgb());
  EXPECT_EQ(box.Canvas().size(), QSize(20, 10));
}

}  // namespace
}  // namespace velmora
