/*
 * Stores and restores the monster page's map and its selected monsters through the session store.
 * Read checks the stored rows against the map's present monster list.
 */
#include "monsters/MonsterSession.h"

#include <algorithm>

#include "gamedb/GameDatabase.h"

namespace velmora {

MonsterSession MonsterSession::Read(const SessionStore& store, const GameDatabase& db) {
  MonsterSession session;
  const auto map = store.Read(kMobMap);
  // Without a stored map the session stays empty and the stored monsters are not read at all.
  if (!map) return session;
  session.MobMap = static_cast<std::uint8_t>(*map);
  const std::vector<std::uint16_t> listed = MapMonsters(db.Monsters, *session.MobMap);
  std::vector<bool> chosen(listed.size(), false);
  // Rows go through flags rather than straight into the result. A row the map does not list is
  // dropped, a duplicate only sets its flag again, and the result follows list order: stored {9,
  // 3, 9} on a map listing 3, 5, 9 gives {3, 9}.
  for (const long long row : store.Read(kMonsters)) {
    const auto found = std::find(listed.begin(), listed.end(), row);
    if (found != listed.end()) chosen[found - listed.begin()] = true;
  }
  for (std::size_t i = 0; i < listed.size(); ++i)
    if (chosen[i]) session.Monsters.push_back(listed[i]);
  return session;
}

void MonsterSession::Write(SessionStore& store) const {
  if (!MobMap) return;
  store.Write(kMobMap, *MobMap);
  store.Write(kMonsters, std::vector<long long>(Monsters.begin(), Monsters.end()));
}

}  // namespace velmora
