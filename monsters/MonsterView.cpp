/*
 * Holds the list side of the monster atlas by list index. ChooseMap fills rows_ with the map's
 * table rows and resets selected_ to the same length, and SetSelected changes flags. SpawnsToDraw
 * and PanelRow turn the flags into what a click draws. LevelText and Name go through rows_.at, so
 * an index past the list throws std::out_of_range.
 */
#include "monsters/MonsterView.h"

#include <algorithm>

#include "monsters/MonsterList.h"
#include "monsters/SpawnColours.h"

namespace velmora {

std::string MonsterView::LevelText(std::size_t index) const {
  return MonsterLevelText(monsters_[rows_.at(index)]);
}

const std::string& MonsterView::Name(std::size_t index) const {
  return monsters_[rows_.at(index)].Name;
}

std::optional<std::size_t> MonsterView::IndexOf(std::uint16_t row) const {
  const auto found = std::find(rows_.begin(), rows_.end(), row);
  if (found == rows_.end()) return std::nullopt;
  return static_cast<std::size_t>(found - rows_.begin());
}

Phrase MonsterView::ListSummary() const {
  if (currentMobMap_ == 0) return {};
  return SayN("MonsterView", "%n монстров на карте").Count(static_cast<long long>(rows_.size()));
}

bool MonsterView::Selected(std::size_t index) const {
  // An index past the list reads as unselected instead of failing.
  return index < selected_.size() && selected_[index];
}

std::size_t MonsterView::SelectedCount() const {
  return static_cast<std::size_t>(std::count(selected_.begin(), selected_.end(), true));
}

bool MonsterView::ChooseMap(std::uint8_t mapNo) {
  // Choosing the current map again keeps its selection and the panel.
  if (mapNo == currentMobMap_) return false;
  currentMobMap_ = mapNo;
  rows_ = MapMonsters(monsters_, mapNo);
  selected_.assign(rows_.size(), false);
  panelMonster_ = 0;  // the panel belongs to the map
  return true;
}

void MonsterView::SetSelected(std::size_t first, std::size_t last, bool selected) {
  // The size check ends the loop at the list's end, so last may lie past it; a first greater than
  // last changes nothing.
  for (std::size_t i = first; i <= last && i < selected_.size(); ++i) selected_[i] = selected;
}

std::vector<MobSpawn> MonsterView::SpawnsToDraw() const {
  // There is one colour per selected entry. spawns.size() counts the selected entries met so far,
  // so the k-th selected from the top gets colours[k]: with entries 0, 2 and 4 of five selected,
  // they get colours 0, 1 and 2.
  const std::vector<Colour> colours = SpawnColours(SelectedCount());
  std::vector<MobSpawn> spawns;
  spawns.reserve(colours.size());
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (selected_[i]) spawns.push_back({rows_[i], colours[spawns.size()]});
  return spawns;
}

std::uint16_t MonsterView::PanelRow() const {
  const auto topmost = std::find(selected_.begin(), selected_.end(), true);
  // The first set flag is the topmost selection; its index maps back through rows_ to a table row.
  return topmost == selected_.end() ? 0 : rows_[topmost - selected_.begin()];
}

}  // namespace velmora
