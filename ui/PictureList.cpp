#include "ui/PictureList.h"

#include <QPainter>
#include <cstring>

namespace velmora {

namespace {

QImage KeyedPicture(const QImage& picture) {
  QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < keyed.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    for (int x = 0; x < keyed.width(); ++x) line[x] = KeyedPixel(line[x]);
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
  return AddKeyed(KeyedPicture(cell));
}

PictureList::PictureList(QSize cell, std::shared_ptr<CellArena> arena)
    : cell_(cell),
      arena_(arena ? std::move(arena)
                   : std::make_shared<CellArena>(static_cast<std::size_t>(cell.width()) *
                                                 cell.height() * sizeof(QRgb))) {}

QImage PictureList::NewCell() {
  if (spare_ == nullptr) spare_ = arena_->Allocate();
  // Each image keeps the arena alive, even one that outlives its list.
  auto* owner = new std::shared_ptr<CellArena>(arena_);
  return QImage(
      spare_, cell_.width(), cell_.height(), cell_.width() * qsizetype{sizeof(QRgb)},
      QImage::Format_ARGB32,
      [](void* info) { delete static_cast<std::shared_ptr<CellArena>*>(info); }, owner);
}

bool PictureList::AddKeyed(const QImage& keyed) {
  if (keyed.size() != cell_ || keyed.format() != QImage::Format_ARGB32) return false;
  if (spare_ == nullptr || keyed.constBits() != spare_) {
    QImage cell = NewCell();
    for (int y = 0; y < cell_.height(); ++y)
      std::memcpy(cell.scanLine(y), keyed.constScanLine(y), sizeof(QRgb) * cell_.width());
    entries_.push_back(cell);
  } else {
    entries_.push_back(keyed);
  }
  spare_ = nullptr;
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
