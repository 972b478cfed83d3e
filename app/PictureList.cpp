/*
 * Keeps cell-sized pictures, each stored twice: an opaque RGB32 copy, and a premultiplied copy in
 * which pixels of kTransparentColour become fully transparent. Add crops from the top-left and
 * rejects null or undersized pictures. Out-of-range indexes give null images or draw nothing.
 */
#include "app/PictureList.h"

#include <QPainter>

namespace velmora {

QImage MaskedPicture(const QImage& picture) {
  QImage masked = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < masked.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
    // The alpha byte is forced to FF before comparing, so only the colour decides.
    for (int x = 0; x < masked.width(); ++x)
      if ((line[x] | 0xFF000000u) == kTransparentColour) line[x] = 0;
  }
  return masked.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage ComposeCell(const QImage& picture, QSize cell) {
  QImage composed(cell, QImage::Format_RGB32);
  composed.fill(Qt::black);
  QPainter painter(&composed);
  // A picture larger than the cell is clipped evenly: 40 wide in a 32 cell starts at -4.
  painter.drawImage(QPoint((cell.width() - picture.width()) / 2,
                           (cell.height() - picture.height()) / 2),
                    picture);
  return composed;
}

bool PictureList::Add(const QImage& picture) {
  if (picture.isNull() || picture.width() < cell_.width() || picture.height() < cell_.height())
    return false;
  Entry entry;
  entry.picture = picture.copy(QRect(QPoint(0, 0), cell_)).convertToFormat(QImage::Format_RGB32);
  entry.masked = MaskedPicture(entry.picture);
  entries_.push_back(std::move(entry));
  return true;
}

QImage PictureList::Picture(int index) const {
  return index >= 0 && index < Count() ? entries_[index].picture : QImage();
}

QImage PictureList::Masked(int index) const {
  return index >= 0 && index < Count() ? entries_[index].masked : QImage();
}

void PictureList::Draw(QPainter& painter, QPoint topLeft, int index, bool transparent) const {
  if (index < 0 || index >= Count()) return;
  const Entry& entry = entries_[index];
  painter.drawImage(topLeft, transparent ? entry.masked : entry.picture);
}

}  // namespace velmora
