// fuzz_session: the remembered values of a settings file, as lines "key=value", through the
// reader the main window uses after loading. Whatever it keeps must fit the tables and the
// limits, and what it keeps must read back the same from the values it would write.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "gamedb/GameDatabase.h"
#include "monsters/MonsterList.h"
#include "session/SessionStore.h"
#include "tests/fakes/EverySession.h"

namespace velmora::fuzz {
namespace {

constexpr int kPages = 7;
constexpr std::size_t kSaved = 3;
using testing::EverySession;

std::map<std::string, std::string> Parse(std::string_view text) {
  std::map<std::string, std::string> values;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    if (const std::size_t equals = line.find('='); equals != std::string_view::npos)
      values[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return values;
}

void CheckFits(const EverySession& session, const GameDatabase& db) {
  const WindowSession& w = session.Window;
  if (w.Page) FUZZ_REQUIRE(*w.Page >= 0 && *w.Page < kPages);
  if (session.Character.Row) FUZZ_REQUIRE(*session.Character.Row < kSaved);
  const EquipmentSession& e = session.Equipment;
  if (e.TreeKind) FUZZ_REQUIRE(*e.TreeKind >= 1 && *e.TreeKind <= 9);
  if (e.Item) FUZZ_REQUIRE(db.Equipment.Has(e.Item->Item));
  const MonsterSession& m = session.Monsters;
  if (m.MobMap) FUZZ_REQUIRE(*m.MobMap >= 1 && *m.MobMap <= 12);
  if (!m.Monsters.empty()) {
    FUZZ_REQUIRE(m.MobMap.has_value());
    const auto listed = MapMonsters(db.Monsters, *m.MobMap);
    for (std::uint16_t row : m.Monsters) {
      FUZZ_REQUIRE(db.Monsters.Has(row));
      FUZZ_REQUIRE(std::find(listed.begin(), listed.end(), row) != listed.end());
    }
  }
  const QuestSession& q = session.Quests;
  if (q.Quest) FUZZ_REQUIRE(db.Quests.Has(*q.Quest));
  if (q.Point) FUZZ_REQUIRE(q.Quest.has_value() && *q.Point >= 1 && *q.Point <= 5);
  if (const auto& gear = session.Loadout.Gear) {
    FUZZ_REQUIRE(!gear->Empty());
    for (int part = 1; part <= kLoadoutParts; ++part) {
      const std::uint16_t item = gear->Slots[part].Item;
      FUZZ_REQUIRE(item == 0 || LoadoutPart(db, item) == part);
    }
  }
}

}  // namespace
}  // namespace velmora::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  velmora::GameDatabase& db = velmora::Db();
  velmora::BuildAllTables(db);
  // A few quests, so that quest rows and points are there to be checked.
  db.Quests.SetSlots(4);
  for (std::size_t row = 1; row <= 3; ++row) {
    velmora::QuestType& q = db.Quests.Row(row);
    q.Name = "Quest " + std::to_string(row);
    for (int p = 1; p <= static_cast<int>(row); ++p) q.PointMap[p] = static_cast<std::uint8_t>(p);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora;
  using namespace velmora::fuzz;
  const GameDatabase& db = Db();
  const SessionStore source(Parse(std::string_view(reinterpret_cast<const char*>(data), size)));
  const EverySession read = EverySession::Read(source, db, kPages, kSaved);
  CheckFits(read, db);
  FUZZ_REQUIRE(EverySession::Read(read.Store(kPages), db, kPages, kSaved) == read);
  return 0;
}
