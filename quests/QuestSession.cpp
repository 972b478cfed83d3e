/*
 * Restores and stores the quest page's quest and point. A stored quest the table lacks is dropped,
 * and so is a point that quest does not have, so an edited or stale store never selects a missing
 * record.
 */
#include "quests/QuestSession.h"

#include <algorithm>
#include <vector>

#include "gamedb/GameDatabase.h"

namespace velmora {

QuestSession QuestSession::Read(const SessionStore& store, const GameDatabase& db) {
  QuestSession session;
  const auto quest = store.Read(kQuest);
  if (!quest || !db.Quests.Has(static_cast<std::size_t>(*quest))) return session;
  session.Quest = static_cast<std::uint16_t>(*quest);
  const std::vector<std::uint8_t> points = QuestPointNumbers(db.Quests[*session.Quest]);
  if (const auto point = store.Read(kPoint);
      point && std::find(points.begin(), points.end(), *point) != points.end())
    session.Point = static_cast<std::uint8_t>(*point);
  return session;
}

void QuestSession::Write(SessionStore& store) const {
  if (!Quest) return;
  store.Write(kQuest, *Quest);
  // The point is written only along with a quest, matching Read, which ignores a point without a
  // valid quest.
  if (Point) store.Write(kPoint, *Point);
}

}  // namespace velmora
