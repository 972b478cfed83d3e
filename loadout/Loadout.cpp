/*
 * Maps equipment to the numbered loadout parts 1 to kLoadoutParts through the game database, and
 * puts items into a Loadout's slot of that number. It also names each part, both as a heading and
 * in running text. Part 0 means no part: it is the empty entry of both name tables and what any
 * unknown or unplaced item maps to.
 */
#include "loadout/Loadout.h"

#include <algorithm>

#include "gamedb/GameDatabase.h"

namespace velmora {

namespace {

constexpr Word kPartNames[kLoadoutParts + 1] = {
    {},
    SayWord("Loadout", "Перчатки"),
    SayWord("Loadout", "Ботинки"),
    SayWord("Loadout", "Шлем"),
    SayWord("Loadout", "Доспех"),
    SayWord("Loadout", "Двуручное оружие"),
    SayWord("Loadout", "Одноручное оружие"),
    SayWord("Loadout", "Контроллер силы"),
};

constexpr Word kPartsInText[kLoadoutParts + 1] = {
    {},
    SayWord("Loadout", "перчатки"),
    SayWord("Loadout", "ботинки"),
    SayWord("Loadout", "шлем"),
    SayWord("Loadout", "доспех"),
    SayWord("Loadout", "двуручное оружие"),
    SayWord("Loadout", "одноручное оружие"),
    SayWord("Loadout", "контроллер силы"),
};

}  // namespace

int Loadout::Filled() const {
  // Counts the slots holding an item, where item id 0 marks an empty slot.
  return static_cast<int>(
      std::count_if(Slots.begin(), Slots.end(), [](const SharedItem& s) { return s.Item != 0; }));
}

int LoadoutPart(const GameDatabase& db, std::uint16_t item) {
  if (item == 0 || !db.Equipment.Has(item)) return 0;
  const int part = db.Equipment[item].Part;
  // A part number outside 1 to kLoadoutParts in the database is treated as no part.
  return part >= 1 && part <= kLoadoutParts ? part : 0;
}

int PutIntoLoadout(Loadout& loadout, const GameDatabase& db, const SharedItem& item) {
  const int part = LoadoutPart(db, item.Item);
  // A second item of the same part replaces the first. An item with no part leaves the loadout
  // unchanged, and the returned 0 tells the caller so.
  if (part != 0) loadout.Slots[part] = item;
  return part;
}

Word LoadoutPartName(int part) {
  return part >= 1 && part <= kLoadoutParts ? kPartNames[part] : Word{};
}

Word LoadoutPartInText(int part) {
  return part >= 1 && part <= kLoadoutParts ? kPartsInText[part] : Word{};
}

}  // namespace velmora
