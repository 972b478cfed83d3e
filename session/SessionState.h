#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "equipment/ItemCode.h"
#include "loadout/Loadout.h"

namespace velmora {

struct GameDatabase;

// Where the remembered values are kept: text under keys such as "Quests/Point".
class KeyValueSource {
 public:
  virtual ~KeyValueSource() = default;
  // The text under a key; none when the key is missing or holds something other than text.
  virtual std::optional<std::string> Value(std::string_view key) const = 0;
};

// Values held in memory, for a source made in the program's own code.
class KeyValueMap final : public KeyValueSource {
 public:
  explicit KeyValueMap(std::map<std::string, std::string> values) : values_(std::move(values)) {}
  std::optional<std::string> Value(std::string_view key) const override {
    const auto found = values_.find(std::string(key));
    if (found == values_.end()) return std::nullopt;
    return found->second;
  }

 private:
  std::map<std::string, std::string> values_;
};

// The keys of the settings file.
inline constexpr char kPageKey[] = "Window/Page";
inline constexpr char kWindowXKey[] = "Window/X";
inline constexpr char kWindowYKey[] = "Window/Y";
inline constexpr char kCharacterKey[] = "Characters/Row";
inline constexpr char kTreeKindKey[] = "Equipment/Kind";
inline constexpr char kItemKey[] = "Equipment/Item";
inline constexpr char kMobMapKey[] = "Monsters/Map";
inline constexpr char kMonstersKey[] = "Monsters/Selected";
inline constexpr char kQuestKey[] = "Quests/Quest";
inline constexpr char kQuestPointKey[] = "Quests/Point";
inline constexpr char kLoadoutKey[] = "Loadout/Code";

// What a read value is checked against besides the game tables.
struct SessionLimits {
  int Pages = 0;                    // tabs of the main window
  std::size_t SavedCharacters = 0;  // rows of the roster list
};

// A window's top-left corner on the desktop.
struct WindowPlace {
  int X = 0;
  int Y = 0;
  friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// Where the player was when the program last closed. Every value is optional: a value that was
// missing or did not fit leaves its place as the start-up made it.
struct SessionState {
  std::optional<int> Page;
  std::optional<WindowPlace> Window;
  std::optional<std::size_t> Character;  // roster list row
  std::optional<std::uint8_t> TreeKind;  // 1..9
  std::optional<SharedItem> Item;        // the viewed item with its upgrades
  std::optional<std::uint8_t> MobMap;    // 1..12
  std::vector<std::uint16_t> Monsters;   // selected monster rows of MobMap, in list order
  std::optional<std::uint16_t> Quest;
  std::optional<std::uint8_t> QuestPoint;  // a point the quest has
  std::optional<Loadout> Gear;             // the loadout, when it is not empty
  friend bool operator==(const SessionState&, const SessionState&) = default;

  // Reads value by value. The file may have been edited by hand or damaged: every value is
  // checked against the tables and the limits, and one that does not fit is left out, never
  // reported.
  static SessionState Read(const KeyValueSource& source, const GameDatabase& db,
                           const SessionLimits& limits);

  // The key and text of every value present, for writing.
  std::vector<std::pair<std::string, std::string>> Values() const;
};

}  // namespace velmora
