#include "ui/PaintBox.h"

#include <QPainter>

namespace velmora {

PaintBox::PaintBox(QWidget* parent, QSize size, const QString& accessibleName)
    : QWidget(parent), canvas_(size, QImage::Format_RGB32) {
  setFixedSize(size);
  setAccessibleName(accessibleName);
  setAttribute(Qt::WA_OpaquePaintEvent);
  canvas_.fill(Qt::black);
}

void PaintBox::Clear() {
  canvas_.fill(brushColour);
  update();
}

void PaintBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, canvas_);
}

}  // namespace velmora
