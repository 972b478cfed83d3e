#pragma once

#include <array>
#include <cstdint>

#include "gamedb/GameDatabase.h"
#include "loadout/Loadout.h"

// Items with upgrades and whole loadouts for the tests and benchmarks of loadouts and sets.
namespace velmora::testing {

// The shipped tables, built once.
inline const GameDatabase& ShippedTables() {
  static const GameDatabase db = [] {
    GameDatabase built;
    BuildAllTables(built);
    return built;
  }();
  return db;
}

inline SharedItem At(std::uint16_t row, std::uint8_t upgrade = 0, std::uint8_t slotCount = 0) {
  SharedItem item{row, {}};
  item.State.Upgrade = upgrade;
  item.State.SlotCount = slotCount;
  return item;
}

inline SharedItem WithOptions(SharedItem item, std::array<std::uint8_t, 3> options,
                              std::array<std::uint8_t, 3> extended = {}) {
  for (int k = 1; k <= 3; ++k) {
    item.State.SlotOption[k] = options[k - 1];
    item.State.SlotExtended[k] = extended[k - 1];
  }
  return item;
}

inline SharedItem Crafted(SharedItem item, std::uint8_t craft, std::uint8_t line,
                          std::uint8_t level) {
  item.State.Craft = craft;
  item.State.CraftLine = line;
  item.State.CraftLevel = level;
  return item;
}

// Every part filled, with upgrades, slots, extended slots and craft bonuses.
inline Loadout FullLoadout() {
  Loadout l;
  l.Slots[1] = At(173, 3);                                           // Osmium Martialgloves
  l.Slots[2] = WithOptions(At(98, 2, 2), {2, 10, 0}, {1, 1, 0});     // Mithril Greaves (WA)
  l.Slots[3] = Crafted(At(63, 4), 13, 2, 3);                         // Armourhelm, Guard
  l.Slots[4] = WithOptions(At(192, 7, 3), {20, 21, 34}, {1, 0, 1});  // Mithril Suit (WI)
  l.Slots[5] = WithOptions(At(10, 7, 2), {4, 12, 0});                // Mithril Great Sword
  l.Slots[6] = Crafted(At(30, 3), 5, 3, 4);                          // Mithril Blade, Luck
  l.Slots[7] = WithOptions(At(48, 4, 1), {5, 0, 0});                 // Lapis Orb
  return l;
}

// Osmium Martialgloves +3 and Lapis Orb +4 with "Magic" in its one slot.
inline Loadout GlovesAndOrb() {
  Loadout l;
  l.Slots[1] = At(173, 3);
  l.Slots[7] = WithOptions(At(48, 4, 1), {5, 0, 0});
  return l;
}

}  // namespace velmora::testing
