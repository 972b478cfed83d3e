#include "character/Roster.h"

namespace velmora {

Phrase RosterFullMessage() {
  return SayN("Roster", "Список персонажей заполнен: сохранить можно не больше %n персонажей.")
      .Count(static_cast<long long>(kMaxSavedCharacters));
}

const CharacterType& Roster::Saved(std::size_t row) const {
  static const CharacterType kEmpty{};
  return row < SavedCount() ? chars_[row + 1] : kEmpty;
}

std::optional<std::size_t> Roster::RowOf(EntryId id) const {
  for (std::size_t slot = 1; slot < ids_.size(); ++slot)
    if (ids_[slot] == id) return slot - 1;
  return std::nullopt;
}

void Roster::Clear() {
  chars_.assign(1, CharacterType{});
  ids_.assign(1, nextId_++);
}

void Roster::Push(const CharacterType& c) {
  chars_.push_back(c);
  ids_.push_back(nextId_++);
  everSaved_.insert(ids_.back());
}

bool Roster::Add() {
  if (SavedCount() >= kMaxSavedCharacters) return false;
  // A current character that is no saved one's becomes the new entry, with what it keeps;
  // one loaded from an entry stays that entry's, and its copy starts afresh.
  const bool own = !CurrentSaved();
  Push(chars_[0]);
  if (own) {
    ids_.back() = ids_[0];
    everSaved_.insert(ids_[0]);
  }
  return true;
}

void Roster::Restore(const CharacterType& current, const std::vector<CharacterType>& saved,
                     const std::vector<EntryId>& ids) {
  chars_.resize(1);
  chars_[0] = current;
  chars_.insert(chars_.end(), saved.begin(), saved.end());
  ids_ = ids;
  // A state from elsewhere without its ids: fresh ones.
  if (ids_.size() != chars_.size()) {
    ids_.clear();
    for (std::size_t slot = 0; slot < chars_.size(); ++slot) {
      ids_.push_back(nextId_++);
      if (slot > 0) everSaved_.insert(ids_.back());
    }
  }
}

bool Roster::Append(const CharacterType& c) {
  if (SavedCount() >= kMaxSavedCharacters) return false;
  Push(c);
  return true;
}

bool Roster::SaveOver(std::size_t row) {
  if (row >= SavedCount()) return false;
  chars_[row + 1] = chars_[0];
  return true;
}

bool Roster::Delete(std::size_t row) {
  if (row >= SavedCount()) return false;
  chars_.erase(chars_.begin() + static_cast<std::ptrdiff_t>(row + 1));
  // What the deleted character kept goes with it, also from the current character loaded from it.
  if (ids_[0] == ids_[row + 1]) ids_[0] = nextId_++;
  ids_.erase(ids_.begin() + static_cast<std::ptrdiff_t>(row + 1));
  return true;
}

bool Roster::Load(std::size_t row) {
  if (row >= SavedCount()) return false;
  chars_[0] = chars_[row + 1];
  ids_[0] = ids_[row + 1];
  return true;
}

}  // namespace velmora
