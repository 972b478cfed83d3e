/*
 * Checks that the remembered window, character, equipment, monster, quest and loadout settings
 * survive a write and a read. Each test builds a state, turns it into key and text pairs with
 * Store(kPages).Values(), copies them into a std::map so single keys can be replaced, and reads
 * them back with SessionState::Read against the fixture's tables, kPages pages and kSaved roster
 * rows. Read is expected to drop a value that does not fit, together with the values that depend
 * on it, and to keep the rest. The fixture cuts the quest table down, so quest limits here come
 * from the constructor, not from the shipped tables.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>

#include "gamedb/GameDatabase.h"
#include "gamedb/ShareCode.h"
#include "loadout/LoadoutCode.h"
#include "monsters/MonsterList.h"
#include "session/SessionStore.h"
#include "tests/fakes/EverySession.h"

namespace velmora::testing {
namespace {

// A window of 7 tabs and a roster of 3 saved characters.
constexpr int kPages = 7;
// Roster rows 0 to 2 are valid; row 3 is refused.
constexpr std::size_t kSaved = 3;
using SessionState = EverySession;
// The map of Full(); mapMonsters holds its monsters in list order.
constexpr std::uint8_t kMap = 3;

class SessionStateTest : public ::testing::Test {
 protected:
  SessionStateTest() {
    // Shipped tables first; the quest table is then replaced below.
    BuildAllTables(db);
    // Quest 1 has points 1 and 3; quest 2 none.
    db.Quests.SetSlots(3);
    QuestType& quest = db.Quests.Row(1);
    // A nonzero PointMap[p] marks point p as present; point 2 stays 0, so "Quests/Point" = "2" is
    // refused later.
    quest.PointMap[1] = 2;
    quest.PointMap[3] = 5;
    mapMonsters = MapMonsters(db.Monsters, kMap);
    // The first monster of map 4, used to check that a monster of another map is dropped.
    otherMapMonster = MapMonsters(db.Monsters, kMap + 1).front();
  }

  // A session with a value in every place.
  SessionState Full() const {
    // Every optional field is set, so a lost value shows up as a difference from Full().
    SessionState state;
    state.Window.Page = 5;
    state.Window.Place = WindowPlace{-40, 1200};
    state.Character.Row = 2;
    state.Equipment.TreeKind = 4;
    // Item row 12 with an upgrade, two slots, an option and extension on slot 1, and craft values;
    // all of these must come back through the item code.
    SharedItem item{12, {}};
    item.State.Upgrade = 5;
    item.State.SlotCount = 2;
    item.State.SlotOption[1] = 3;
    item.State.SlotExtended[1] = 1;
    item.State.Craft = 1;
    item.State.CraftLine = 2;
    item.State.CraftLevel = 3;
    state.Equipment.Item = item;
    state.Monsters.MobMap = kMap;
    state.Monsters.Monsters = {mapMonsters[0], mapMonsters[2]};
    state.Quests.Quest = 1;
    state.Quests.Point = 3;
    Loadout gear;
    gear.Slots[5] = SharedItem{10, {}};  // Mithril Great Sword
    gear.Slots[5].State.Upgrade = 7;
    gear.Slots[5].State.SlotCount = 2;
    gear.Slots[7] = SharedItem{48, {}};  // Lapis Orb
    state.Loadout.Gear = gear;
    return state;
  }

  // The pairs are copied into a map so a test can overwrite or add one key before reading.
  std::map<std::string, std::string> FullValues() const {
    std::map<std::string, std::string> values;
    for (const auto& [key, text] : Full().Store(kPages).Values()) values[key] = text;
    return values;
  }

  SessionState Read(const std::map<std::string, std::string>& values) const {
    // kSaved is the roster size that Read checks Characters/Row against.
    return SessionState::Read(SessionStore(values), db, kPages, kSaved);
  }

  GameDatabase db;
  std::vector<std::uint16_t> mapMonsters;
  std::uint16_t otherMapMonster = 0;
};

TEST_F(SessionStateTest, EveryValueComesBackAsWritten) {
  // Full() uses mapMonsters[2], so map 3 needs at least three monsters.
  ASSERT_GE(mapMonsters.size(), 3u);
  EXPECT_EQ(Read(FullValues()), Full());
  // And a session with nothing chosen yet writes nothing and reads back empty.
  EXPECT_TRUE(SessionState().Store(kPages).Values().empty());
  // Reading no values at all yields the default state; nothing is made up.
  EXPECT_EQ(Read({}), SessionState());
}

// The first and the last value of every remembered setting come back: the ends of each range,
// the first and last item, map and monster, quest and point.
TEST_F(SessionStateTest, TheEndsOfEveryRangeComeBack) {
  // Adds point 5 to quest 1 for the "point 5" case; each test gets its own fixture, so other tests
  // do not see it.
  db.Quests.Row(1).PointMap[5] = 4;  // quest 1 has points 1, 3 and 5
  using Set = std::function<void(SessionState&)>;
  // Builds a setter that picks a map and only the first or the last monster of that map's list.
  const auto onMap = [this](std::uint8_t map, bool last) {
    return [this, map, last](SessionState& s) {
      const std::vector<std::uint16_t> rows = MapMonsters(db.Monsters, map);
      s.Monsters.MobMap = map;
      s.Monsters.Monsters = {last ? rows.back() : rows.front()};
    };
  };
  const struct {
    const char* what;
    Set set;
  } cases[] = {
      {"the first page", [](SessionState& s) { s.Window.Page = 0; }},
      {"the last page", [](SessionState& s) { s.Window.Page = kPages - 1; }},
      {"the window far up and left",
       [](SessionState& s) {
         // 100000 in each direction is accepted; 100001 is refused in the next test.
         s.Window.Place = WindowPlace{-100000, -100000};
       }},
      {"the window far down and right",
       [](SessionState& s) {
         s.Window.Place = WindowPlace{100000, 100000};
       }},
      {"the first roster row", [](SessionState& s) { s.Character.Row = 0; }},
      {"the last roster row", [](SessionState& s) { s.Character.Row = 2; }},
      {"the first kind", [](SessionState& s) { s.Equipment.TreeKind = 1; }},
      {"the last kind", [](SessionState& s) { s.Equipment.TreeKind = 9; }},
      {"the first item",
       [](SessionState& s) {
         s.Equipment.Item = SharedItem{1, {}};
       }},
      {"the last item",
       [](SessionState& s) {
         s.Equipment.Item = SharedItem{192, {}};
       }},
      {"the first map and its first monster", onMap(1, false)},
      {"the first map and its last monster", onMap(1, true)},
      {"the last map and its first monster", onMap(12, false)},
      {"the last map and its last monster", onMap(12, true)},
      {"the first quest at its first point",
       [](SessionState& s) {
         s.Quests.Quest = 1;
         s.Quests.Point = 1;
       }},
      {"the first quest at point 5", [](SessionState& s) { s.Quests.Point = 5; }},
      {"the last quest",
       [](SessionState& s) {
         s.Quests.Quest = 2;
         s.Quests.Point.reset();
       }},
      {"a loadout of every part, the last row among them",
       [](SessionState& s) {
         Loadout gear;
         const std::uint16_t rows[] = {189, 190, 191, 192, 1, 21, 41};
         // One row per part, with rows[part - 1] for parts counted from 1, so the last item row
         // 192 and the first row 1 both appear.
         for (int part = 1; part <= kLoadoutParts; ++part) gear.Slots[part] = {rows[part - 1], {}};
         s.Loadout.Gear = gear;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from Full(), so only the one changed setting differs, and the comparison
    // still covers every other field.
    SessionState state = Full();
    c.set(state);
    std::map<std::string, std::string> values;
    for (const auto& [key, text] : state.Store(kPages).Values()) values[key] = text;
    EXPECT_EQ(Read(values), state);
  }
  // The last monster of the table, "Andreas Schultz" on map 12.
  EXPECT_EQ(MapMonsters(db.Monsters, 12).back(), 165);
}

TEST_F(SessionStateTest, TheFileKeepsReadableKeysAndNumbers) {
  const std::map<std::string, std::string> values = FullValues();
  // Numbers are written as plain decimal text.
  EXPECT_EQ(values.at("Window/Page"), "5");
  EXPECT_EQ(values.at("Window/X"), "-40");
  EXPECT_EQ(values.at("Characters/Row"), "2");
  EXPECT_EQ(values.at("Equipment/Kind"), "4");
  // rfind at position 0 tests for a prefix: the item is kept as a share code that starts with
  // VM1-I-.
  EXPECT_EQ(values.at("Equipment/Item").rfind("VM1-I-", 0), 0u);
  EXPECT_EQ(values.at("Monsters/Map"), "3");
  EXPECT_EQ(values.at("Monsters/Selected"),
            std::to_string(mapMonsters[0]) + "," + std::to_string(mapMonsters[2]));
  EXPECT_EQ(values.at("Quests/Point"), "3");
  EXPECT_EQ(values.at("Loadout/Code"), LoadoutCode(*Full().Loadout.Gear));
  EXPECT_EQ(values.at("Loadout/Code").rfind("VM1-L-", 0), 0u);
}

// An empty loadout is no loadout: not written, and read as none.
TEST_F(SessionStateTest, AnEmptyLoadoutIsNeitherWrittenNorRead) {
  SessionState state = Full();
  // Loadout{} has no slot filled, and Store writes no code for it.
  state.Loadout.Gear = Loadout{};
  std::map<std::string, std::string> values;
  for (const auto& [key, text] : state.Store(kPages).Values()) values[key] = text;
  EXPECT_EQ(values.count("Loadout/Code"), 0u);
  // Even the code of an empty loadout, put in by hand, reads as no loadout.
  values["Loadout/Code"] = LoadoutCode(Loadout{});
  SessionState expected = Full();
  expected.Loadout.Gear.reset();
  EXPECT_EQ(Read(values), expected);
}

// One value that does not fit takes out only itself (and what depends on it); the rest of the
// file is read.
TEST_F(SessionStateTest, AValueThatDoesNotFitIsLeftOutAlone) {
  // Raw 13-byte item records; as their comments show, the first two bytes are the item row with
  // the low byte first (0xE7, 0x03 is 999), and the third byte is the upgrade.
  std::array<std::uint8_t, 13> badUpgrade{12, 0, 9};    // item 12 at upgrade 9
  std::array<std::uint8_t, 13> noSuchItem{0xE7, 0x03};  // item 999
  using Clear = std::function<void(SessionState&)>;
  const Clear noPage = [](SessionState& s) { s.Window.Page.reset(); };
  const Clear noWindow = [](SessionState& s) { s.Window.Place.reset(); };
  const Clear noCharacter = [](SessionState& s) { s.Character.Row.reset(); };
  const Clear noKind = [](SessionState& s) { s.Equipment.TreeKind.reset(); };
  const Clear noItem = [](SessionState& s) { s.Equipment.Item.reset(); };
  const Clear noMap = [](SessionState& s) {
    // The selected monsters depend on the map, so they go with it.
    s.Monsters.MobMap.reset();
    s.Monsters.Monsters.clear();
  };
  const Clear noQuest = [](SessionState& s) {
    // The point depends on the quest, so it goes too.
    s.Quests.Quest.reset();
    s.Quests.Point.reset();
  };
  const Clear noPoint = [](SessionState& s) { s.Quests.Point.reset(); };
  const Clear noGear = [](SessionState& s) { s.Loadout.Gear.reset(); };
  // Builds a loadout share code straight from a raw record, so a case can hold a record that no
  // Loadout would produce.
  const auto loadoutCode = [](std::vector<std::uint8_t> record) {
    return EncodeShareCode(ShareKind::Loadout, record, 1);
  };
  std::string damagedGear = LoadoutCode(*Full().Loadout.Gear);
  // One character of a valid code is switched between '0' and '1'; the read must refuse the result
  // rather than take some other loadout.
  damagedGear[12] = damagedGear[12] == '0' ? '1' : '0';
  // Limits shown by the cases: page 0 to 6, kind 1 to 9, map 1 to 12, window coordinates within
  // ±100000, quest 1 to 2, and only points present in PointMap. Text that is not a plain decimal
  // number, such as "1.5", "5x", "0x10", an empty string or an overflowing number, is refused like
  // an out-of-range value.
  const struct {
    const char* key;
    std::string text;
    Clear clear;
  } cases[] = {
      {"Window/Page", "7", noPage},
      {"Window/Page", "-1", noPage},
      {"Window/Page", "two", noPage},
      {"Window/Page", "1.5", noPage},
      {"Window/Page", "", noPage},
      {"Window/Page", "99999999999999999999999", noPage},
      {"Window/X", "100001", noWindow},
      {"Window/Y", "0x10", noWindow},
      {"Characters/Row", "3", noCharacter},
      {"Characters/Row", "-1", noCharacter},
      {"Equipment/Kind", "0", noKind},
      {"Equipment/Kind", "10", noKind},
      {"Equipment/Kind", "5x", noKind},
      {"Equipment/Item", EncodeShareCode(ShareKind::Item, badUpgrade), noItem},
      {"Equipment/Item", EncodeShareCode(ShareKind::Item, noSuchItem), noItem},
      {"Equipment/Item", "VM1-I-garbage", noItem},
      {"Equipment/Item", "12", noItem},
      {"Monsters/Map", "13", noMap},
      {"Monsters/Map", "0", noMap},
      {"Quests/Quest", "3", noQuest},
      {"Quests/Quest", "0", noQuest},
      {"Quests/Quest", "65537", noQuest},
      {"Quests/Point", "2", noPoint},  // the quest has no point 2
      {"Quests/Point", "6", noPoint},
      {"Quests/Point", "0", noPoint},
      {"Loadout/Code", damagedGear, noGear},
      {"Loadout/Code", LoadoutCode(*Full().Loadout.Gear).substr(0, 30), noGear},
      {"Loadout/Code", loadoutCode({0x80}), noGear},  // an eighth part
      // A helm (row 175) in the gloves' slot.
      {"Loadout/Code", loadoutCode({0x01, 175, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), noGear},
      {"Loadout/Code", loadoutCode({0x10, 0xE7, 0x03, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), noGear},
      {"Loadout/Code", ItemCode(SharedItem{10, {}}), noGear},
      {"Loadout/Code", "VM1-L-garbage", noGear},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.text);
    std::map<std::string, std::string> values = FullValues();
    // Replaces one key; every other key stays as Full() wrote it.
    values[c.key] = c.text;
    SessionState expected = Full();
    // The expected state is Full() minus the refused value and whatever depends on it.
    c.clear(expected);
    EXPECT_EQ(Read(values), expected);
  }
}

TEST_F(SessionStateTest, OnlyTheMapsOwnListedMonstersAreSelectedEachOnceInListOrder) {
  const std::string first = std::to_string(mapMonsters[0]);
  const std::string third = std::to_string(mapMonsters[2]);
  std::map<std::string, std::string> values = FullValues();
  // Mixes separators, a non-number, an empty entry, a monster of map 4, 0, 65536, -3 and a repeat
  // of the third monster. Only the map's own monsters remain, each once, in the map's list order
  // rather than the text's order.
  values["Monsters/Selected"] =
      third + ", x," + std::to_string(otherMapMonster) + ",," + first + " 0 65536 -3 " + third;
  EXPECT_EQ(Read(values).Monsters.Monsters,
            (std::vector<std::uint16_t>{mapMonsters[0], mapMonsters[2]}));
  // When nothing is usable, no monster is selected, but the map itself is still read.
  values["Monsters/Selected"] = "\x01\xFF garbage";
  EXPECT_TRUE(Read(values).Monsters.Monsters.empty());
  EXPECT_EQ(Read(values).Monsters.MobMap, kMap);
}

TEST_F(SessionStateTest, UnknownKeysChangeNothingAndARosterWithoutRowsTakesNoRow) {
  std::map<std::string, std::string> values = FullValues();
  // An unknown key, and a known key name under another group, are both ignored.
  values["Window/Colour"] = "red";
  values["General/Page"] = "1";
  EXPECT_EQ(Read(values), Full());
  // With kSaved 0 no row is valid, so the stored row 2 is dropped.
  SessionState state = SessionState::Read(SessionStore(FullValues()), db, kPages, 0);
  EXPECT_FALSE(state.Character.Row.has_value());
}

}  // namespace
}  // namespace velmora::testing
