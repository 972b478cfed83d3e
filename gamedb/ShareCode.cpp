#include "gamedb/ShareCode.h"

#include <algorithm>
#include <array>
#include <utility>

#include "gamedb/Crc32.h"

namespace velmora {

namespace {

constexpr char kAlphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr char kMagic[] = "VM";
constexpr std::size_t kCrcSize = 4;
// More digits than any version will have; a longer number is not a version.
constexpr std::size_t kMaxVersionDigits = 3;

using Kind = ShareCodeError::Kind;

std::unexpected<ShareCodeError> Fail(Kind kind, Phrase message) {
  return std::unexpected(ShareCodeError{kind, std::move(message)});
}

int DigitValue(char c) {
  for (int v = 0; v < 32; ++v)
    if (kAlphabet[v] == c) return v;
  return -1;
}

// CRC-32 as in zip and PNG; the checksum covers the version and the kind as well as the record.
std::uint32_t CodeCrc(ShareKind kind, std::span<const std::uint8_t> record, int version) {
  const std::uint8_t header[] = {static_cast<std::uint8_t>(version),
                                 static_cast<std::uint8_t>(kind)};
  return Crc32Update(Crc32Update(kCrc32Start, header), record) ^ kCrc32Start;
}

std::string Prefix(ShareKind kind, int version) {
  return std::string(kMagic) + std::to_string(version) + "-" + static_cast<char>(kind) + "-";
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsCodeLetter(char c) { return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The length of the code's head ("VM12-C-") at `at`, or 0 when none starts there.
std::size_t HeadAt(std::string_view text, std::size_t at) {
  if (text.substr(at, 2) != kMagic) return 0;
  std::size_t i = at + 2;
  const std::size_t digits = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  if (i == digits || i + 3 > text.size() || text[i] != '-' || text[i + 2] != '-') return 0;
  if (text[i + 1] < 'A' || text[i + 1] > 'Z') return 0;
  return i + 3 - at;
}

std::size_t DigitsFor(std::size_t bytes) { return (bytes * 8 + 4) / 5; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// What a code holds, in the words "Это не код %1" puts it in.
Phrase KindName(ShareKind kind) {
  switch (kind) {
    case ShareKind::Character:
      return Say("ShareCode", "персонажа");
    case ShareKind::Item:
      return Say("ShareCode", "предмета");
    case ShareKind::Build:
      return Say("ShareCode", "сборки");
    case ShareKind::Loadout:
      break;
  }
  return Say("ShareCode", "комплекта");
}

bool IsShareKind(char c) {
  return c == static_cast<char>(ShareKind::Character) || c == static_cast<char>(ShareKind::Item) ||
         c == static_cast<char>(ShareKind::Loadout) || c == static_cast<char>(ShareKind::Build);
}

}  // namespace

ShareCodeError NoSuchRow(Phrase what, unsigned row) {
  return {
      ShareCodeError::Kind::NoSuchRow,
      Say("ShareCode", "Код не подходит: %1 № %2 не существует.").Arg(std::move(what)).Arg(row)};
}

ShareCodeError OutOfRange(Phrase what, unsigned value, unsigned low, unsigned high) {
  return {ShareCodeError::Kind::OutOfRange,
          Say("ShareCode", "Код не подходит: %1 %2, а бывает от %3 до %4.")
              .Arg(std::move(what))
              .Arg(value)
              .Arg(low)
              .Arg(high)};
}

std::string EncodeShareCode(ShareKind kind, std::span<const std::uint8_t> record, int version) {
  std::vector<std::uint8_t> bytes(record.begin(), record.end());
  const std::uint32_t crc = CodeCrc(kind, record, version);
  for (std::size_t i = 0; i < kCrcSize; ++i)
    bytes.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));

  std::string code = Prefix(kind, version);
  std::uint32_t buffer = 0;
  int bits = 0;
  for (std::uint8_t b : bytes) {
    buffer = (buffer << 8) | b;
    bits += 8;
    while (bits >= 5) {
      bits -= 5;
      code += kAlphabet[(buffer >> bits) & 31];
    }
  }
  // The last digit is filled up with zero bits.
  if (bits > 0) code += kAlphabet[(buffer << (5 - bits)) & 31];
  return code;
}

namespace {

// `sizeKnown` is clear when the size was only guessed from the code's length: a cut code then
// cannot say how long it was.
std::expected<std::vector<std::uint8_t>, ShareCodeError> DecodeOfSize(
    std::string_view text, ShareKind kind, std::size_t size, int expectedVersion, bool sizeKnown) {
  text = Trimmed(text);
  const std::size_t pasted = text.size();
  if (text.empty())
    return Fail(Kind::Empty,
                Say("ShareCode", "Код пуст: скопируйте код целиком и вставьте снова."));
  const Phrase notACode = Say("ShareCode", "Это не код %1: код начинается с «%2».")
                              .Arg(KindName(kind))
                              .Arg(Prefix(kind, expectedVersion));
  if (!text.starts_with(kMagic)) return Fail(Kind::NotACode, notACode);
  text.remove_prefix(2);

  std::size_t digits = 0;
  int version = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9' &&
         digits < kMaxVersionDigits) {
    version = version * 10 + (text[digits] - '0');
    ++digits;
  }
  // "VM01" would be a second spelling of version 1.
  if (digits == 0 || digits >= text.size() || text[digits] != '-' || (digits > 1 && text[0] == '0'))
    return Fail(Kind::NotACode, notACode);
  text.remove_prefix(digits + 1);

