/*
 * Tests the level parser and the quest search built on a quest table. ParseLevelRange turns the
 * search text into an inclusive level range or into nothing. QuestSearch::Find lists table rows in
 * ascending order: by level when the text parses as a range, otherwise by a case-insensitive match
 * in the name or path.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "quests/QuestSearch.h"

namespace velmora {
namespace {

TEST(QuestSearchTest, ParsesANumberOrARange) {
  struct Case {
    const char* text;
    std::optional<LevelRange> range;
  };
  // Spaces around the text and around a single hyphen are allowed, and reversed bounds are
  // swapped. A number too large to hold is capped at 100000 instead of wrapping. Any other text,
  // including an empty one, parses to nothing.
  const Case cases[] = {
      {"30", LevelRange{30, 30}},
      {" 7 ", LevelRange{7, 7}},
      {"30-40", LevelRange{30, 40}},
      {"40 - 30", LevelRange{30, 40}},
      {"0-0", LevelRange{0, 0}},
      {"99999999999", LevelRange{100000, 100000}},  // no overflow, above every level
      {"30-", std::nullopt},
      {"-30", std::nullopt},
      {"30-40-50", std::nullopt},
      {"30 40", std::nullopt},
      {"3a", std::nullopt},
      {"маяк", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseLevelRange(c.text), c.range) << c.text;
}

QuestType Quest(const std::string& name, std::uint8_t level, const std::string& path) {
  QuestType quest;
  quest.Name = name;
  quest.Level = level;
  quest.Path = path;
  return quest;
}

TEST(QuestSearchTest, NarrowsByNameOrPathOrLevel) {
  Table<QuestType> quests;
  quests.SetSlots(6);
  quests.Row(1) = Quest("Пропавший караван", 17, "Караванная тропа");
  quests.Row(2) = Quest("Старый маяк", 30, "Берег у маяка");
  quests.Row(3) = Quest("Ёлка для Ёжика", 35, "Северный лес");
  quests.Row(4) = Quest("Lost Letters", 40, "Port Lux");
  quests.Row(5) = Quest("Тридцать монет", 55, "Рынок, ряд 30");
  const QuestSearch search(quests);
  struct Case {
    const char* text;
    std::vector<std::uint16_t> rows;
  };
  // Row 0 is never listed, even for an empty text. Case folding covers Cyrillic and Ё, but е does
  // not match ё.
  const Case cases[] = {
      {"", {1, 2, 3, 4, 5}}, {"  ", {1, 2, 3, 4, 5}}, {"КАРАВАН", {1}},  // name and path alike
      {"тропа", {1}},                                                    // path only
      {"МаЯк", {2}},         {"ёжик", {3}},           {"ЁЛКА ДЛЯ", {3}}, {"елка", {}},
      {"lux", {4}},          {"LOST", {4}},           {"30", {2}},  // a number is a level, not a
                                                                    // text of the path
      {"30-40", {2, 3, 4}},  {"40-30", {2, 3, 4}},    {"35 - 35", {3}},  {"0-16", {}},
      {"дракон", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(search.Find(c.text), c.rows) << c.text;
}

TEST(QuestSearchTest, NoQuestsFileListsNothing) {
  EXPECT_TRUE(QuestSearch(Table<QuestType>{}).Find("").empty());
  EXPECT_TRUE(QuestSearch().Find("30").empty());
}

}  // namespace
}  // namespace velmora
