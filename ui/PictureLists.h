#pragma once

#include "draw/DrawList.h"
#include "ui/MapPictures.h"
#include "ui/PictureList.h"

namespace velmora {

// The program's picture lists, owned by the main window and read by the pages.
struct PictureLists {
  PictureList imgForce{QSize(38, 38)};
  PictureList imgEquipment{QSize(135, 190)};
  PictureList imgItem{QSize(16, 16)};
  PictureList imgMob{QSize(100, 100)};
  PictureList imgSkill{QSize(38, 38)};
  PictureList imgCharClas{QSize(56, 56)};
  PictureList imgPoint{QSize(16, 16)};
  MapPictures imgMap;

  // The list a draw operation names; maps are drawn through imgMap by number.
  const PictureList* List(PictureSource source) const;
};

}  // namespace velmora
