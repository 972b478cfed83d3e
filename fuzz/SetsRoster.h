#pragma once

#include "character/Roster.h"

namespace velmora::fuzz {

// The roster the sets target reads its files against, and its seeds are made for: two
// identical saved characters, one saved over at another level, one of another class.
inline Roster SetsRoster() {
  Roster roster;
  CharacterType a = DefaultCharacter();
  a.SetName("Аня");
  CharacterType b = a;
  b.Level = 40;
  CharacterType c = DefaultCharacter();
  c.SetName("Player");
  c.Class = 2;
  roster.Current() = c;
  for (const CharacterType& saved : {a, a, b, c}) roster.Append(saved);
  return roster;
}

}  // namespace velmora::fuzz
