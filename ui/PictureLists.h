#pragma once

#include <memory>

#include "draw/DrawList.h"
#include "draw/ImageIndexes.h"
#include "ui/MapPictures.h"
#include "ui/PictureList.h"

namespace velmora {

// The program's picture lists, owned by the main window and read by the pages. Their cells
// share one arena.
struct PictureLists {
  std::shared_ptr<CellArena> arena = std::make_shared<CellArena>();
  PictureList imgForce{QSize(38, 38), arena};
  PictureList imgEquipment{QSize(135, 190), arena};
  PictureList imgItem{QSize(16, 16), arena};
  PictureList imgMob{QSize(100, 100), arena};
  PictureList imgSkill{QSize(38, 38), arena};
  PictureList imgCharClas{QSize(56, 56), arena};
  PictureList imgPoint{QSize(16, 16), arena};
  MapPictures imgMap{arena};
  // Which entry of imgEquipment, imgItem, imgMob and imgSkill shows each table row's picture.
  TableImageIndexes ImageIndex;

  // The list a draw operation names; maps are drawn through imgMap by number.
  const PictureList* List(PictureSource source) const;
};

// Puts the pictures drawn by code first into their lists: the blank and the 27 force icons,
// a placeholder as entry 0 of the equipment, monster and skill lists, the six class emblems
// and the five point markers.
void AddBuiltInPictures(PictureLists& lists);

}  // namespace velmora
