#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

namespace velmora {

// A fixed-size drawing surface whose picture persists until drawn over. The picture's memory
// is taken when something is first drawn: until then the surface is its fill colour. A surface
// that takes the focus (one with a picture menu) shows a frame while it has it.
//
// The canvas has the screen's pixels, not the surface's: at 150 % a 100-pixel surface has a
// canvas of 150 pixels with that device pixel ratio, so a painter on it takes the surface's
// coordinates and draws text and lines crisp. Moved to a screen of another scale, the picture
// is scaled to it and what is drawn next is crisp again.
class PaintBox : public QWidget {
  Q_OBJECT
 public:
  PaintBox(QWidget* parent, QSize size, const QString& accessibleName);

  QImage& Canvas();
  const QImage& Canvas() const;
  // A blank picture made as the canvas is (its pixels and ratio), in the fill colour.
  QImage BlankCanvas() const;
  // The picture at the surface's own size, the same on every screen: what is copied and saved.
  QImage Picture() const;

  // The canvas settings the drawing code reads: pen/font colour, brush and font.
  QColor penColour = Qt::white;
  QColor fontColour = Qt::white;
  QColor brushColour = Qt::black;
  QFont canvasFont;

  // Fills the whole canvas with the brush colour and repaints.
  void Clear();

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The screen's pixels per surface pixel.
  virtual qreal PixelRatio() const;

 private:
  QSize size_;
  QColor fill_ = Qt::black;  // the whole surface's colour while it has no picture
  mutable QImage canvas_;
};

}  // namespace velmora