  // What the code holds first: a character's code of any format is not an item's.
  if (text.size() < 2 || text[1] != '-' || !IsShareKind(text[0]))
    return Fail(Kind::NotACode, notACode);
  if (text[0] != static_cast<char>(kind)) {
    const ShareKind other = static_cast<ShareKind>(text[0]);
    return Fail(Kind::WrongKind, Say("ShareCode", "Это код %1, а здесь вставляется код %2.")
                                     .Arg(KindName(other))
                                     .Arg(KindName(kind)));
  }
  if (version != expectedVersion)
    return Fail(Kind::OtherVersion,
                Say("ShareCode",
                    "Код записан в формате %1, которого эта версия программы не знает: возможно, "
                    "код сделан в более новой версии Velmora.")
                    .Arg(version));
  text.remove_prefix(2);

  const std::size_t expected = DigitsFor(size + kCrcSize);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (DigitValue(text[i]) < 0)
      return Fail(Kind::Damaged,
                  Say("ShareCode",
                      "Код повреждён: знак %1 после «%2» в коде не встречается. Скопируйте код "
                      "снова.")
                      .Arg(i + 1)
                      .Arg(Prefix(kind, expectedVersion)));
  }
  if (text.size() < expected) {
    // Counted as the player sees them: the whole code, its head included.
    if (!sizeKnown)
      return Fail(Kind::Cut, Say("ShareCode", "Код обрезан. Скопируйте код целиком."));
    const std::size_t whole = pasted - text.size() + expected;
    return Fail(Kind::Cut,
                SayN("ShareCode", "Код обрезан: в нём %n знаков из %1. Скопируйте код целиком.")
                    .Count(static_cast<long long>(pasted))
                    .Arg(whole));
  }
  if (text.size() > expected)
    return Fail(Kind::Damaged,
                SayN("ShareCode", "Код повреждён: в нём %n знаков вместо %1. Скопируйте код снова.")
                    .Count(static_cast<long long>(text.size()))
                    .Arg(expected));

  const Phrase damaged =
      Say("ShareCode", "Код повреждён: контрольная сумма не сходится. Скопируйте код снова.");
  std::vector<std::uint8_t> bytes;
  bytes.reserve(size + kCrcSize);
  std::uint32_t buffer = 0;
  int bits = 0;
  for (char c : text) {
    buffer = ((buffer << 5) | static_cast<std::uint32_t>(DigitValue(c))) & 0xFFFF;
    bits += 5;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<std::uint8_t>(buffer >> bits));
    }
  }
  // Fill bits other than zero would give a second spelling of the same record.
  if ((buffer & ((1u << bits) - 1)) != 0) return Fail(Kind::Damaged, damaged);

  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < kCrcSize; ++i) crc |= std::uint32_t{bytes[size + i]} << (8 * i);
  bytes.resize(size);
  if (crc != CodeCrc(kind, bytes, expectedVersion)) return Fail(Kind::Damaged, damaged);
  return bytes;
}

// The first `bits` bits of a code's record, read from the digits after its head; nothing when
// the code is shorter or one of those digits is outside the alphabet.
std::optional<std::size_t> LeadingBits(std::string_view code, std::size_t head, int bits) {
  const std::size_t digits = static_cast<std::size_t>(bits + 4) / 5;
  if (code.size() - head < digits) return std::nullopt;
  std::size_t value = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    const int digit = DigitValue(code[head + i]);
    if (digit < 0) return std::nullopt;
    value = value << 5 | static_cast<std::size_t>(digit);
  }
  return value >> (digits * 5 - static_cast<std::size_t>(bits));
}

}  // namespace

std::expected<std::vector<std::uint8_t>, ShareCodeError> DecodeShareCode(std::string_view text,
                                                                         ShareKind kind,
                                                                         std::size_t size,
                                                                         int expectedVersion) {
  return DecodeOfSize(text, kind, size, expectedVersion, true);
}

std::expected<std::vector<std::uint8_t>, ShareCodeError> DecodeShareCodeOfAnySize(
    std::string_view text, ShareKind kind, std::size_t minSize, std::size_t maxSize, int version) {
  const std::string_view code = Trimmed(text);
  const std::size_t head = HeadAt(code, 0);
  // Not a code of this format and kind: the fixed-size reader says which way.
  if (head == 0 || ShareCodeVersion(code) != version || code[head - 2] != static_cast<char>(kind))
    return DecodeShareCode(code, kind, minSize, version);
  const std::size_t digits = code.size() - head;
  const std::size_t bytes = digits * 5 / 8;
  const std::size_t size = bytes < kCrcSize ? 0 : bytes - kCrcSize;
  return DecodeOfSize(code, kind, std::clamp(size, minSize, maxSize), version, false);
}

