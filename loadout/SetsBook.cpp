/*
 * Keeps each character's named sets in a map keyed by the roster's entry ids, with orphan sets
 * whose character left the roster and the last record noted for each unsaved current character.
 * Take fills the book from what the file gave, Put and Of change and read it, and ForFile turns it
 * back into what the file should keep. FreeSetName picks a set name that is unused and fits the
 * byte limit.
 */
#include "loadout/SetsBook.h"

#include <algorithm>
#include <utility>

namespace velmora {

// The map is cleared first, so a second Take replaces what the first loaded. Rows past either the
// roster's count or the file's list are dropped, and rows without sets get no map entry.
void SetsBook::Take(const Roster& roster, RosterSets sets) {
  sets_.clear();
  for (std::size_t row = 0; row < roster.SavedCount() && row < sets.Saved.size(); ++row)
    if (!sets.Saved[row].Sets.empty()) sets_[roster.SavedId(row)] = std::move(sets.Saved[row]);
  orphans_ = std::move(sets.Orphans);
  if (sets.Current.Sets.empty()) return;
  // With no saved characters, the file's current sets stay the current character's. Otherwise a
  // saved character will be chosen, so they are kept as an orphan under the record the file had.
  if (roster.SavedCount() == 0)
    sets_[roster.CurrentId()] = std::move(sets.Current);
  else
    orphans_.push_back(OrphanSets{sets.CurrentRecord, std::move(sets.Current)});
}

RosterSets SetsBook::ForFile(const Roster& roster) const {
  RosterSets sets;
  sets.Saved.reserve(roster.SavedCount());
  for (std::size_t row = 0; row < roster.SavedCount(); ++row)
    sets.Saved.push_back(Of(roster.SavedId(row)));
  if (!roster.CurrentSaved()) sets.Current = Of(roster.CurrentId());
  sets.Orphans = orphans_;
  // A current character that never was saved and was replaced by another: its sets are not
  // lost with it. Those of a deleted character go with it.
  std::vector<EntryId> replaced;
  for (const auto& [id, own] : sets_)
    if (id != roster.CurrentId() && !roster.RowOf(id) && !roster.EverSaved(id))
      replaced.push_back(id);
  // Sorting the ids gives the orphans a fixed order, whatever order the unordered map yields them
  // in.
  std::sort(replaced.begin(), replaced.end());
  for (const EntryId id : replaced) {
    const auto record = unsaved_.find(id);
    sets.Orphans.push_back(
        OrphanSets{record == unsaved_.end() ? CharacterType{} : record->second, Of(id)});
  }
  return sets;
}

const CharacterSets& SetsBook::Of(EntryId id) const {
  // A static empty value lets an unknown id still get a reference.
  static const CharacterSets kNone;
  const auto found = sets_.find(id);
  return found == sets_.end() ? kNone : found->second;
}

void SetsBook::Put(EntryId id, CharacterSets sets) {
  // Empty sets erase the entry, so the map holds only characters that have at least one set.
  if (sets.Sets.empty())
    sets_.erase(id);
  else
    sets_[id] = std::move(sets);
}

std::string FreeSetName(const CharacterSets& sets, std::string_view stem,
                        std::string_view suffix) {
  const auto taken = [&](const std::string& name) {
    return std::any_of(sets.Sets.begin(), sets.Sets.end(),
                       [&](const NamedSet& set) { return set.Name == name; });
  };
  // With stem "Финал" and suffix " (копия)", the loop tries "Финал (копия)", then "Финал (копия)
  // 2", then " 3", returning the first name no set has.
  for (std::size_t n = 1;; ++n) {
    std::string number;
    if (n > 1) number.append(1, ' ').append(std::to_string(n));
    const std::size_t tail = suffix.size() + number.size();
    std::string_view cut = stem;
    if (cut.size() + tail > kMaxSetNameBytes) {
      // The std::min keeps the subtraction from going below zero; when the suffix and number alone
      // reach 40 bytes, the stem is cut to nothing.
      cut = cut.substr(0, kMaxSetNameBytes - std::min(tail, kMaxSetNameBytes));
      // Back to the start of the letter the cut fell into.
      while (!cut.empty() && (static_cast<unsigned char>(stem[cut.size()]) & 0xC0) == 0x80)
        cut.remove_suffix(1);
    }
    std::string name = std::string(cut).append(suffix).append(number);
    if (!taken(name)) return name;
  }
}

}  // namespace velmora
