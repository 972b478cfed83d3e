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
  // A surface that takes the focus shows it over the picture, never in it: black under white
  // dots reads on any picture.
  if (hasFocus()) {
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRect(frame);
  }
}

}  // namespace velmora
