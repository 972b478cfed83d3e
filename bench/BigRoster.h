#pragma once

#include <string>
#include <utility>

#include "character/Roster.h"
#include "character/StatFormulas.h"
#include "loadout/SetsFile.h"
#include "tests/support/Loadouts.h"

namespace velmora {

// The roster at its largest likely size: 200 saved characters with 10 sets each, every part
// filled with upgrades, slots and craft bonuses; each character has another set chosen.
struct BigRoster {
  Roster Characters;
  RosterSets Sets;
};

inline BigRoster TwoHundredWithTenSets() {
  BigRoster p;
  for (int i = 0; i < 200; ++i) {
    CharacterType c = DefaultCharacter();
    c.SetName("Герой " + std::to_string(i));
    c.Level = static_cast<std::uint8_t>(1 + i % 150);
    p.Characters.Append(c);
    CharacterSets sets;
    for (int s = 0; s < 10; ++s)
      sets.Sets.push_back({"Комплект для боя № " + std::to_string(s + 1), testing::FullLoadout()});
    sets.Chosen = static_cast<std::size_t>(i % 10);
    p.Sets.Saved.push_back(std::move(sets));
  }
  return p;
}

}  // namespace velmora
