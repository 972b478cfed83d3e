// A .bmp of any bytes through the decoder into a cell of each of the program's picture lists
// and into the map list, as the loading window puts pictures there, and drawn back.
#include <QGuiApplication>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/FuzzCheck.h"
#include "ui/Bitmap.h"
#include "ui/PictureLists.h"

namespace {
// Lives until the process ends: destroyed among the exit handlers it would outlive Qt's own.
QGuiApplication* app = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  app = new QGuiApplication(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora;
  const std::span<const std::uint8_t> bytes(data, size);
  const QImage picture = DecodeBitmap(bytes);
  if (picture.isNull()) {
    // The loaders' one-pass path refuses exactly what the whole-picture path refuses.
    PictureList list(QSize(16, 16));
    PictureCell cell = list.NewCell();
    FUZZ_REQUIRE(DecodeBitmapInto(bytes, cell, CellPlacement::Centred).isEmpty());
    return 0;
  }
  FUZZ_REQUIRE(size <= kMaxBitmapBytes);
  FUZZ_REQUIRE(picture.width() >= 1 && picture.width() <= kMaxBitmapSide);
  FUZZ_REQUIRE(picture.height() >= 1 && picture.height() <= kMaxBitmapSide);
  FUZZ_REQUIRE(picture.format() == QImage::Format_RGB32);

  PictureLists lists;
  PictureList* const cells[] = {&lists.imgForce, &lists.imgEquipment, &lists.imgItem, &lists.imgMob,
                                &lists.imgSkill, &lists.imgCharClas,  &lists.imgPoint};
  QImage canvas(200, 200, QImage::Format_RGB32);
  canvas.fill(Qt::black);
  QPainter painter(&canvas);
  for (PictureList* list : cells) {
    const QImage cell = ComposeCell(picture, list->CellSize());
    FUZZ_REQUIRE(cell.size() == list->CellSize());
    FUZZ_REQUIRE(list->Add(cell));
    FUZZ_REQUIRE(list->Count() == 1 && list->Masked(0).size() == list->CellSize());
    FUZZ_REQUIRE(list->Picture(0) == cell);
    list->Draw(painter, QPoint(-3, -3), 0);
    list->Draw(painter, QPoint(0, 0), 0, false);
    list->Draw(painter, QPoint(0, 0), 1);

    // The loaders decode straight into the list's own cell: the same picture, keyed the same.
    PictureCell direct = list->NewCell();
    FUZZ_REQUIRE(DecodeBitmapInto(bytes, direct, CellPlacement::Centred) == picture.size());
    FUZZ_REQUIRE(direct.transparent == list->Cell(0).transparent);
    FUZZ_REQUIRE(list->AddCell(direct));
    FUZZ_REQUIRE(list->Count() == 2 && list->Picture(1) == cell);
    FUZZ_REQUIRE(list->Masked(1) == list->Masked(0));
  }
  painter.end();

  const int number = static_cast<int>(size % MapPictures::kMapCount) + 1;
  const bool fits = picture.width() >= 512 && picture.height() >= 512;
  FUZZ_REQUIRE(lists.imgMap.Set(number, picture) == fits);
  FUZZ_REQUIRE(lists.imgMap.Has(number) == fits && lists.imgMap.Count() == (fits ? 1 : 0));
  if (fits) {
    const QImage map = lists.imgMap.Map(number);
    FUZZ_REQUIRE(map.size() == MapPictures::kMapSize);
    FUZZ_REQUIRE(map == picture.copy(0, 0, 512, 512));
  }
  FUZZ_REQUIRE(!lists.imgMap.Set(0, picture) && !lists.imgMap.Set(9, picture));

  // The map loader's path: the top-left part decoded straight into the map's memory.
  MapPictures maps;
  PictureCell map = maps.NewCell();
  FUZZ_REQUIRE(DecodeBitmapInto(bytes, map, CellPlacement::TopLeft) == picture.size());
  if (fits) {
    FUZZ_REQUIRE(maps.SetCell(number, map));
    FUZZ_REQUIRE(maps.Map(number) == picture.copy(0, 0, 512, 512));
  }
  return 0;
}
