#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "quests/QuestNavigation.h"
#include "session/SessionStore.h"

namespace velmora {

struct GameDatabase;

// What the quest page remembers: the quest and the point of it shown.
struct QuestSession {
  static constexpr NumberSetting kQuest{"Quests/Quest", 1,
                                        std::numeric_limits<std::uint16_t>::max()};
  static constexpr NumberSetting kPoint{"Quests/Point", 1, kQuestPointCount};

  std::optional<std::uint16_t> Quest;  // a quest the file has
  std::optional<std::uint8_t> Point;   // a point the quest has
  friend bool operator==(const QuestSession&, const QuestSession&) = default;

  static QuestSession Read(const SessionStore& store, const GameDatabase& db);
  void Write(SessionStore& store) const;
};

}  // namespace velmora