std::expected<std::vector<std::uint8_t>, ShareCodeError> DecodeShareCodeOfSizes(
    std::string_view text, ShareKind kind, std::span<const std::size_t> sizes, int version,
    std::size_t (*sizeOf)(std::uint8_t first)) {
  const std::string_view code = Trimmed(text);
  const std::size_t head = HeadAt(code, 0);
  if (head == 0 || ShareCodeVersion(code) != version || code[head - 2] != static_cast<char>(kind))
    return DecodeShareCode(code, kind, sizes.back(), version);
  const std::size_t digits = code.size() - head;
  std::size_t size = sizes.back();
  for (const std::size_t each : sizes)
    if (DigitsFor(each + kCrcSize) >= digits) {
      size = each;
      break;
    }
  // The first byte (the first two digits) may tell the size: a code cut anywhere, even just at
  // a shorter size (where it fails its checksum), then says how long it was.
  std::size_t told = 0;
  if (const std::optional<std::size_t> first = LeadingBits(code, head, 8); sizeOf && first) {
    told = sizeOf(static_cast<std::uint8_t>(*first));
    if (std::find(sizes.begin(), sizes.end(), told) == sizes.end()) told = 0;
  }
  auto record = DecodeOfSize(code, kind, size, version, told == size);
  // A code whose checksum holds is whole, whatever its first byte tells.
  if (!record && told > size &&
      (record.error().What == Kind::Cut || record.error().What == Kind::Damaged))
    return DecodeOfSize(code, kind, told, version, true);
  return record;
}

std::expected<std::vector<std::uint8_t>, ShareCodeError> DecodeShareCodeOfToldSize(
    std::string_view text, ShareKind kind, std::size_t minSize, std::size_t maxSize, int version) {
  const std::string_view code = Trimmed(text);
  const std::size_t head = HeadAt(code, 0);
  // The size takes the first 16 bits, the first four digits but the last bit of the fourth.
  const std::optional<std::size_t> told =
      head == 0 ? std::nullopt : LeadingBits(code, head, 16);
  // Another kind or format, too short to tell a size, a digit outside the alphabet, or a size
  // no record has (the size itself damaged): the size the code's length gives, which then fails
  // as cut or damaged.
  if (head == 0 || ShareCodeVersion(code) != version || code[head - 2] != static_cast<char>(kind) ||
      !told || *told < minSize || *told > maxSize)
    return DecodeShareCodeOfAnySize(code, kind, minSize, maxSize, version);
  return DecodeOfSize(code, kind, *told, version, true);
}

std::optional<int> ShareCodeVersion(std::string_view text) {
  text = Trimmed(text);
  if (HeadAt(text, 0) == 0) return std::nullopt;
  int version = 0;
  for (std::size_t i = 2; i < text.size() && IsDigit(text[i]) && i < 2 + kMaxVersionDigits; ++i)
    version = version * 10 + (text[i] - '0');
  return version;
}

std::expected<std::vector<std::string>, ShareCodeError> PastedCodeSpellings(std::string_view text,
                                                                            ShareKind kind) {
  // Every code head in the text; the first of the kind is the one, or the first of any.
  std::vector<std::size_t> ofKind, others;
  for (std::size_t at = 0; at + 2 <= text.size(); ++at) {
    const std::size_t head = HeadAt(text, at);
    if (head == 0) continue;
    (text[at + head - 2] == static_cast<char>(kind) ? ofKind : others).push_back(at);
    at += head - 1;
  }
  if (ofKind.size() > 1)
    return Fail(Kind::TwoCodes,
                SayN("ShareCode", "В тексте %n кодов %1: скопируйте один из них и вставьте снова.")
                    .Count(static_cast<long long>(ofKind.size()))
                    .Arg(KindName(kind)));
  if (ofKind.empty() && others.empty()) return std::vector<std::string>{std::string(text)};
  const std::size_t at = ofKind.empty() ? others.front() : ofKind.front();
  std::size_t end = at + HeadAt(text, at);
  while (end < text.size() && IsCodeLetter(text[end])) ++end;
  std::vector<std::string> spellings{std::string(text.substr(at, end - at))};
  // The lines that follow and go on in letters and digits may be the rest of a wrapped code.
  for (;;) {
    std::size_t next = end;
    bool lineBreak = false;
    while (next < text.size() && IsBlank(text[next])) lineBreak |= text[next++] == '\n';
    if (!lineBreak || next >= text.size() || !IsCodeLetter(text[next])) break;
    end = next;
    while (end < text.size() && IsCodeLetter(text[end])) ++end;
    spellings.push_back(spellings.back() + std::string(text.substr(next, end - next)));
  }
  return spellings;
}

}  // namespace velmora
