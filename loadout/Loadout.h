#pragma once

#include <cstdint>

#include "equipment/ItemCode.h"
#include "gamedb/OneBased.h"
#include "gamedb/Phrase.h"

namespace velmora {

struct GameDatabase;

// Part codes: gloves, boots, helm, suit, two-handed weapon, one-handed weapon, force controller.
inline constexpr int kLoadoutParts = 7;

// What a character is to wear: an item with its upgrades in the slot of each part code; a slot
// whose Item is 0 is empty.
struct Loadout {
  OneBased<SharedItem, kLoadoutParts> Slots;

  bool Empty() const { return Filled() == 0; }
  // How many parts hold an item.
  int Filled() const;
  friend bool operator==(const Loadout&, const Loadout&) = default;
};

// The part code an item is worn in; 0 for a row the table does not have or a part outside 1..7.
int LoadoutPart(const GameDatabase& db, std::uint16_t item);

// Puts an item with its upgrades into its part's slot, replacing what was there; the part, or 0
// (nothing changes) for an item without one.
int PutIntoLoadout(Loadout& loadout, const GameDatabase& db, const SharedItem& item);

// The slot's caption: "Перчатки" .. "Контроллер силы"; an empty word outside 1..7.
Word LoadoutPartName(int part);
// The same in the middle of a sentence: "перчатки" .. "контроллер силы".
Word LoadoutPartInText(int part);

}  // namespace velmora
