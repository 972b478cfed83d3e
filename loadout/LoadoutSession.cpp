/*
 * Keeps the loadout page's loadout in the session as its share code. An empty loadout is never
 * written, and a missing, unreadable or empty code leaves Gear unset.
 */
#include "loadout/LoadoutSession.h"

#include "loadout/LoadoutCode.h"

namespace velmora {

LoadoutSession LoadoutSession::Read(const SessionStore& store, const GameDatabase& db) {
  LoadoutSession session;
  if (const auto code = store.Read(kLoadout))
    if (auto loadout = ReadLoadoutCode(*code, db); loadout && !loadout->Empty())
      session.Gear = *loadout;
  return session;
}

void LoadoutSession::Write(SessionStore& store) const {
  if (Gear && !Gear->Empty()) store.Write(kLoadout, LoadoutCode(*Gear));
}

}  // namespace velmora
