#include "ui/PictureList.h"

#include <QPainter>

namespace velmora {

namespace {

// Cyan pixels get alpha 0 and keep their colour, so one image serves both drawing styles.
QImage KeyedPicture(const QImage& picture) {
  QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < keyed.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    for (int x = 0; x < keyed.width(); ++x)
      line[x] = (line[x] | 0xFF000000u) == kTransparentColour ? (kTransparentColour & 0x00FFFFFFu)
                                                              : (line[x] | 0xFF000000u);
  }
  return keyed;
}

}  // namespace

QImage MaskedPicture(const QImage& picture) {
  return KeyedPicture(picture).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage ComposeCell(const QImage& picture, QSize cell) {
  QImage composed(cell, QImage::Format_RGB32);
  composed.fill(Qt::black);
  QPainter painter(&composed);
  painter.drawImage(
      QPoint((cell.width() - picture.width()) / 2, (cell.height() - picture.height()) / 2),
      picture);
  return composed;
}

bool PictureList::Add(const QImage& picture) {
  if (picture.isNull() || picture.width() < cell_.width() || picture.height() < cell_.height())
    return false;
  const QImage cell = picture.size() == cell_ ? picture : picture.copy(QRect(QPoint(0, 0), cell_));
  entries_.push_back(KeyedPicture(cell));
  return true;
}

QImage PictureList::Picture(int index) const {
  if (index < 0 || index >= Count()) return QImage();
  // Dropping the alpha channel restores the cyan of the transparent pixels.
  return entries_[index].convertToFormat(QImage::Format_RGB32);
}

QImage PictureList::Masked(int index) const {
  return index >= 0 && index < Count() ? entries_[index] : QImage();
}

void PictureList::Draw(QPainter& painter, QPoint topLeft, int index, bool transparent) const {
  if (index < 0 || index >= Count()) return;
  if (transparent)
    painter.drawImage(topLeft, entries_[index]);
  else
    painter.drawImage(topLeft, Picture(index));
}

}  // namespace velmora
