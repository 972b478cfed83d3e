#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

namespace velmora {

// A fixed-size drawing surface whose picture persists until drawn over.
class PaintBox : public QWidget {
  Q_OBJECT
 public:
  PaintBox(QWidget* parent, QSize size, const QString& accessibleName);

  QImage& Canvas() { return canvas_; }
  const QImage& Canvas() const { return canvas_; }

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
  QImage canvas_;
};

}  // namespace velmora
