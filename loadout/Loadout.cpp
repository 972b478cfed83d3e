#include "loadout/Loadout.h"

#include <algorithm>

#include "gamedb/GameDatabase.h"

namespace velmora {

namespace {

constexpr const char* kPartNames[kLoadoutParts + 1] = {
    "",       "Перчатки",         "Ботинки",           "Шлем",
    "Доспех", "Двуручное оружие", "Одноручное оружие", "Контроллер силы"};

}  // namespace

int Loadout::Filled() const {
  return static_cast<int>(
      std::count_if(Slots.begin(), Slots.end(), [](const SharedItem& s) { return s.Item != 0; }));
}

int LoadoutPart(const GameDatabase& db, std::uint16_t item) {
  if (item == 0 || !db.Equipment.Has(item)) return 0;
  const int part = db.Equipment[item].Part;
  return part >= 1 && part <= kLoadoutParts ? part : 0;
}

int PutIntoLoadout(Loadout& loadout, const GameDatabase& db, const SharedItem& item) {
  const int part = LoadoutPart(db, item.Item);
  if (part != 0) loadout.Slots[part] = item;
  return part;
}

std::string LoadoutPartName(int part) {
  return part >= 1 && part <= kLoadoutParts ? kPartNames[part] : "";
}

}  // namespace velmora
