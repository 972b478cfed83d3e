/*
 * Keeps the eight map pictures in one PictureList store and records, for each number n, the cell
 * that map n shows in slot n-1. A slot stays empty until Set or SetCell succeeds for its number.
 */
#include "ui/MapPictures.h"

#include <QPainter>

namespace velmora {

bool MapPictures::Set(int number, const QImage& picture) {
  if (number < 1 || number > kMapCount || !store_.Add(picture)) return false;
  // Add appends the new cell last, so the cell it just made is at Count() - 1.
  maps_[number - 1] = store_.Cell(store_.Count() - 1);
  return true;
}

bool MapPictures::SetCell(int number, const PictureCell& cell) {
  // The decoded cell is appended to the store too, so the store holds every cell a map shows.
  if (number < 1 || number > kMapCount || !store_.AddCell(cell)) return false;
  maps_[number - 1] = cell;
  return true;
}

bool MapPictures::Has(int number) const {
  return number >= 1 && number <= kMapCount && !maps_[number - 1].image.isNull();
}

QImage MapPictures::Map(int number) const {
  return Has(number) ? maps_[number - 1].image.convertToFormat(QImage::Format_RGB32) : QImage();
}

int MapPictures::Count() const {
  int count = 0;
  // Counts slots, not store entries: setting one number twice adds two entries but still counts
  // once.
  for (int number = 1; number <= kMapCount; ++number) count += Has(number) ? 1 : 0;
  return count;
}

void MapPictures::Draw(QPainter& painter, QPoint topLeft, int number) const {
  if (Has(number)) DrawPictureCell(painter, topLeft, maps_[number - 1], true);
}

}  // namespace velmora
