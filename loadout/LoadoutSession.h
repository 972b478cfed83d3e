#pragma once

#include <optional>

#include "loadout/Loadout.h"
#include "session/SessionStore.h"

namespace velmora {

struct GameDatabase;

// What the loadout page remembers: the loadout, when it is not empty, as its share code.
struct LoadoutSession {
  static constexpr TextSetting kLoadout{"Loadout/Code", kMaxSettingLength};

  std::optional<Loadout> Gear;
  friend bool operator==(const LoadoutSession&, const LoadoutSession&) = default;

  static LoadoutSession Read(const SessionStore& store, const GameDatabase& db);
  void Write(SessionStore& store) const;
};

}  // namespace velmora
