#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct GameDatabase;

// An item found by the equipment page's search field.
struct EquipmentHit {
  std::uint16_t Row = 0;
  std::string Name;
  std::string KindName;  // the kind's name in the class table
  std::uint8_t Grade = 0;
  friend bool operator==(const EquipmentHit&, const EquipmentHit&) = default;
};

// Finds items of every kind by any part of their names, ignoring letter case. Folds the names
// once, so the tables must be built before it is made; each search folds only its text.
class EquipmentSearch {
 public:
  explicit EquipmentSearch(const GameDatabase& db);

  // The items whose names contain the text (blanks at its ends ignored), in table order; none
  // for an empty text.
  std::vector<EquipmentHit> Find(std::string_view text) const;

 private:
  const GameDatabase& db_;
  std::vector<std::string> folded_;  // by row; entry 0 unused
};

// The line of a result in the drop-down list: "Bluestin Orb — Orb — грейд 5".
std::string SearchLine(const EquipmentHit& hit);

}  // namespace velmora
