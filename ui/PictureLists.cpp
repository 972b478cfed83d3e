/*
 * Picks the list a picture source names and puts the code-drawn pictures in. Entry positions
 * follow the order of the Add calls, so these must come before any loaded entries.
 */
#include "ui/PictureLists.h"

#include "ui/Artwork.h"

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
  // Reached only for a value outside the enumerators.
  return nullptr;
}

void AddBuiltInPictures(PictureLists& p) {
  p.imgForce.Add(BlankForceIcon());
  // The blank is entry 0, so icon k lands at entry k.
  for (int k = 1; k <= kForceIconCount; ++k) p.imgForce.Add(ForceIcon(k));
  p.imgEquipment.Add(PlaceholderPicture(p.imgEquipment.CellSize()));
  p.imgMob.Add(PlaceholderPicture(p.imgMob.CellSize()));
  p.imgSkill.Add(PlaceholderPicture(p.imgSkill.CellSize()));
  for (int c = 1; c <= 6; ++c) p.imgCharClas.Add(ClassEmblem(c));
  for (int k = 1; k <= 5; ++k) p.imgPoint.Add(PointMarker(k));
}

}  // namespace velmora
