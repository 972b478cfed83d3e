#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "character/CharacterRecord.h"
#include "gamedb/Phrase.h"

namespace velmora {

inline constexpr std::size_t kMaxSavedCharacters = 255;
// What the player is told when a character more is refused.
Phrase RosterFullMessage();

// Who a character of the roster is, for what other files keep of it (its named sets): a saved
// character keeps its id while it stays in the roster, however it is edited or moved.
using EntryId = std::uint32_t;

// The roster Chars: slot 0 is the current character, slots 1..n the saved characters. The
// list row i (from 0) shows slot i + 1; the operations below take list rows.
class Roster {
 public:
  Roster() : chars_(1), ids_{1} {}

  CharacterType& Current() { return chars_[0]; }
  const CharacterType& Current() const { return chars_[0]; }
  const std::vector<CharacterType>& Chars() const { return chars_; }
  std::size_t SavedCount() const { return chars_.size() - 1; }
  // The saved character of a list row; the empty record outside the list.
  const CharacterType& Saved(std::size_t row) const;

  // Appends a copy of the current character; false when 255 are saved already (nothing
  // changes; show RosterFullMessage()).
  bool Add();
  // Appends a copy of another character, with the same limit.
  bool Append(const CharacterType& c);
  // Copies the current character over the saved one; false for a row outside the list.
  bool SaveOver(std::size_t row);
  // Removes a saved character; the current character stays as it is.
  bool Delete(std::size_t row);
  // Copies a saved character over the current one.
  bool Load(std::size_t row);
  // Puts back a state the roster had (undo): the current character and the saved ones, with
  // their ids (Ids()).
  void Restore(const CharacterType& current, const std::vector<CharacterType>& saved,
               const std::vector<EntryId>& ids);

  // The current character's id: the saved character's it was last loaded from, or was added as
  // while it had none; its own while it is no saved character's.
  EntryId CurrentId() const { return ids_[0]; }
  // A saved character's id; 0 outside the list.
  EntryId SavedId(std::size_t row) const { return row < SavedCount() ? ids_[row + 1] : 0; }
  // The list row of a saved character's id.
  std::optional<std::size_t> RowOf(EntryId id) const;
  // Whether the current character is a saved one's (loaded from it, or added as it).
  bool CurrentSaved() const { return RowOf(CurrentId()).has_value(); }
  // The ids of every slot, the current character's first.
  const std::vector<EntryId>& Ids() const { return ids_; }
  // The id the next appended character will have.
  EntryId NextId() const { return nextId_; }
  // Whether the id has ever been a saved character's (one deleted since, or one a step back
  // took out again); an id that never was is a current character's that was replaced.
  bool EverSaved(EntryId id) const { return everSaved_.contains(id); }

  // Set when the characters file existed but could not be read: it is then left alone.
  bool ReadFailed() const { return readFailed_; }

 private:
  friend class CharactersFile;
  // An empty roster with an all-zero current character, as a read starts.
  void Clear();
  void Push(const CharacterType& c);

  std::vector<CharacterType> chars_;
  std::vector<EntryId> ids_;  // one per slot
  std::unordered_set<EntryId> everSaved_;
  EntryId nextId_ = 2;  // ids are never given twice, whatever is undone
  bool readFailed_ = false;
};

}  // namespace velmora
