#pragma once

#include <QImage>
#include <QPoint>
#include <array>

#include "ui/PictureList.h"

class QPainter;

namespace velmora {

// The eight map pictures, addressed by map number 1 to 8. A map that is missing or
// unreadable leaves its own number empty; the others keep theirs.
class MapPictures final : public CellSource {
 public:
  static constexpr int kMapCount = 8;
  static constexpr QSize kMapSize{512, 512};

  explicit MapPictures(std::shared_ptr<CellArena> arena = nullptr)
      : store_(kMapSize, std::move(arena)) {}

  // Stores map `number`'s picture (its top-left 512x512). Returns false, storing nothing,
  // for a number outside 1..8 or a picture smaller than 512x512.
  bool Set(int number, const QImage& picture);
  // Stores map `number` from a decoded cell (see PictureList::AddCell), without a copy.
  bool SetCell(int number, const PictureCell& cell);
  PictureCell NewCell() override { return store_.NewCell(); }
  void DropCell(PictureCell& cell) override { store_.DropCell(cell); }
  std::size_t CellBytes() const override { return store_.CellBytes(); }

  // Map `number` as loaded, or a null image when it has none.
  QImage Map(int number) const;
  bool Has(int number) const;
  // How many of the eight maps are loaded.
  int Count() const;
  // Draws map `number` with its transparency; draws nothing when it has none.
  void Draw(QPainter& painter, QPoint topLeft, int number) const;

 private:
  PictureList store_;                        // owns the maps' memory, in loading order
  std::array<PictureCell, kMapCount> maps_;  // empty where a map is missing
};

}  // namespace velmora
