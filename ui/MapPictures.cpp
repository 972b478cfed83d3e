#include "ui/MapPictures.h"

#include <QPainter>

namespace velmora {

bool MapPictures::Set(int number, const QImage& picture) {
  if (number < 1 || number > kMapCount || !store_.Add(picture)) return false;
  maps_[number - 1] = store_.Masked(store_.Count() - 1);
  return true;
}

bool MapPictures::SetKeyed(int number, const QImage& keyed) {
  if (number < 1 || number > kMapCount || !store_.AddKeyed(keyed)) return false;
  maps_[number - 1] = store_.Masked(store_.Count() - 1);
  return true;
}

bool MapPictures::Has(int number) const {
  return number >= 1 && number <= kMapCount && !maps_[number - 1].isNull();
}

// Dropping the alpha channel restores the cyan of the transparent pixels.
QImage MapPictures::Map(int number) const {
  return Has(number) ? maps_[number - 1].convertToFormat(QImage::Format_RGB32) : QImage();
}

int MapPictures::Count() const {
  int count = 0;
  for (int number = 1; number <= kMapCount; ++number) count += Has(number) ? 1 : 0;
  return count;
}

void MapPictures::Draw(QPainter& painter, QPoint topLeft, int number) const {
  if (Has(number)) painter.drawImage(topLeft, maps_[number - 1]);
}

}  // namespace velmora
