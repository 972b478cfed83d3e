/*
 * Restores the remembered session from key-value text and turns it back into key-value pairs.
 * Every number goes through Number, which accepts only a whole decimal within bounds. A value that
 * depends on another (the monsters on the map, the point on the quest) is read only after that
 * value has passed, so each kept value refers to something the tables have.
 */
#include "session/SessionState.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "gamedb/GameDatabase.h"
#include "loadout/LoadoutCode.h"
#include "monsters/MonsterList.h"
#include "quests/QuestNavigation.h"

namespace velmora {

namespace {

constexpr int kEquipmentKinds = 9;
// Far beyond any desktop, yet safe to add a window's size to.
constexpr long long kWindowReach = 100000;

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A whole decimal number in low..high; anything else (words, fractions, overflow) is none.
std::optional<long long> Number(std::string_view text, long long low, long long high) {
  text = Trimmed(text);
  long long value = 0;
  // from_chars accepts a leading minus sign but no plus, so "+5" gives none; so does "12abc",
  // whose parse stops before the end.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

std::optional<long long> NumberAt(const KeyValueSource& source, std::string_view key, long long low,
                                  long long high) {
  const std::optional<std::string> text = source.Value(key);
  return text ? Number(*text, low, high) : std::nullopt;
}

// The monsters of the list that the map lists, each once, in the map's list order.
std::vector<std::uint16_t> ReadMonsters(std::string_view text, const GameDatabase& db,
                                        std::uint8_t map) {
  const std::vector<std::uint16_t> listed = MapMonsters(db.Monsters, map);
  std::vector<bool> chosen(listed.size(), false);
  std::size_t start = 0;
  while (start < text.size()) {
    // Comma, space and tab all separate rows, so "3, 7" works: the empty piece between the comma
    // and the space parses to none and is skipped.
    std::size_t end = text.find_first_of(", \t", start);
    if (end == std::string_view::npos) end = text.size();
    if (const auto row =
            Number(text.substr(start, end - start), 1, std::numeric_limits<std::uint16_t>::max())) {
      const auto found = std::find(listed.begin(), listed.end(), *row);
      // Setting a flag instead of pushing makes a repeated row count once.
      if (found != listed.end()) chosen[found - listed.begin()] = true;
    }
    // At the last piece end equals text.size(), so start moves past the end and the loop stops.
    start = end + 1;
  }
  std::vector<std::uint16_t> rows;
  // The output follows the map's list, not the typed order: "7,3,7" with listed {3,5,7} gives
  // {3,7}.
  for (std::size_t i = 0; i < listed.size(); ++i)
    if (chosen[i]) rows.push_back(listed[i]);
  return rows;
}

std::string JoinRows(const std::vector<std::uint16_t>& rows) {
  std::string text;
  for (const std::uint16_t row : rows) {
    if (!text.empty()) text += ',';
    text += std::to_string(row);
  }
  return text;
}

}  // namespace

SessionState SessionState::Read(const KeyValueSource& source, const GameDatabase& db,
                                const SessionLimits& limits) {
  SessionState state;
  // The range is 0..Pages-1; with Pages 0 no value fits, so Page stays unset.
  if (const auto page = NumberAt(source, kPageKey, 0, limits.Pages - 1))
    state.Page = static_cast<int>(*page);
  const auto x = NumberAt(source, kWindowXKey, -kWindowReach, kWindowReach);
  const auto y = NumberAt(source, kWindowYKey, -kWindowReach, kWindowReach);
  // The window is placed only when both coordinates are present and fit.
  if (x && y) state.Window = WindowPlace{static_cast<int>(*x), static_cast<int>(*y)};
  // With an empty roster no row can fit, so none is read.
  if (limits.SavedCharacters > 0)
    if (const auto row =
            NumberAt(source, kCharacterKey, 0, static_cast<long long>(limits.SavedCharacters) - 1))
      state.Character = static_cast<std::size_t>(*row);

  if (const auto kind = NumberAt(source, kTreeKindKey, 1, kEquipmentKinds))
    state.TreeKind = static_cast<std::uint8_t>(*kind);
  if (const auto code = source.Value(kItemKey))
    if (auto item = ReadItemCode(*code, db)) state.Item = *item;

  // Monsters are read only under a valid map, because each row is checked against that map's list.
  if (const auto map = NumberAt(source, kMobMapKey, 1, kMobMapCount)) {
    state.MobMap = static_cast<std::uint8_t>(*map);
    if (const auto rows = source.Value(kMonstersKey))
      state.Monsters = ReadMonsters(*rows, db, *state.MobMap);
  }

  if (const auto quest = NumberAt(source, kQuestKey, 1, std::numeric_limits<std::uint16_t>::max());
      quest && db.Quests.Has(static_cast<std::size_t>(*quest))) {
    state.Quest = static_cast<std::uint16_t>(*quest);
    // The point has to be one of this quest's point numbers, not merely a number in
    // 1..kQuestPointCount.
    const std::vector<std::uint8_t> points = QuestPointNumbers(db.Quests[*state.Quest]);
    if (const auto point = NumberAt(source, kQuestPointKey, 1, kQuestPointCount);
        point && std::find(points.begin(), points.end(), *point) != points.end())
      state.QuestPoint = static_cast<std::uint8_t>(*point);
  }
  if (const auto code = source.Value(kLoadoutKey))
    if (auto loadout = ReadLoadoutCode(*code, db); loadout && !loadout->Empty())
      state.Gear = *loadout;
  return state;
}

std::vector<std::pair<std::string, std::string>> SessionState::Values() const {
  std::vector<std::pair<std::string, std::string>> values;
  const auto put = [&values](const char* key, std::string text) {
    values.emplace_back(key, std::move(text));
  };
  if (Page) put(kPageKey, std::to_string(*Page));
  if (Window) {
    put(kWindowXKey, std::to_string(Window->X));
    put(kWindowYKey, std::to_string(Window->Y));
  }
  if (Character) put(kCharacterKey, std::to_string(*Character));
  if (TreeKind) put(kTreeKindKey, std::to_string(*TreeKind));
  if (Item) put(kItemKey, ItemCode(*Item));
  // Monsters and the quest point are written only under their map and their quest, the dependency
  // Read relies on.
  if (MobMap) {
    put(kMobMapKey, std::to_string(*MobMap));
    if (!Monsters.empty()) put(kMonstersKey, JoinRows(Monsters));
  }
  if (Quest) {
    put(kQuestKey, std::to_string(*Quest));
    if (QuestPoint) put(kQuestPointKey, std::to_string(*QuestPoint));
  }
  if (Gear && !Gear->Empty()) put(kLoadoutKey, LoadoutCode(*Gear));
  return values;
}

}  // namespace velmora
