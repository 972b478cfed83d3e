#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gamedb/Phrase.h"
#include "gamedb/Records.h"

namespace velmora {

// A monster found by the monster page's search field.
struct MonsterHit {
  std::uint16_t Row = 0;
  std::string Name;
  std::string Level;  // as the monster list shows it
  std::uint8_t Map = 0;
  std::string MapName;  // as the map button names it
  friend bool operator==(const MonsterHit&, const MonsterHit&) = default;
};

// Finds monsters of all twelve maps by any part of their names, ignoring letter case. Folds the
// names once, so the table must be built before it is made.
class MonsterSearch {
 public:
  explicit MonsterSearch(const Table<MonsterType>& monsters);

  // The monsters whose names contain the text (blanks at its ends ignored), in table order;
  // none for an empty text.
  std::vector<MonsterHit> Find(std::string_view text) const;

 private:
  const Table<MonsterType>& monsters_;
  std::vector<std::string> folded_;  // by row; entry 0 unused
};

// The line of a result in the drop-down list: "Shade — ур. 60 — Bloody Ice". The name, the
// level and the map are the game's and stay as they are in every language.
Phrase SearchLine(const MonsterHit& hit);

}  // namespace velmora
