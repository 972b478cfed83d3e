#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "draw/DrawList.h"
#include "gamedb/Phrase.h"
#include "gamedb/Records.h"

namespace velmora {

// One monster of a click: its table row and the colour of its spawn points.
struct MobSpawn {
  std::uint16_t Row = 0;
  Colour PointColour;
  friend bool operator==(const MobSpawn&, const MobSpawn&) = default;
};

// The monster atlas's state: the current map, its monsters as the list shows them (table rows,
// in list order) and which of them are selected; and what a click in the list draws.
class MonsterView {
 public:
  explicit MonsterView(const Table<MonsterType>& monsters) : monsters_(monsters) {}

  // The map chosen last, 1 to 12; 0 until a map is chosen.
  std::uint8_t CurrentMobMap() const { return currentMobMap_; }
  // The current map's monsters, top to bottom.
  const std::vector<std::uint16_t>& Rows() const { return rows_; }
  const MonsterType& Monster(std::uint16_t row) const { return monsters_[row]; }
  // The texts of list entry `index`: the level text and the name.
  std::string LevelText(std::size_t index) const;
  const std::string& Name(std::size_t index) const;
  // The list entry of a monster row of the current map; none when it is not listed.
  std::optional<std::size_t> IndexOf(std::uint16_t row) const;
  // How many monsters the list holds, for screen readers ("21 монстр на карте"); nothing
  // before a map is chosen.
  Phrase ListSummary() const;

  bool Selected(std::size_t index) const;
  std::size_t SelectedCount() const;

  // Makes mapNo the current map, its monsters listed in table order and none selected.
  // Returns false, changing nothing, when mapNo is the current map already.
  bool ChooseMap(std::uint8_t mapNo);
  // Selects or deselects the entries first to last, inclusive; indices past the list are
  // ignored.
  void SetSelected(std::size_t first, std::size_t last, bool selected);

  // The selected monsters from the top, each in its spawn colour: what a click draws.
  std::vector<MobSpawn> SpawnsToDraw() const;
  // The monster whose panel a click shows: the topmost selected; 0 when none is.
  std::uint16_t PanelRow() const;

  // The monster the panel shows now; 0 while it is black. It outlives a change of map, as the
  // panel does.
  std::uint16_t PanelMonster() const { return panelMonster_; }
  void ShowPanel(std::uint16_t row) { panelMonster_ = row; }

 private:
  const Table<MonsterType>& monsters_;
  std::uint8_t currentMobMap_ = 0;
  std::vector<std::uint16_t> rows_;
  std::vector<bool> selected_;  // one per entry of rows_
  std::uint16_t panelMonster_ = 0;
};

}  // namespace velmora
