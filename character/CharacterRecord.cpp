/*
 * Converts a character between its struct and the fixed 150-byte little-endian record, and
 * provides the clamped values shown for damaged fields plus the default character. EncodeCharacter
 * and DecodeCharacter walk the same offsets in the same order, with the stats, slot counts and
 * skill tables listed once (StatFields and the group/slot loops), so a decoded record re-encodes
 * to the same bytes.
 */
#include "character/CharacterRecord.h"

#include <algorithm>

#include "gamedb/Cp1251.h"

namespace velmora {

namespace {

// The record's layout: name at 0..20 (length byte plus 20 characters), class, level, Spare1 and
// both ranks at 21..25, then six stat words at 26..37, three slot counts at 38..40, 54 skill
// numbers at 41..94, 54 skill levels at 95..148 and Spare2 at 149.
constexpr std::size_t kClassOffset = 21;
constexpr std::size_t kStatsOffset = 26;  // STR, INT, DEX, HP, MP, FreePoints
constexpr std::size_t kSlotCountOffset = 38;
constexpr std::size_t kSkillNoOffset = 41;
constexpr std::size_t kSkillLevelOffset = 95;
constexpr std::size_t kSpare2Offset = 149;

void PutWord(CharacterBytes& bytes, std::size_t offset, std::uint16_t value) {
  bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Low byte first: bytes 0x34 then 0x12 read as 0x1234.
std::uint16_t GetWord(std::span<const std::uint8_t, kCharacterRecordSize> bytes,
                      std::size_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

// The six 16-bit fields in file order.
template <class Record>
auto StatFields(Record& c) {
  // Takes the record as a template parameter so the same list yields pointers to const fields when
  // encoding and to writable fields when decoding.
  return std::array{&c.STR, &c.INT, &c.DEX, &c.HP, &c.MP, &c.FreePoints};
}

}  // namespace

// Zero reads as 1 and anything above `high` reads as `high`: a level of 200 with high 150 shows as
// 150.
std::uint8_t ClampToRange(unsigned value, std::uint8_t high) {
  return static_cast<std::uint8_t>(std::clamp<unsigned>(value, 1, high));
}

std::string CharacterType::GetName() const { return ReadShortText(Name); }

void CharacterType::SetName(std::string_view utf8) {
  WriteShortText(Name, Utf8Left(utf8, kNameCapacity));
}

std::uint8_t CharacterType::ShownClass() const { return ClampToRange(Class, kClassCount); }
std::uint8_t CharacterType::ShownLevel() const { return ClampToRange(Level, kMaxLevel); }
std::uint8_t CharacterType::ShownSwordRank() const { return ClampToRange(SwordRank, kMaxRank); }
std::uint8_t CharacterType::ShownMagicRank() const { return ClampToRange(MagicRank, kMaxRank); }

CharacterBytes EncodeCharacter(const CharacterType& c) {
  // Starts from zeroed bytes. The name's 21 bytes are copied whole, including any past its length
  // byte, so nothing of a loaded name is lost.
  CharacterBytes bytes{};
  std::copy(c.Name.begin(), c.Name.end(), bytes.begin());
  bytes[kClassOffset] = c.Class;
  bytes[kClassOffset + 1] = c.Level;
  bytes[kClassOffset + 2] = c.Spare1;
  bytes[kClassOffset + 3] = c.SwordRank;
  bytes[kClassOffset + 4] = c.MagicRank;
  std::size_t offset = kStatsOffset;
  for (const std::uint16_t* field : StatFields(c)) {
    PutWord(bytes, offset, *field);
    offset += 2;
  }
  for (std::size_t g = 1; g <= kSkillGroups; ++g) {
    bytes[kSlotCountOffset + g - 1] = c.SlotCount[g];
    for (std::size_t j = 1; j <= kSkillSlots; ++j) {
      // Each group's 18 slots are consecutive: group 2, slot 3 is index 20, so its skill number
      // lies at byte 61 and its skill level at byte 115.
      const std::size_t slot = kSkillSlots * (g - 1) + (j - 1);
      bytes[kSkillNoOffset + slot] = c.SkillNo[g][j];
      bytes[kSkillLevelOffset + slot] = c.SkillLevel[g][j];
    }
  }
  bytes[kSpare2Offset] = c.Spare2;
  return bytes;
}

CharacterType DecodeCharacter(std::span<const std::uint8_t, kCharacterRecordSize> bytes) {
  CharacterType c;
  std::copy_n(bytes.begin(), c.Name.size(), c.Name.begin());
  c.Class = bytes[kClassOffset];
  c.Level = bytes[kClassOffset + 1];
  c.Spare1 = bytes[kClassOffset + 2];
  c.SwordRank = bytes[kClassOffset + 3];
  c.MagicRank = bytes[kClassOffset + 4];
  std::size_t offset = kStatsOffset;
  for (std::uint16_t* field : StatFields(c)) {
    *field = GetWord(bytes, offset);
    offset += 2;
  }
  for (std::size_t g = 1; g <= kSkillGroups; ++g) {
    c.SlotCount[g] = bytes[kSlotCountOffset + g - 1];
    for (std::size_t j = 1; j <= kSkillSlots; ++j) {
      const std::size_t slot = kSkillSlots * (g - 1) + (j - 1);
      c.SkillNo[g][j] = bytes[kSkillNoOffset + slot];
      c.SkillLevel[g][j] = bytes[kSkillLevelOffset + slot];
    }
  }
  c.Spare2 = bytes[kSpare2Offset];
  return c;
}

CharacterType DefaultCharacter() {
  // Level and every stat stay 0 here; ShownLevel reads the level as 1.
  CharacterType c;
  c.SetName("Player");
  c.Class = 1;
  c.Spare1 = 1;
  c.SwordRank = 1;
  c.MagicRank = 1;
  return c;
}

}  // namespace velmora
