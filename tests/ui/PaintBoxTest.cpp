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

// A surface on a screen of the ratio the test sets, as on a monitor at 150 % or 200 %.
class ScaledBox : public PaintBox {
 public:
  ScaledBox(QSize size, qreal ratio) : PaintBox(nullptr, size, QStringLiteral("Карта")) {
    Ratio = ratio;
  }
  qreal Ratio = 1;

 protected:
  qreal PixelRatio() const override { return Ratio; }
};

// At 150 % the canvas has the screen's pixels: a painter takes the surface's coordinates and
// fills the screen pixels they cover, and what is copied or saved keeps the surface's size.
// Moved to a 200 % screen, the picture is scaled and drawing goes on crisp there.
TEST(PaintBox, TheCanvasHasTheScreensPixelsAndThePictureTheSurfacesSize) {
  ScaledBox box(QSize(40, 20), 1.5);
  box.brushColour = Qt::red;
  box.Clear();
  {
    QPainter painter(&box.Canvas());
    painter.fillRect(10, 4, 10, 2, Qt::blue);
  }
  const QImage& canvas = box.Canvas();
  EXPECT_EQ(canvas.size(), QSize(60, 30));
  EXPECT_EQ(canvas.devicePixelRatio(), 1.5);
  struct Pixel {
    int x, y;
    QRgb colour;
  };
  const QRgb red = QColor(Qt::red).rgb(), blue = QColor(Qt::blue).rgb();
  for (const Pixel p : {Pixel{14, 6, red}, Pixel{15, 6, blue}, Pixel{29, 8, blue},
                        Pixel{30, 8, red}, Pixel{15, 9, red}, Pixel{59, 29, red}})
    EXPECT_EQ(canvas.pixel(p.x, p.y), p.colour) << p.x << "," << p.y;

  const QImage picture = box.Picture();
  EXPECT_EQ(picture.size(), QSize(40, 20));
  EXPECT_EQ(picture.devicePixelRatio(), 1.0);
  EXPECT_EQ(picture.pixel(15, 4), blue);
  EXPECT_EQ(picture.pixel(5, 15), red);

  box.Ratio = 2;
  EXPECT_EQ(box.Canvas().size(), QSize(80, 40));
  EXPECT_EQ(box.Canvas().devicePixelRatio(), 2.0);
  EXPECT_EQ(box.Canvas().pixel(31, 9), blue);
  EXPECT_EQ(box.BlankCanvas().size(), QSize(80, 40));
  EXPECT_EQ(box.Picture().size(), QSize(40, 20));
}

}  // namespace
}  // namespace velmora
