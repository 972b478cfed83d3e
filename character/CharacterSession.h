#pragma once

#include <cstddef>
#include <optional>

#include "character/Roster.h"
#include "session/SessionStore.h"

namespace velmora {

// What the character page remembers: the roster row shown.
struct CharacterSession {
  static constexpr NumberSetting kRow{"Characters/Row", 0, kMaxSavedCharacters - 1};

  std::optional<std::size_t> Row;  // a row of the roster list
  friend bool operator==(const CharacterSession&, const CharacterSession&) = default;

  // A row the roster, with `savedCharacters` rows, does not have is none.
  static CharacterSession Read(const SessionStore& store, std::size_t savedCharacters);
  void Write(SessionStore& store) const;
};

}  // namespace velmora
