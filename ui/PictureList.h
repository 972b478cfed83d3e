#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <cstddef>
#include <memory>
#include <vector>

#include "ui/CellArena.h"

class QPainter;

namespace velmora {

// The colour that reads as transparent in every loaded picture.
inline constexpr QRgb kTransparentColour = 0xFF00FFFF;

// A pixel keyed for drawing: cyan gets alpha 0 and keeps its colour, so one image serves both
// drawing styles; every other pixel is opaque.
inline QRgb KeyedPixel(QRgb pixel) {
  const QRgb opaque = pixel | 0xFF000000u;
  return opaque == kTransparentColour ? (kTransparentColour & 0x00FFFFFFu) : opaque;
}

// Copy of a picture in which cyan pixels are transparent and every other pixel opaque.
QImage MaskedPicture(const QImage& picture);

// Puts a picture unscaled onto a black cell of the given size, its top-left corner at
// ((W - w) / 2, (H - h) / 2): smaller pictures are centred, larger ones cropped.
QImage ComposeCell(const QImage& picture, QSize cell);

// One picture as the lists keep it: 24-bit, in the bitmap files' own byte order (blue, green,
// red), so a decoded row is a plain copy; `transparent` says whether any pixel is cyan, so
// that only such pictures are keyed when drawn.
struct PictureCell {
  static constexpr QImage::Format kFormat = QImage::Format_BGR888;
  QImage image;
  bool transparent = false;
};

// Whether any pixel of a 24-bit picture row is cyan.
bool HasTransparentPixel(const uchar* bgrRow, int width);

// Where decoded cells come from: a picture list, or the maps.
class CellSource {
 public:
  // A new cell (PictureCell::kFormat, the source's cell size, contents undefined) in the
  // source's memory, to be filled and then added without a copy.
  virtual PictureCell NewCell() = 0;
  // Gives back a cell from NewCell that will not be added.
  virtual void DropCell(PictureCell& cell) = 0;
  // The bytes of one cell.
  virtual std::size_t CellBytes() const = 0;

 protected:
  ~CellSource() = default;
};

// A list of pictures of one cell size, each with its transparency, addressed by position in
// the order they were added. Several entries may show one cell: a picture file that several
// rows name is decoded and kept once.
class PictureList final : public CellSource {
 public:
  // Lists may share one arena for their cells (the program's lists do).
  explicit PictureList(QSize cell, std::shared_ptr<CellArena> arena = nullptr);

  QSize CellSize() const { return cell_; }
  int Count() const { return static_cast<int>(entries_.size()); }

  // Appends a picture of at least the cell size; a larger one gives its top-left cell.
  // Returns false, adding nothing, for a picture smaller than the cell.
  bool Add(const QImage& picture);
  PictureCell NewCell() override;
  void DropCell(PictureCell& cell) override;
  std::size_t CellBytes() const override;
  // Appends an entry showing `cell`, which must have the list's cell size and format (a cell
  // from NewCell, of this list or another of the same size, is shared, not copied); returns
  // false, adding nothing, for anything else.
  bool AddCell(const PictureCell& cell);

  // The entry as loaded, and with its cyan pixels transparent (ARGB32). An index outside the
  // list yields a null image.
  QImage Picture(int index) const;
  QImage Masked(int index) const;
  // The entry's cell itself; an empty cell for an index outside the list.
  PictureCell Cell(int index) const;

  // Draws an entry with its mask (transparent) or as it is; an index outside the list
  // draws nothing.
  void Draw(QPainter& painter, QPoint topLeft, int index, bool transparent = true) const;

 private:
  QSize cell_;
  std::shared_ptr<CellArena> arena_;
  std::vector<PictureCell> entries_;
};

// Draws a cell with its cyan pixels transparent, or as it is.
void DrawPictureCell(QPainter& painter, QPoint topLeft, const PictureCell& cell, bool transparent);
// A cell's picture with cyan pixels transparent (ARGB32); null for an empty cell.
QImage MaskedCell(const PictureCell& cell);

}  // namespace velmora
