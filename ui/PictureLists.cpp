#include "ui/PictureLists.h"

namespace velmora {

const PictureList* PictureLists::List(PictureSource source) const {
  switch (source) {
    case PictureSource::Force:
      return &imgForce;
    case PictureSource::Equipment:
      return &imgEquipment;
    case PictureSource::Mob:
      return &imgMob;
    case PictureSource::Skill:
      return &imgSkill;
    case PictureSource::CharClas:
      return &imgCharClas;
    case PictureSource::Point:
      return &imgPoint;
    case PictureSource::Map:
      return nullptr;
  }
  return nullptr;
}

}  // namespace velmora
