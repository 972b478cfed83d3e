#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "monsters/MonsterList.h"
#include "session/SessionStore.h"

namespace velmora {

struct GameDatabase;

// What the monster page remembers: the map shown and the monsters selected on it.
struct MonsterSession {
  static constexpr NumberSetting kMobMap{"Monsters/Map", 1, kMobMapCount};
  static constexpr NumberListSetting kMonsters{"Monsters/Selected", 1,
                                               std::numeric_limits<std::uint16_t>::max()};

  std::optional<std::uint8_t> MobMap;   // 1..12
  std::vector<std::uint16_t> Monsters;  // selected monster rows of MobMap, in list order
  friend bool operator==(const MonsterSession&, const MonsterSession&) = default;

  // Only monsters the map lists are selected, each once, in the map's list order.
  static MonsterSession Read(const SessionStore& store, const GameDatabase& db);
  void Write(SessionStore& store) const;
};

}  // namespace velmora
