#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "gamedb/OneBased.h"

namespace velmora {

inline constexpr std::size_t kCharacterRecordSize = 150;
inline constexpr std::size_t kNameCapacity = 20;
inline constexpr std::uint8_t kClassCount = 6;
inline constexpr std::uint8_t kMaxLevel = 150;
inline constexpr std::uint8_t kMaxRank = 10;
inline constexpr std::size_t kSkillGroups = 3;  // sword, magic, upgrade
inline constexpr std::size_t kSkillSlots = 18;

using CharacterBytes = std::array<std::uint8_t, kCharacterRecordSize>;

// One character, as it lies in the characters file (150 bytes, little-endian). Every field
// keeps its bytes as read, the name included, so a loaded record is written back unchanged.
//
// A record from a damaged file may hold a class outside 1..6, ranks outside 1..10, a level
// outside 1..150 or a name length above 20. Such a record is shown with the nearest valid
// values (the Shown* accessors, GetName); its stored bytes stay as they are until the user
// saves another character over it.
struct CharacterType {
  std::array<std::uint8_t, kNameCapacity + 1> Name{};  // length byte, then 1251 characters
  std::uint8_t Class = 0;
  std::uint8_t Level = 0;
  std::uint8_t Spare1 = 0;
  std::uint8_t SwordRank = 0;
  std::uint8_t MagicRank = 0;
  std::uint16_t STR = 0;
  std::uint16_t INT = 0;
  std::uint16_t DEX = 0;
  std::uint16_t HP = 0;
  std::uint16_t MP = 0;
  std::uint16_t FreePoints = 0;
  OneBased<std::uint8_t, kSkillGroups> SlotCount;
  OneBased<OneBased<std::uint8_t, kSkillSlots>, kSkillGroups> SkillNo;     // [group][slot]
  OneBased<OneBased<std::uint8_t, kSkillSlots>, kSkillGroups> SkillLevel;  // [group][slot]
  std::uint8_t Spare2 = 0;

  // The name as UTF-8; a length byte above 20 reads as 20.
  std::string GetName() const;
  // Stores the first 20 characters; one that 1251 cannot hold becomes "?". Name bytes after
  // the new length keep their old contents.
  void SetName(std::string_view utf8);

  std::uint8_t ShownClass() const;      // 1..6
  std::uint8_t ShownLevel() const;      // 1..150
  std::uint8_t ShownSwordRank() const;  // 1..10
  std::uint8_t ShownMagicRank() const;  // 1..10

  friend bool operator==(const CharacterType&, const CharacterType&) = default;
};

CharacterBytes EncodeCharacter(const CharacterType& c);
CharacterType DecodeCharacter(std::span<const std::uint8_t, kCharacterRecordSize> bytes);

// The character the page starts with: "Player", Warrior, both ranks "Novice".
CharacterType DefaultCharacter();

// Nearest value in 1..high.
std::uint8_t ClampToRange(unsigned value, std::uint8_t high);

}  // namespace velmora
