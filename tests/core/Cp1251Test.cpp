#include <gtest/gtest.h>

#include <array>

#include "gamedb/Cp1251.h"

namespace velmora {
namespace {

TEST(Cp1251, RussianRoundTrip) {
  const std::string text = "Съешь же ещё этих мягких французских булок, Ёжик! №5";
  const std::string bytes = Utf8ToCp1251(text);
  EXPECT_EQ(bytes.size(), Utf8Length(text));
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xD1);  // С
  EXPECT_EQ(Cp1251ToUtf8(bytes), text);
}

TEST(Cp1251, EveryByteRoundTripsExceptTheUnassignedOne) {
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    const std::string back = Utf8ToCp1251(Cp1251ToUtf8(one));
    EXPECT_EQ(back, b == 0x98 ? std::string("?") : one) << b;
  }
}

TEST(Cp1251, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1251("a日b"), "a?b");
  EXPECT_EQ(Utf8ToCp1251("\xF0\x9F\x98\x80"), "?");  // emoji
  EXPECT_EQ(Utf8ToCp1251("x\xC3"), "x?");            // cut-off sequence
  EXPECT_EQ(Utf8ToCp1251("Ω"), "?");
}

TEST(Cp1251, ShortTextReadsOnlyItsLengthAndNeverPastTheField) {
  std::array<std::uint8_t, 6> field{3, 0xCF, 0xE5, 0xF2, 'X', 'Y'};
  EXPECT_EQ(ReadShortText(field), "Пет");
  field[0] = 200;  // damaged length byte: cut at the capacity
  EXPECT_EQ(ReadShortText(field), "ПетXY");
  field[0] = 0;
  EXPECT_EQ(ReadShortText(field), "");
}

TEST(Cp1251, ShortTextWriteKeepsTheBytesAfterTheText) {
  std::array<std::uint8_t, 6> field{5, 'a', 'b', 'c', 'd', 'e'};
  WriteShortText(field, "Юг");
  EXPECT_EQ(field[0], 2);
  EXPECT_EQ(field[1], 0xDE);
  EXPECT_EQ(field[3], 'c');
  WriteShortText(field, "длинное имя");
  EXPECT_EQ(field[0], 5);
  EXPECT_EQ(ReadShortText(field), "длинн");
}

}  // namespace
}  // namespace velmora
