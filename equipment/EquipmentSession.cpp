/*
 * Loads and saves the equipment page's remembered state through the session store; each value is
 * read only when present and written only when set, so an absent key reads back as its default.
 */
#include "equipment/EquipmentSession.h"

namespace velmora {

EquipmentSession EquipmentSession::Read(const SessionStore& store, const GameDatabase& db) {
  EquipmentSession session;
  if (const auto kind = store.Read(kTreeKind)) session.TreeKind = static_cast<std::uint8_t>(*kind);
  if (const auto code = store.Read(kItem))
    if (auto item = ReadItemCode(*code, db)) session.Item = *item;
  session.WearableOnly = store.Read(kWearableOnly).value_or(0) == 1;
  return session;
}

void EquipmentSession::Write(SessionStore& store) const {
  if (TreeKind) store.Write(kTreeKind, *TreeKind);
  if (Item) store.Write(kItem, ItemCode(*Item));
  if (WearableOnly) store.Write(kWearableOnly, 1);
}

}  // namespace velmora
