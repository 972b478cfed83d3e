#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "character/CharacterRecord.h"
#include "equipment/Wearable.h"
#include "gamedb/Phrase.h"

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

// A found item judged for a character, with the line the drop-down list shows for it.
struct EquipmentResult {
  EquipmentHit Hit;
  Wearability Wear;
  Phrase Line;
  friend bool operator==(const EquipmentResult&, const EquipmentResult&) = default;
};

// Finds items of every kind by any part of their names, ignoring letter case. Folds the names
// once, so the tables must be built before it is made; each search folds only its text. It also
// holds the page's search as the field and the "Надену сейчас" box left it.
class EquipmentSearch {
 public:
  explicit EquipmentSearch(const GameDatabase& db);

  // The items whose names contain the text (blanks at its ends ignored), in table order; none
  // for an empty text.
  std::vector<EquipmentHit> Find(std::string_view text) const;
  // The same items judged for a character, each with its line; with `wearableOnly`, only those
  // it can wear now at its level and stats.
  std::vector<EquipmentResult> FindFor(std::string_view text, const CharacterType& character,
                                       bool wearableOnly) const;

  // The page's search: the text in the field and whether only what the current character can
  // wear is offered.
  void SetText(std::string text) { text_ = std::move(text); }
  const std::string& Text() const { return text_; }
  void SetWearableOnly(bool on) { wearableOnly_ = on; }
  bool WearableOnly() const { return wearableOnly_; }
  // The results of the page's search for the current character.
  std::vector<EquipmentResult> Results(const CharacterType& character) const {
    return FindFor(text_, character, wearableOnly_);
  }

 private:
  const GameDatabase& db_;
  std::vector<std::string> folded_;  // by row; entry 0 unused
  std::string text_;
  bool wearableOnly_ = false;
};

// The line of a result in the drop-down list: "Bluestin Orb — Orb — грейд 5".
Phrase SearchLine(const EquipmentHit& hit);
// The same with the item's level and whether the character can wear it: "Bluestin Orb — Orb —
// грейд 5 — без уровня, не для Warrior". `className` as WearerClassName names it.
Phrase SearchLine(const EquipmentHit& hit, const Wearability& wear, const Phrase& className);

}  // namespace velmora
