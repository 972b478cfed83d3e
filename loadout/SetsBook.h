#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "character/Roster.h"
#include "loadout/SetsFile.h"

namespace velmora {

// The named sets of every character the program has seen this run, by the roster's ids. Sets
// of a character deleted from the roster stay here, so that undoing the deletion brings them
// back; only those of the characters in the roster are saved.
class SetsBook {
 public:
  // The sets as the file gave them for this roster, read before the current character is
  // chosen: the file's current character's sets stay the current one's while nothing is saved,
  // and are kept as an orphan when a saved character will be chosen.
  void Take(const Roster& roster, RosterSets sets);
  // What the file is to keep for this roster.
  RosterSets ForFile(const Roster& roster) const;

  // A character's sets; none for a character without.
  const CharacterSets& Of(EntryId id) const;
  void Put(EntryId id, CharacterSets sets);

  // The current character as it is while it is no saved one's: should another take its place,
  // its sets are kept under this record as an orphan.
  void NoteUnsaved(EntryId id, const CharacterType& c) { unsaved_[id] = c; }

  // Sets whose character is not in the roster, until the player takes them.
  const std::vector<OrphanSets>& Orphans() const { return orphans_; }
  void PutOrphans(std::vector<OrphanSets> orphans) { orphans_ = std::move(orphans); }

 private:
  std::unordered_map<EntryId, CharacterSets> sets_;
  std::vector<OrphanSets> orphans_;
  std::unordered_map<EntryId, CharacterType> unsaved_;
};

// A name for another set that none of these has and a name may hold: `stem` and `suffix`
// ("Финал (копия)"), then with " 2", " 3", ...; the stem is cut, never inside a letter, where
// the whole would run past 40 bytes.
std::string FreeSetName(const CharacterSets& sets, std::string_view stem,
                        std::string_view suffix = {});

}  // namespace velmora
