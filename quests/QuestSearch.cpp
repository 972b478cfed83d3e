/*
 * Turns the search field's text into a filter over the quest table. A number or a range of numbers
 * becomes a level filter, and any other text becomes a case-folded substring matched against name
 * and path. QuestSearch folds every quest's texts once when it is built, and Find walks those
 * cached entries, so it has to be rebuilt whenever the table is reloaded.
 */
#include "quests/QuestSearch.h"

#include <algorithm>

#include "gamedb/TextFold.h"

namespace velmora {

namespace {

// Digits at the front of `text`, consumed; none when it does not start with a digit. Long
// numbers stop growing past any level there is.
std::optional<int> TakeNumber(std::string_view& text) {
  std::size_t length = 0;
  int value = 0;
  while (length < text.size() && text[length] >= '0' && text[length] <= '9') {
    // Clamping at each step keeps value * 10 well inside int: "1234567" stops at 100000.
    value = std::min(value * 10 + (text[length] - '0'), 100000);
    ++length;
  }
  if (length == 0) return std::nullopt;
  text.remove_prefix(length);
  return value;
}

}  // namespace

std::optional<LevelRange> ParseLevelRange(std::string_view text) {
  text = TrimBlanks(text);
  const std::optional<int> low = TakeNumber(text);
  if (!low) return std::nullopt;
  if (text.empty()) return LevelRange{*low, *low};
  text = TrimBlanks(text);
  // After the first number only a dash may follow, so "30x" or "30 40" is not a range and is
  // searched as text instead.
  if (text.empty() || text.front() != '-') return std::nullopt;
  text = TrimBlanks(text.substr(1));
  const std::optional<int> high = TakeNumber(text);
  if (!high || !text.empty()) return std::nullopt;
  // Either order is accepted: "40 - 30" gives Low 30 and High 40.
  return LevelRange{std::min(*low, *high), std::max(*low, *high)};
}

QuestSearch::QuestSearch(const Table<QuestType>& quests) {
  entries_.reserve(quests.HighSlot());
  for (std::size_t row = 1; row <= quests.HighSlot(); ++row)
    entries_.push_back({FoldCase(quests[row].Name), FoldCase(quests[row].Path), quests[row].Level});
}

std::vector<std::uint16_t> QuestSearch::Find(std::string_view text) const {
  std::vector<std::uint16_t> rows;
  const std::string_view trimmed = TrimBlanks(text);
  const std::optional<LevelRange> range = ParseLevelRange(trimmed);
  // An empty text is no range, so the needle is empty, and find of an empty string succeeds at
  // position 0 for every entry.
  const std::string needle = range ? std::string() : FoldCase(trimmed);
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& entry = entries_[i];
    const bool match = range ? entry.Level >= range->Low && entry.Level <= range->High
                             : entry.Name.find(needle) != std::string::npos ||
                                   entry.Path.find(needle) != std::string::npos;
    // A text such as "30" is only ever a level filter and is never looked for in names or paths.
    if (match) rows.push_back(static_cast<std::uint16_t>(i + 1));
  }
  return rows;
}

}  // namespace velmora
