#include "ui/PaintBox.h"

#include <QPainter>
#include <utility>

namespace velmora {

PaintBox::PaintBox(QWidget* parent, QSize size, const QString& accessibleName)
    : QWidget(parent), size_(size) {
  setFixedSize(size);
  setAccessibleName(accessibleName);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

const QImage& PaintBox::Canvas() const {
  if (canvas_.isNull()) {
    canvas_ = QImage(size_, QImage::Format_RGB32);
    canvas_.fill(fill_);
  }
  return canvas_;
}

QImage& PaintBox::Canvas() {
  std::as_const(*this).Canvas();
  return canvas_;
}

void PaintBox::Clear() {
  if (canvas_.isNull())
    fill_ = brushColour;
  else
    canvas_.fill(brushColour);
  update();
}

void PaintBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (canvas_.isNull())
    painter.fillRect(rect(), fill_);
  else
    painter.drawImage(0, 0, canvas_);
}

}  // namespace velmora
