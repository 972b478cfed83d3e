#include "ui/MapPictures.h"

namespace velmora {

const PictureList* MapPictures::Slot(int number) const {
  return number >= 1 && number <= kMapCount ? &maps_[number - 1] : nullptr;
}

bool MapPictures::Set(int number, const QImage& picture) {
  if (number < 1 || number > kMapCount) return false;
  PictureList fresh(kMapSize);
  if (!fresh.Add(picture)) return false;
  maps_[number - 1] = std::move(fresh);
  return true;
}

bool MapPictures::Has(int number) const {
  const PictureList* slot = Slot(number);
  return slot && slot->Count() > 0;
}

QImage MapPictures::Map(int number) const {
  return Has(number) ? Slot(number)->Picture(0) : QImage();
}

int MapPictures::Count() const {
  int count = 0;
  for (int number = 1; number <= kMapCount; ++number) count += Has(number) ? 1 : 0;
  return count;
}

void MapPictures::Draw(QPainter& painter, QPoint topLeft, int number) const {
  if (Has(number)) Slot(number)->Draw(painter, topLeft, 0);
}

}  // namespace velmora
