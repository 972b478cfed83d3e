/*
 * Finds monsters by a part of their names, ignoring case. The constructor folds every name once
 * into folded_, indexed by table row. Find folds the trimmed query the same way and scans only
 * those copies, so a name changed in the table later is still matched by its old text.
 */
#include "monsters/MonsterSearch.h"

#include "gamedb/TextFold.h"
#include "monsters/MonsterList.h"

namespace velmora {

MonsterSearch::MonsterSearch(const Table<MonsterType>& monsters) : monsters_(monsters) {
  const std::size_t rows = monsters.HighSlot();
  // One entry more than HighSlot so that the index equals the table row; entry 0 stays empty and
  // both loops start at 1.
  folded_.resize(rows + 1);
  for (std::size_t row = 1; row <= rows; ++row) folded_[row] = FoldCase(monsters[row].Name);
}

std::vector<MonsterHit> MonsterSearch::Find(std::string_view text) const {
  std::vector<MonsterHit> hits;
  // Folding the query like the names keeps the comparison case-blind; a query of blanks alone
  // trims to empty and finds nothing.
  const std::string needle = FoldCase(TrimBlanks(text));
  if (needle.empty()) return hits;
  for (std::size_t row = 1; row < folded_.size(); ++row) {
    if (folded_[row].find(needle) == std::string::npos) continue;
    const MonsterType& mob = monsters_[row];
    // A monster of no map button cannot be shown on the page.
    if (mob.Map < 1 || mob.Map > kMobMapCount) continue;
    hits.push_back({static_cast<std::uint16_t>(row), mob.Name, MonsterLevelText(mob), mob.Map,
                    MobMapName(mob.Map)});
  }
  return hits;
}

Phrase SearchLine(const MonsterHit& hit) {
  return Say("MonsterSearch", "%1 — ур. %2 — %3").Arg(hit.Name).Arg(hit.Level).Arg(hit.MapName);
}

}  // namespace velmora
