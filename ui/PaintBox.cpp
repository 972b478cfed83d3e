/*
 * Backs a fixed-size widget with a canvas image made only when first asked for. Until then,
 * painting just fills the widget with the fill colour. The const Canvas creates the canvas at the
 * screen's pixel ratio, or rescales it when the ratio has changed; the non-const Canvas reuses
 * that path. Picture gives the canvas back at the widget's own size.
 */
#include "ui/PaintBox.h"

#include <QPainter>
#include <utility>

namespace velmora {

PaintBox::PaintBox(QWidget* parent, QSize size, const QString& accessibleName)
    : QWidget(parent), size_(size) {
  setFixedSize(size);
  setAccessibleName(accessibleName);
  // paintEvent covers every pixel, either by the fill or by the canvas, so Qt need not clear the
  // background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

qreal PaintBox::PixelRatio() const { return devicePixelRatioF(); }

QImage PaintBox::BlankCanvas() const {
  const qreal ratio = PixelRatio();
  // A 100x80 surface at ratio 1.5 gives a 150x120 canvas.
  QImage blank(size_ * ratio, QImage::Format_RGB32);
  blank.setDevicePixelRatio(ratio);
  blank.fill(fill_);
  return blank;
}

const QImage& PaintBox::Canvas() const {
  if (canvas_.isNull()) {
    canvas_ = BlankCanvas();
  } else if (const qreal ratio = PixelRatio(); canvas_.devicePixelRatio() != ratio) {
    // The earlier drawing is resampled to the new ratio, so it keeps its layout but passes through
    // a smooth scaling.
    canvas_ = canvas_.scaled(size_ * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    canvas_.setDevicePixelRatio(ratio);
  }
  return canvas_;
}

QImage PaintBox::Picture() const {
  const QImage& canvas = Canvas();
  // At ratio 1 the canvas already has the surface's size and is returned without scaling.
  if (canvas.size() == size_) {
    QImage picture = canvas;
    picture.setDevicePixelRatio(1);
    return picture;
  }
  QImage picture = canvas.scaled(size_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  picture.setDevicePixelRatio(1);
  return picture;
}

QImage& PaintBox::Canvas() {
  // Runs the const path to create or rescale the canvas, then hands out the mutable canvas.
  std::as_const(*this).Canvas();
  return canvas_;
}

void PaintBox::Clear() {
  // Without a canvas, only the fill colour changes, so clearing takes no picture memory.
  if (canvas_.isNull())
    fill_ = brushColour;
  else
    canvas_.fill(brushColour);
  update();
}

void PaintBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Drawing into rect() maps the canvas's screen pixels back onto the widget's logical area.
  if (canvas_.isNull())
    painter.fillRect(rect(), fill_);
  else
    painter.drawImage(rect(), Canvas());
  // A surface that takes the focus shows it over the picture, never in it: black under white
  // dots reads on any picture.
  if (hasFocus()) {
    // Shrinking the rectangle by one keeps the 1-pixel frame inside the widget.
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRect(frame);
  }
}

}  // namespace velmora
