#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

namespace velmora {

// A fixed-size drawing surface whose picture persists until drawn over. The picture's memory
// is taken when something is first drawn: until then the surface is its fill colour. A surface
// that takes the focus (one with a picture menu) shows a frame while it has it.
class PaintBox : public QWidget {
  Q_OBJECT
 public:
  PaintBox(QWidget* parent, QSize size, const QString& accessibleName);

  QImage& Canvas();
  const QImage& Canvas() const;

  // The canvas settings the drawing code reads: pen/font colour, brush and font.
  QColor penColour = Qt::white;
  QColor fontColour = Qt::white;
  QColor brushColour = Qt::black;
  QFont canvasFont;

  // Fills the whole canvas with the brush colour and repaints.
  void Clear();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSize size_;
  QColor fill_ = Qt::black;  // the whole surface's colour while it has no picture
  mutable QImage canvas_;
};

}  // namespace velmora
