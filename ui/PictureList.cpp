/*
 * Stores fixed-size pictures as cells of three bytes per pixel, in blue, green, red order, whose
 * memory comes from a shared CellArena. Each cell's QImage wraps arena memory directly and holds a
 * reference to the arena through its cleanup function. Add copies the top-left cell-sized part of
 * a picture and flags the cell when any pixel has the keyed colour. AddCell appends cells decoded
 * elsewhere. Draw and Masked make keyed pixels transparent only when asked, and only for flagged
 * cells.
 */
#include "ui/PictureList.h"

#include <QPainter>
#include <cstring>

namespace velmora {

namespace {

// Scan lines of a cell start on 4-byte boundaries, as QImage expects.
qsizetype CellStride(QSize cell) { return (qsizetype{cell.width()} * 3 + 3) / 4 * 4; }

// A cell 5 pixels wide has a stride of (15 + 3) / 4 * 4 = 16 bytes, so 3 lines take 48 bytes.
std::size_t BytesOfCell(QSize cell) {
  return static_cast<std::size_t>(CellStride(cell)) * static_cast<std::size_t>(cell.height());
}

// The keyed colour is blue and green at full strength with red at zero.
bool IsCyan(const uchar* bgr) { return bgr[0] == 0xFF && bgr[1] == 0xFF && bgr[2] == 0x00; }

}  // namespace

bool HasTransparentPixel(const uchar* bgrRow, int width) {
  for (int x = 0; x < width; ++x, bgrRow += 3)
    if (IsCyan(bgrRow)) return true;
  return false;
}

// Converted to ARGB32 so that KeyedPixel can rewrite each pixel, then premultiplied for drawing.
QImage MaskedPicture(const QImage& picture) {
  QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < keyed.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    for (int x = 0; x < keyed.width(); ++x) line[x] = KeyedPixel(line[x]);
  }
  return keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage ComposeCell(const QImage& picture, QSize cell) {
  // Centres the picture on black using integer halves. A 30-wide picture in a 32-wide cell sits at
  // x = 1. A 40-wide one sits at x = -4, so it loses 4 columns on each side.
  QImage composed(cell, QImage::Format_RGB32);
  composed.fill(Qt::black);
  QPainter painter(&composed);
  painter.drawImage(
      QPoint((cell.width() - picture.width()) / 2, (cell.height() - picture.height()) / 2),
      picture);
  return composed;
}

QImage MaskedCell(const PictureCell& cell) {
  const QImage& image = cell.image;
  if (image.isNull()) return QImage();
  QImage keyed(image.size(), QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    const uchar* in = image.constScanLine(y);
    auto* out = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    for (int x = 0; x < image.width(); ++x, in += 3)
      out[x] = IsCyan(in) ? (kTransparentColour & 0x00FFFFFFu) : qRgb(in[2], in[1], in[0]);
  }
  return keyed;
}

void DrawPictureCell(QPainter& painter, QPoint topLeft, const PictureCell& cell, bool transparent) {
  if (cell.image.isNull()) return;
  // Only a flagged cell is copied through MaskedCell; any other cell is drawn straight from its
  // memory.
  if (transparent && cell.transparent)
    painter.drawImage(topLeft, MaskedCell(cell));
  else
    painter.drawImage(topLeft, cell.image);
}

PictureList::PictureList(QSize cell, std::shared_ptr<CellArena> arena)
    : cell_(cell), arena_(arena ? std::move(arena) : std::make_shared<CellArena>()) {}

bool PictureList::Add(const QImage& picture) {
  // Smaller pictures are refused; larger ones are cut to their top-left cell.
  if (picture.isNull() || picture.width() < cell_.width() || picture.height() < cell_.height())
    return false;
  const QImage source =
      picture.copy(QRect(QPoint(0, 0), cell_)).convertToFormat(PictureCell::kFormat);
  PictureCell cell = NewCell();
  for (int y = 0; y < cell_.height(); ++y) {
    // Only 3 * width bytes are copied per line, so the padding at the end of each line is never
    // written.
    std::memcpy(cell.image.scanLine(y), source.constScanLine(y), std::size_t{3} * cell_.width());
    cell.transparent =
        cell.transparent || HasTransparentPixel(source.constScanLine(y), cell_.width());
  }
  return AddCell(cell);
}

std::size_t PictureList::CellBytes() const { return BytesOfCell(cell_); }

PictureCell PictureList::NewCell() {
  unsigned char* memory = arena_->Allocate(BytesOfCell(cell_));
  // Each image keeps the arena alive, even one that outlives its list.
  auto* owner = new std::shared_ptr<CellArena>(arena_);
  // The image does not own its memory. When the last copy of the image goes, the cleanup function
  // deletes the heap shared_ptr, which drops that image's hold on the arena.
  return {QImage(
              memory, cell_.width(), cell_.height(), CellStride(cell_), PictureCell::kFormat,
              [](void* info) { delete static_cast<std::shared_ptr<CellArena>*>(info); }, owner),
          false};
}

void PictureList::DropCell(PictureCell& cell) {
  // Memory still shown by another copy of the image is never reused.
  const bool sole = cell.image.isDetached() && cell.image.size() == cell_ &&
                    cell.image.format() == PictureCell::kFormat;
  auto* memory = const_cast<unsigned char*>(cell.image.constBits());
  // The pointer is taken before the cell is reset, because resetting releases the image.
  cell = PictureCell();
  if (sole) arena_->Release(memory, BytesOfCell(cell_));
}

bool PictureList::AddCell(const PictureCell& cell) {
  // Only cells of this list's size and format are accepted; the cell is stored as it is, without
  // copying pixels.
  if (cell.image.size() != cell_ || cell.image.format() != PictureCell::kFormat) return false;
  entries_.push_back(cell);
  return true;
}

QImage PictureList::Picture(int index) const {
  if (index < 0 || index >= Count()) return QImage();
  // The conversion gives a new RGB32 image, so callers never write into arena memory.
  return entries_[index].image.convertToFormat(QImage::Format_RGB32);
}

QImage PictureList::Masked(int index) const {
  return index >= 0 && index < Count() ? MaskedCell(entries_[index]) : QImage();
}

// The returned cell shares its image with the stored entry.
PictureCell PictureList::Cell(int index) const {
  return index >= 0 && index < Count() ? entries_[index] : PictureCell();
}

void PictureList::Draw(QPainter& painter, QPoint topLeft, int index, bool transparent) const {
  if (index >= 0 && index < Count())
    DrawPictureCell(painter, topLeft, entries_[index], transparent);
}

}  // namespace velmora
