#pragma once

#include <cstddef>
#include <vector>

#include "character/CharacterRecord.h"

namespace velmora {

inline constexpr std::size_t kMaxSavedCharacters = 255;
inline constexpr char kRosterFullMessage[] =
    "Список персонажей заполнен: сохранить можно не больше 255 персонажей.";

// The roster Chars: slot 0 is the current character, slots 1..n the saved characters. The
// list row i (from 0) shows slot i + 1; the operations below take list rows.
class Roster {
 public:
  Roster() : chars_(1) {}

  CharacterType& Current() { return chars_[0]; }
  const CharacterType& Current() const { return chars_[0]; }
  const std::vector<CharacterType>& Chars() const { return chars_; }
  std::size_t SavedCount() const { return chars_.size() - 1; }
  // The saved character of a list row; the empty record outside the list.
  const CharacterType& Saved(std::size_t row) const;

  // Appends a copy of the current character; false when 255 are saved already (nothing
  // changes; show kRosterFullMessage).
  bool Add();
  // Appends a copy of another character, with the same limit.
  bool Append(const CharacterType& c);
  // Copies the current character over the saved one; false for a row outside the list.
  bool SaveOver(std::size_t row);
  // Removes a saved character; the current character stays as it is.
  bool Delete(std::size_t row);
  // Copies a saved character over the current one.
  bool Load(std::size_t row);
  // Puts back a state the roster had (undo): the current character and the saved ones.
  void Restore(const CharacterType& current, const std::vector<CharacterType>& saved);

  // Set when the characters file existed but could not be read: it is then left alone.
  bool ReadFailed() const { return readFailed_; }

 private:
  friend class CharactersFile;
  std::vector<CharacterType> chars_;
  bool readFailed_ = false;
};

}  // namespace velmora
