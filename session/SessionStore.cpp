/*
 * Turns the texts kept under keys into numbers, number lists or texts and back, checking each
 * against the range or length its setting declares. All reads go through Text, which finds a
 * string_view key directly because values_ compares with std::less<>. A missing key or a failing
 * text gives none or an empty list, and a write that does not fit keeps the key's old text.
 */
#include "session/SessionStore.h"

#include <charconv>
#include <utility>

namespace velmora {

namespace {

// Example: "  42\n" gives first 2 and last 3, so the view is "42"; an all-blank text gives an
// empty view.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::optional<long long> ParseNumber(std::string_view text, long long low, long long high) {
  text = Trimmed(text);
  long long value = 0;
  // from_chars must use the whole trimmed text, so "12x", "1.5" or "+5" give none, and it reports
  // an error on overflow rather than wrapping.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

// A text longer than kMaxSettingLength is dropped here, so its key later reads as missing.
SessionStore::SessionStore(std::map<std::string, std::string> values) {
  for (auto& [key, text] : values)
    if (text.size() <= kMaxSettingLength) values_.emplace(key, std::move(text));
}

const std::string* SessionStore::Text(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

std::optional<long long> SessionStore::Read(const NumberSetting& setting) const {
  const std::string* text = Text(setting.Key);
  return text ? ParseNumber(*text, setting.Low, setting.High) : std::nullopt;
}

std::vector<long long> SessionStore::Read(const NumberListSetting& setting) const {
  std::vector<long long> numbers;
  const std::string* found = Text(setting.Key);
  if (!found) return numbers;
  const std::string_view text = *found;
  std::size_t start = 0;
  // Each piece between a comma, blank or tab is parsed alone: "12, x,15" splits into "12", "", "x"
  // and "15" and gives {12, 15}.
  while (start < text.size()) {
    std::size_t end = text.find_first_of(", \t", start);
    if (end == std::string_view::npos) end = text.size();
    if (const auto number = ParseNumber(text.substr(start, end - start), setting.Low, setting.High))
      numbers.push_back(*number);
    start = end + 1;
  }
  return numbers;
}

std::optional<std::string> SessionStore::Read(const TextSetting& setting) const {
  const std::string* text = Text(setting.Key);
  if (!text || text->size() > setting.MaxLength) return std::nullopt;
  return *text;
}

void SessionStore::Write(const NumberSetting& setting, long long value) {
  if (value < setting.Low || value > setting.High) return;
  values_.insert_or_assign(std::string(setting.Key), std::to_string(value));
}

// With Low 0 and High 20, {12, 99, 15} is stored as "12,15"; when no value fits, the key keeps its
// old text.
void SessionStore::Write(const NumberListSetting& setting, const std::vector<long long>& values) {
  std::string text;
  for (const long long value : values) {
    if (value < setting.Low || value > setting.High) continue;
    if (!text.empty()) text += ',';
    text += std::to_string(value);
  }
  if (!text.empty()) values_.insert_or_assign(std::string(setting.Key), std::move(text));
}

void SessionStore::Write(const TextSetting& setting, std::string text) {
  if (text.size() > setting.MaxLength) return;
  values_.insert_or_assign(std::string(setting.Key), std::move(text));
}

}  // namespace velmora
