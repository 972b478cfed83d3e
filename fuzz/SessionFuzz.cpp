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
#include "session/SessionState.h"

namespace velmora::fuzz {
namespace {

constexpr SessionLimits kLimits{7, 3};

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

void CheckFits(const SessionState& s, const GameDatabase& db) {
  if (s.Page) FUZZ_REQUIRE(*s.Page >= 0 && *s.Page < kLimits.Pages);
  if (s.Character) FUZZ_REQUIRE(*s.Character < kLimits.SavedCharacters);
  if (s.TreeKind) FUZZ_REQUIRE(*s.TreeKind >= 1 && *s.TreeKind <= 9);
  if (s.Item) FUZZ_REQUIRE(db.Equipment.Has(s.Item->Item));
  if (s.MobMap) FUZZ_REQUIRE(*s.MobMap >= 1 && *s.MobMap <= 12);
  if (!s.Monsters.empty()) {
    FUZZ_REQUIRE(s.MobMap.has_value());
    const auto listed = MapMonsters(db.Monsters, *s.MobMap);
    for (std::uint16_t row : s.Monsters) {
      FUZZ_REQUIRE(db.Monsters.Has(row));
      FUZZ_REQUIRE(std::find(listed.begin(), listed.end(), row) != listed.end());
    }
  }
  if (s.Quest) FUZZ_REQUIRE(db.Quests.Has(*s.Quest));
  if (s.QuestPoint) FUZZ_REQUIRE(s.Quest.has_value() && *s.QuestPoint >= 1 && *s.QuestPoint <= 5);
  if (s.Gear) {
    FUZZ_REQUIRE(!s.Gear->Empty());
    for (int part = 1; part <= kLoadoutParts; ++part) {
      const std::uint16_t item = s.Gear->Slots[part].Item;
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
  const KeyValueMap source(Parse(std::string_view(reinterpret_cast<const char*>(data), size)));
  const SessionState read = SessionState::Read(source, db, kLimits);
  CheckFits(read, db);
  std::map<std::string, std::string> written;
  for (const auto& [key, value] : read.Values()) written[key] = value;
  FUZZ_REQUIRE(SessionState::Read(KeyValueMap(written), db, kLimits) == read);
  return 0;
}
