#include "character/Roster.h"

namespace velmora {

const CharacterType& Roster::Saved(std::size_t row) const {
  static const CharacterType kEmpty{};
  return row < SavedCount() ? chars_[row + 1] : kEmpty;
}

bool Roster::Add() { return Append(chars_[0]); }

void Roster::Restore(const CharacterType& current, const std::vector<CharacterType>& saved) {
  chars_.resize(1);
  chars_[0] = current;
  chars_.insert(chars_.end(), saved.begin(), saved.end());
}

bool Roster::Append(const CharacterType& c) {
  if (SavedCount() >= kMaxSavedCharacters) return false;
  chars_.push_back(c);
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
  return true;
}

bool Roster::Load(std::size_t row) {
  if (row >= SavedCount()) return false;
  chars_[0] = chars_[row + 1];
  return true;
}

}  // namespace velmora
