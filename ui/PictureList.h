#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <vector>

class QPainter;

namespace velmora {

// The colour that reads as transparent in every loaded picture.
inline constexpr QRgb kTransparentColour = 0xFF00FFFF;

// Copy of a picture in which cyan pixels are transparent and every other pixel opaque.
QImage MaskedPicture(const QImage& picture);

// Puts a picture unscaled onto a black cell of the given size, its top-left corner at
// ((W - w) / 2, (H - h) / 2): smaller pictures are centred, larger ones cropped.
QImage ComposeCell(const QImage& picture, QSize cell);

// A list of pictures of one cell size, each with its transparency mask, addressed by
// position in the order they were added.
class PictureList {
 public:
  explicit PictureList(QSize cell) : cell_(cell) {}

  QSize CellSize() const { return cell_; }
  int Count() const { return static_cast<int>(entries_.size()); }

  // Appends a picture of at least the cell size; a larger one gives its top-left cell.
  // Returns false, adding nothing, for a picture smaller than the cell.
  bool Add(const QImage& picture);

  // The entry as loaded, and with its cyan pixels transparent. An index outside the
  // list yields a null image.
  QImage Picture(int index) const;
  QImage Masked(int index) const;

  // Draws an entry with its mask (transparent) or as it is; an index outside the list
  // draws nothing.
  void Draw(QPainter& painter, QPoint topLeft, int index, bool transparent = true) const;

 private:
  QSize cell_;
  std::vector<QImage> entries_;  // ARGB32: cyan pixels have alpha 0
};

}  // namespace velmora
