#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

// The settings a page remembers between runs are declared beside the code that uses them, each
// with its key, its type and the range its value must keep; the store checks every value it
// reads against that, so a file edited by hand or damaged gives no value rather than a wrong
// one. What a value must further fit (a row of the tables) the page checks itself.

// A whole number in Low..High.
struct NumberSetting {
  std::string_view Key;
  long long Low;
  long long High;
};

// A list of whole numbers, each in Low..High, written "12,15"; a word or a number out of range
// in the list is passed over alone.
struct NumberListSetting {
  std::string_view Key;
  long long Low;
  long long High;
};

// A text of at most MaxLength bytes.
struct TextSetting {
  std::string_view Key;
  std::size_t MaxLength;
};

// No value the program writes comes near this; a longer one is not looked at.
inline constexpr std::size_t kMaxSettingLength = 4096;

// What the program remembers between runs: texts under keys such as "Quests/Point", read
// through the settings that declare them.
class SessionStore {
 public:
  SessionStore() = default;
  explicit SessionStore(std::map<std::string, std::string> values);

  // The value, or none when it is missing or does not fit its setting.
  std::optional<long long> Read(const NumberSetting& setting) const;
  std::vector<long long> Read(const NumberListSetting& setting) const;
  std::optional<std::string> Read(const TextSetting& setting) const;

  // A value that does not fit its setting is not written.
  void Write(const NumberSetting& setting, long long value);
  void Write(const NumberListSetting& setting, const std::vector<long long>& values);
  void Write(const TextSetting& setting, std::string text);

  // Every key with its text, for writing the file (a store about to go hands them over, so a
  // loop over a made store's values holds them).
  using Map = std::map<std::string, std::string, std::less<>>;
  const Map& Values() const& { return values_; }
  Map Values() && { return std::move(values_); }

 private:
  const std::string* Text(std::string_view key) const;

  Map values_;
};

// A whole decimal number in low..high, spaces around it allowed; anything else (words,
// fractions, overflow) is none.
std::optional<long long> ParseNumber(std::string_view text, long long low, long long high);

}  // namespace velmora
