#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedb/Records.h"

namespace velmora {

// Levels from Low to High, both included.
struct LevelRange {
  int Low = 0;
  int High = 0;
  friend bool operator==(const LevelRange&, const LevelRange&) = default;
};

// A number ("30") or a range ("30-40", "40 - 30") typed into the search field; none for any
// other text.
std::optional<LevelRange> ParseLevelRange(std::string_view text);

// Narrows the quest list. A number or a range keeps the quests whose level is in it; any other
// text keeps those whose name or path contains it, ignoring letter case. Folds the texts once,
// so it is made after the quests file has been read.
class QuestSearch {
 public:
  QuestSearch() = default;
  explicit QuestSearch(const Table<QuestType>& quests);

  // The rows of the quests that match, in table order; every row for an empty text.
  std::vector<std::uint16_t> Find(std::string_view text) const;

 private:
  struct Entry {
    std::string Name;
    std::string Path;
    int Level = 0;
  };
  std::vector<Entry> entries_;  // row r at index r - 1
};

}  // namespace velmora
