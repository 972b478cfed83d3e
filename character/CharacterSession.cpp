/*
 * Restores the remembered roster row only when the roster still has that row, and writes a row
 * only when one is set.
 */
#include "character/CharacterSession.h"

namespace velmora {

CharacterSession CharacterSession::Read(const SessionStore& store, std::size_t savedCharacters) {
  CharacterSession session;
  // With 3 saved characters a stored row of 3 is dropped and Row stays empty.
  if (const auto row = store.Read(kRow); row && static_cast<std::size_t>(*row) < savedCharacters)
    session.Row = static_cast<std::size_t>(*row);
  return session;
}

void CharacterSession::Write(SessionStore& store) const {
  if (Row) store.Write(kRow, static_cast<long long>(*Row));
}

}  // namespace velmora
