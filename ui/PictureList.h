#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <memory>
#include <vector>

#include "ui/CellArena.h"

class QPainter;

namespace velmora {

// The colour that reads as transparent in every loaded picture.
inline constexpr QRgb kTransparentColour = 0xFF00FFFF;

// A pixel as the lists keep it: cyan gets alpha 0 and keeps its colour, so one image serves
// both drawing styles; every other pixel is opaque.
inline QRgb KeyedPixel(QRgb pixel) {
  const QRgb opaque = pixel | 0xFF000000u;
  return opaque == kTransparentColour ? (kTransparentColour & 0x00FFFFFFu) : opaque;
}

// Copy of a picture in which cyan pixels are transparent and every other pixel opaque.
QImage MaskedPicture(const QImage& picture);

// Puts a picture unscaled onto a black cell of the given size, its top-left corner at
// ((W - w) / 2, (H - h) / 2): smaller pictures are centred, larger ones cropped.
QImage ComposeCell(const QImage& picture, QSize cell);

// A list of pictures of one cell size, each with its transparency mask, addressed by
// position in the order they were added.
class PictureList {
 public:
  // Lists may share one arena for their cells (the eight maps do).
  explicit PictureList(QSize cell, std::shared_ptr<CellArena> arena = nullptr);

  QSize CellSize() const { return cell_; }
  int Count() const { return static_cast<int>(entries_.size()); }

  // Appends a picture of at least the cell size; a larger one gives its top-left cell.
  // Returns false, adding nothing, for a picture smaller than the cell.
  bool Add(const QImage& picture);
  // Appends a cell already keyed (ARGB32 of exactly the cell size, see KeyedPixel);
  // returns false, adding nothing, for anything else.
  bool AddKeyed(const QImage& keyed);
  // A cell (ARGB32, the cell size, contents undefined) in the list's own memory, to be
  // filled and then added with AddKeyed without a copy. Until an entry is added, every
  // call gives the same memory.
  QImage NewCell();

  // The entry as loaded, and with its cyan pixels transparent. An index outside the
  // list yields a null image.
  QImage Picture(int index) const;
  QImage Masked(int index) const;

  // Draws an entry with its mask (transparent) or as it is; an index outside the list
  // draws nothing.
  void Draw(QPainter& painter, QPoint topLeft, int index, bool transparent = true) const;

 private:
  QSize cell_;
  std::shared_ptr<CellArena> arena_;
  unsigned char* spare_ = nullptr;  // memory of the cell NewCell hands out
  std::vector<QImage> entries_;     // ARGB32: cyan pixels have alpha 0
};

}  // namespace velmora
