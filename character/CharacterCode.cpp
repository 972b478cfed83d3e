/*
 * Turns a character into a share code and reads one back. CharacterCode uses the bit-packed
 * compact record of format 2 whenever FitsCompact accepts the character, and the full fixed-size
 * record otherwise; ReadOneCode picks the same way by the code's version. ReadCharacterCode then
 * holds what was read against the game tables through CheckSharedCharacter. BitWriter and
 * BitReader both go most significant bit first, so CompactRecord and ParseCompact must name the
 * same fields in the same order and widths. ReadCompactCharacterRecord reads a compact record at
 * the front of a longer byte run and reports how many bytes it took.
 */
#include "character/CharacterCode.h"

#include <optional>
#include <span>
#include <vector>

#include "gamedb/GameDatabase.h"

namespace velmora {

namespace {

// The compact record of format 2, packed bit by bit, most significant first: the name's length
// (5 bits), class (3), level (8), Spare1 (1), the sword and magic ranks (4 each), the three
// skill slot counts (5 each), STR, INT, DEX, HP, MP and free points (16 each), then the name's
// letters (8 each). 17 bytes and the name: at most 37.
constexpr int kCompactVersion = 2;

// Whether the compact record holds the whole character: no skills (which Velmora never
// writes) and every other field within its bits.
bool FitsCompact(const CharacterType& c) {
  // Name[0] is the name's length and gets 5 bits, the class 3 and Spare1 1. Spare2 has no bits at
  // all, so any value but 0 would be lost.
  if (c.Name[0] > kNameCapacity || c.Class > 7 || c.Spare1 > 1 || c.SwordRank > 15 ||
      c.MagicRank > 15 || c.Spare2 != 0)
    return false;
  for (std::size_t g = 1; g <= kSkillGroups; ++g) {
    // Groups and slots count from 1. The skill numbers and levels have no bits in the record, so
    // any skill rules the compact form out.
    if (c.SlotCount[g] > 31) return false;
    for (std::size_t j = 1; j <= kSkillSlots; ++j)
      if (c.SkillNo[g][j] != 0 || c.SkillLevel[g][j] != 0) return false;
  }
  return true;
}

class BitWriter {
 public:
  // Writes the low `bits` bits of value. Higher bits are dropped, which is why FitsCompact must
  // accept the character first. A zero byte is appended at each byte boundary, so the last byte is
  // padded with zeros. Example: Put(5, 3) on an empty writer sets bits 1, 0, 1, giving the byte
  // 0xA0 with used_ at 3.
  void Put(unsigned value, int bits) {
    for (int i = bits - 1; i >= 0; --i) {
      if (used_ % 8 == 0) bytes_.push_back(0);
      if ((value >> i) & 1) bytes_.back() |= static_cast<std::uint8_t>(0x80 >> (used_ % 8));
      ++used_;
    }
  }
  std::vector<std::uint8_t> Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t used_ = 0;
};

class BitReader {
 public:
  explicit BitReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  // Reads `bits` bits from where the last call stopped. Get does not check the length itself, so
  // the span must hold every bit the caller asks for.
  unsigned Get(int bits) {
    unsigned value = 0;
    for (int i = 0; i < bits; ++i, ++used_)
      value = value << 1 | ((bytes_[used_ / 8] >> (7 - used_ % 8)) & 1);
    return value;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t used_ = 0;
};

// With the three groups the comment above names, the fields before the name take 5+3+8+1+4+4+15+96
// = 136 bits. That is kCompactCharacterFixedSize's 17 bytes, so each letter starts on a byte
// boundary and the record is 17 + length bytes.
std::vector<std::uint8_t> CompactRecord(const CharacterType& c) {
  BitWriter out;
  out.Put(c.Name[0], 5);
  out.Put(c.Class, 3);
  out.Put(c.Level, 8);
  out.Put(c.Spare1, 1);
  out.Put(c.SwordRank, 4);
  out.Put(c.MagicRank, 4);
  for (std::size_t g = 1; g <= kSkillGroups; ++g) out.Put(c.SlotCount[g], 5);
  for (const std::uint16_t value : {c.STR, c.INT, c.DEX, c.HP, c.MP, c.FreePoints})
    out.Put(value, 16);
  for (std::size_t i = 1; i <= c.Name[0]; ++i) out.Put(c.Name[i], 8);
  return out.Bytes();
}

// The name's length a compact record tells in its first byte.
std::size_t CompactNameLength(std::uint8_t first) { return first >> 3; }

// The character of a compact record; `record` holds at least the record's bytes, the name's
// length is at most 20.
CharacterType ParseCompact(std::span<const std::uint8_t> record) {
  // n comes from the same top 5 bits that Get(5) reads next; it bounds the letters read. Example:
  // a first byte of 0x2B gives 0x2B >> 3 = 5 letters, and class 3 from its low bits.
  const std::size_t n = CompactNameLength(record[0]);
  BitReader in(record);
  CharacterType c;
  c.Name[0] = static_cast<std::uint8_t>(in.Get(5));
  c.Class = static_cast<std::uint8_t>(in.Get(3));
  c.Level = static_cast<std::uint8_t>(in.Get(8));
  c.Spare1 = static_cast<std::uint8_t>(in.Get(1));
  c.SwordRank = static_cast<std::uint8_t>(in.Get(4));
  c.MagicRank = static_cast<std::uint8_t>(in.Get(4));
  for (std::size_t g = 1; g <= kSkillGroups; ++g)
    c.SlotCount[g] = static_cast<std::uint8_t>(in.Get(5));
  for (std::uint16_t* value : {&c.STR, &c.INT, &c.DEX, &c.HP, &c.MP, &c.FreePoints})
    *value = static_cast<std::uint16_t>(in.Get(16));
  for (std::size_t i = 1; i <= n; ++i) c.Name[i] = static_cast<std::uint8_t>(in.Get(8));
  return c;
}

// The character of a compact record whose length agrees with its name's; nothing otherwise.
std::optional<CharacterType> FromCompact(const std::vector<std::uint8_t>& record) {
  // An empty record has no first byte to read a length from.
  if (record.empty()) return std::nullopt;
  const std::size_t n = CompactNameLength(record[0]);
  // The size must match exactly. A name of 5 letters needs 22 bytes; 21 or 23 is refused, so
  // ParseCompact never reads past the vector.
  if (n > kNameCapacity || record.size() != kCompactCharacterFixedSize + n) return std::nullopt;
  return ParseCompact(record);
}

ShareCodeError NameLengthDamaged() {
  return {ShareCodeError::Kind::Damaged,
          Say("ShareCode", "Код повреждён: длина имени не сходится с длиной кода.")};
}

std::expected<CharacterType, ShareCodeError> ReadOneCode(std::string_view code) {
  // Format 2 accepts any size from the fixed part up to the fixed part plus a full name. Any other
  // version is decoded as the full record of kCharacterRecordSize bytes.
  if (ShareCodeVersion(code) == kCompactVersion) {
    const auto record = DecodeShareCodeOfAnySize(code, ShareKind::Character, kCompactCharacterFixedSize,
                                                 kCompactCharacterMaxSize, kCompactVersion);
    if (!record) return std::unexpected(record.error());
    if (const std::optional<CharacterType> c = FromCompact(*record)) return *c;
    // The code decoded, but its length disagrees with the name length in its first byte.
    return std::unexpected(NameLengthDamaged());
  }
  const auto bytes = DecodeShareCode(code, ShareKind::Character, kCharacterRecordSize);
  if (!bytes) return std::unexpected(bytes.error());
  return DecodeCharacter(
      std::span<const std::uint8_t, kCharacterRecordSize>(bytes->data(), kCharacterRecordSize));
}

}  // namespace

// Only a character FitsCompact accepts gets the short code. Any other goes through EncodeShareCode
// without a version, carrying EncodeCharacter's full record.
std::string CharacterCode(const CharacterType& c) {
  if (FitsCompact(c))
    return EncodeShareCode(ShareKind::Character, CompactRecord(c), kCompactVersion);
  const CharacterBytes bytes = EncodeCharacter(c);
  return EncodeShareCode(ShareKind::Character, bytes);
}

std::expected<CharacterType, ShareCodeError> ReadCharacterCode(std::string_view text,
                                                               const GameDatabase& db) {
  // ReadPastedCode is handed ReadOneCode to read the code found in the text. The table checks run
  // only on a character that decoded.
  const auto read = ReadPastedCode<CharacterType>(text, ShareKind::Character, ReadOneCode);
  if (!read) return read;
  if (const auto checked = CheckSharedCharacter(*read, db); !checked)
    return std::unexpected(checked.error());
  return read;
}

std::optional<std::vector<std::uint8_t>> CompactCharacterRecord(const CharacterType& c) {
  if (!FitsCompact(c)) return std::nullopt;
  return CompactRecord(c);
}

std::expected<CompactCharacter, ShareCodeError> ReadCompactCharacterRecord(
    std::span<const std::uint8_t> bytes, const GameDatabase& db) {
  // The empty case is refused before bytes[0] is read.
  if (bytes.empty())
    return std::unexpected(ShareCodeError{ShareCodeError::Kind::Damaged,
                                          Say("ShareCode", "Код повреждён: в нём нет персонажа.")});
  const std::size_t n = CompactNameLength(bytes[0]);
  // The 5 bits can say up to 31, past kNameCapacity.
  if (n > kNameCapacity)
    return std::unexpected(
        OutOfRange(Say("ShareCode", "длина имени"), static_cast<unsigned>(n), 0, kNameCapacity));
  // A shorter run is damaged. A longer one is fine, since more items may follow the record.
  if (bytes.size() < kCompactCharacterFixedSize + n) return std::unexpected(NameLengthDamaged());
  // ParseCompact sees only this record's bytes, so it cannot read into what follows.
  const CharacterType c = ParseCompact(bytes.first(kCompactCharacterFixedSize + n));
  if (const auto checked = CheckSharedCharacter(c, db); !checked)
    return std::unexpected(checked.error());
  // Size tells the caller where the next item starts.
  return CompactCharacter{c, kCompactCharacterFixedSize + n};
}

std::expected<void, ShareCodeError> CheckSharedCharacter(const CharacterType& c,
                                                         const GameDatabase& db) {
  // The checks run in this order and the first failure is returned. A level of 0 or a rank of 0 is
  // refused, although the compact record's bits could carry it.
  if (!db.CharacterClasses.Has(c.Class))
    return std::unexpected(NoSuchRow(Say("ShareCode", "класс"), c.Class));
  if (c.Name[0] > kNameCapacity)
    return std::unexpected(
        OutOfRange(Say("ShareCode", "длина имени"), c.Name[0], 0, kNameCapacity));
  if (c.Level < 1 || c.Level > kMaxLevel)
    return std::unexpected(OutOfRange(Say("ShareCode", "уровень"), c.Level, 1, kMaxLevel));
  for (const std::uint8_t rank : {c.SwordRank, c.MagicRank}) {
    if (rank < 1 || rank > kMaxRank)
      return std::unexpected(OutOfRange(Say("ShareCode", "ранг умений"), rank, 1, kMaxRank));
  }
  // A skill number of 0 is an empty slot; any other must be a row of db.Skills.
  for (std::size_t g = 1; g <= kSkillGroups; ++g) {
    for (std::size_t j = 1; j <= kSkillSlots; ++j) {
      const std::uint8_t skill = c.SkillNo[g][j];
      if (skill != 0 && !db.Skills.Has(skill))
        return std::unexpected(NoSuchRow(Say("ShareCode", "умение"), skill));
    }
  }
  return {};
}

}  // namespace velmora
