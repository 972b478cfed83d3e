/*
 * Checks that a character record encodes to its fixed byte layout and decodes back, including
 * values the game itself would not store. EveryFieldSet gives every field a distinct value, so a
 * byte taken from the wrong offset shows up. Further tests cover a random-bytes round trip, the
 * Windows-1251 name with its length byte, the clamping done by the Shown accessors, and
 * DefaultCharacter.
 */
#include <gtest/gtest.h>

#include <random>

#include "character/CharacterRecord.h"

namespace velmora {
namespace {

// A record whose every field holds its own value, 16-bit fields with both bytes set.
CharacterType EveryFieldSet() {
  CharacterType c;
  // Each name byte gets 0xA0 plus its index, so bytes[20] must be 0xA0 + 20. Byte 0 is then
  // overwritten as the name length.
  for (std::size_t b = 0; b < c.Name.size(); ++b) c.Name[b] = static_cast<std::uint8_t>(0xA0 + b);
  c.Name[0] = 5;
  c.Class = 3;
  c.Level = 149;
  c.Spare1 = 7;
  c.SwordRank = 9;
  c.MagicRank = 4;
  c.STR = 0x0102;
  c.INT = 0x0304;
  c.DEX = 0x0506;
  c.HP = 0x0708;
  c.MP = 0x090A;
  c.FreePoints = 0xFFFE;
  for (std::size_t g = 1; g <= kSkillGroups; ++g) {
    c.SlotCount[g] = static_cast<std::uint8_t>(10 + g);
    for (std::size_t j = 1; j <= kSkillSlots; ++j) {
      // Skill numbers run 21–38, 41–58 and 61–78, and levels run from 179 down to 122, so no two
      // slots share a value.
      c.SkillNo[g][j] = static_cast<std::uint8_t>(g * 20 + j);
      c.SkillLevel[g][j] = static_cast<std::uint8_t>(200 - g * 20 - j);
    }
  }
  c.Spare2 = 0x5A;
  return c;
}

TEST(CharacterRecord, FieldsLieAtTheirOffsetsLittleEndian) {
  const CharacterType c = EveryFieldSet();
  const CharacterBytes bytes = EncodeCharacter(c);
  EXPECT_EQ(bytes[0], 5);
  EXPECT_EQ(bytes[20], 0xA0 + 20);
  EXPECT_EQ(bytes[21], 3);
  EXPECT_EQ(bytes[22], 149);
  EXPECT_EQ(bytes[23], 7);
  EXPECT_EQ(bytes[24], 9);
  EXPECT_EQ(bytes[25], 4);
  // STR 0x0102 is stored low byte first as 0x02, 0x01 at bytes 26–27, and so on through FreePoints
  // at 36–37.
  const std::uint8_t words[] = {0x02, 0x01, 0x04, 0x03, 0x06, 0x05,
                                0x08, 0x07, 0x0A, 0x09, 0xFE, 0xFF};
  for (std::size_t b = 0; b < std::size(words); ++b) EXPECT_EQ(bytes[26 + b], words[b]) << b;
  EXPECT_EQ(bytes[38], 11);
  EXPECT_EQ(bytes[40], 13);
  EXPECT_EQ(bytes[41], c.SkillNo[1][1]);
  // Skill numbers start at 41 with 18 per group, so group 3 slot 18 is at 41 + 36 + 17 = 94.
  // Levels fill 95 to 148, and Spare2 is byte 149.
  EXPECT_EQ(bytes[41 + 18 * 2 + 17], c.SkillNo[3][18]);
  EXPECT_EQ(bytes[95 + 18 * 1 + 4], c.SkillLevel[2][5]);
  EXPECT_EQ(bytes[95 + 18 * 2 + 17], c.SkillLevel[3][18]);
  EXPECT_EQ(bytes[149], 0x5A);
  EXPECT_EQ(DecodeCharacter(bytes), c);
}

TEST(CharacterRecord, AnyBytesSurviveDecodeAndEncode) {
  // The fixed seed gives the same random bytes on every run.
  std::mt19937 random(150);
  for (int round = 0; round < 50; ++round) {
    CharacterBytes bytes;
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
    // Decoding keeps every byte, even out-of-range values, so encoding returns the exact input.
    EXPECT_EQ(EncodeCharacter(DecodeCharacter(bytes)), bytes);
  }
}

TEST(CharacterRecord, NameIsStoredIn1251WithAtMost20Characters) {
  CharacterType c;
  c.SetName("Ёжик");
  EXPECT_EQ(c.Name[0], 4);
  EXPECT_EQ(c.Name[1], 0xA8);  // Ё
  EXPECT_EQ(c.GetName(), "Ёжик");

  c.SetName("a日b😀");
  // Each character outside Windows-1251 becomes a single '?', whether it is three or four bytes in
  // UTF-8.
  EXPECT_EQ(c.GetName(), "a?b?");

  c.SetName("Длинное имя персонажа сверх меры");
  EXPECT_EQ(c.Name[0], 20);
  // The first 20 characters are kept: 7 + 1 + 3 + 1 + 8.
  EXPECT_EQ(c.GetName(), "Длинное имя персонаж");

  // A shorter name leaves the bytes after it as they were.
  c.SetName("Ян");
  EXPECT_EQ(c.Name[0], 2);
  // Name[3] holds the third character of the long name, because "Ян" writes only bytes 1 and 2.
  EXPECT_EQ(c.Name[3], 0xE8);  // 'и' of the long name
  EXPECT_EQ(c.GetName(), "Ян");
}

TEST(CharacterRecord, DamagedValuesAreShownAsTheNearestValidOnes) {
  struct Case {
    std::uint8_t stored, shown;
  };
  CharacterType c = EveryFieldSet();
  // Class 0 shows as 1 and anything above 6 shows as 6. The stored field itself is not changed.
  for (const Case& k : {Case{0, 1}, Case{7, 6}, Case{200, 6}, Case{4, 4}}) {
    c.Class = k.stored;
    EXPECT_EQ(c.ShownClass(), k.shown);
  }
  for (const Case& k : {Case{0, 1}, Case{151, 150}, Case{255, 150}, Case{77, 77}}) {
    c.Level = k.stored;
    EXPECT_EQ(c.ShownLevel(), k.shown);
  }
  for (const Case& k : {Case{0, 1}, Case{11, 10}, Case{255, 10}, Case{10, 10}}) {
    c.SwordRank = k.stored;
    c.MagicRank = k.stored;
    EXPECT_EQ(c.ShownSwordRank(), k.shown);
    EXPECT_EQ(c.ShownMagicRank(), k.shown);
  }
  c.Name[0] = 255;
  EXPECT_EQ(c.GetName().size(), 20u * 2);  // 20 two-byte UTF-8 characters
  EXPECT_EQ(EncodeCharacter(c)[0], 255);   // stored as read
}

// The default level is 0, which ShownLevel reports as 1.
TEST(CharacterRecord, DefaultCharacter) {
  const CharacterType c = DefaultCharacter();
  EXPECT_EQ(c.GetName(), "Player");
  EXPECT_EQ(c.Class, 1);
  EXPECT_EQ(c.Spare1, 1);
  EXPECT_EQ(c.SwordRank, 1);
  EXPECT_EQ(c.MagicRank, 1);
  EXPECT_EQ(c.Level, 0);
}

}  // namespace
}  // namespace velmora
