#include <gtest/gtest.h>

#include <array>
#include <string>

#include "gamedb/Cp1251.h"

namespace velmora {
namespace {

// Windows-1251 as the code page defines it: bytes 0x80 to 0xBF, one by one.
struct CodePoint {
  unsigned char byte;
  char32_t cp;
};
constexpr CodePoint kIrregularBlock[] = {
    {0x80, 0x0402},  // Ђ
    {0x81, 0x0403},  // Ѓ
    {0x82, 0x201A},  // ‚
    {0x83, 0x0453},  // ѓ
    {0x84, 0x201E},  // „
    {0x85, 0x2026},  // …
    {0x86, 0x2020},  // †
    {0x87, 0x2021},  // ‡
    {0x88, 0x20AC},  // €
    {0x89, 0x2030},  // ‰
    {0x8A, 0x0409},  // Љ
    {0x8B, 0x2039},  // ‹
    {0x8C, 0x040A},  // Њ
    {0x8D, 0x040C},  // Ќ
    {0x8E, 0x040B},  // Ћ
    {0x8F, 0x040F},  // Џ
    {0x90, 0x0452},  // ђ
    {0x91, 0x2018},  // ‘
    {0x92, 0x2019},  // ’
    {0x93, 0x201C},  // “
    {0x94, 0x201D},  // ”
    {0x95, 0x2022},  // •
    {0x96, 0x2013},  // –
    {0x97, 0x2014},  // —
    // 0x98 is unassigned: see below.
    {0x99, 0x2122},  // ™
    {0x9A, 0x0459},  // љ
    {0x9B, 0x203A},  // ›
    {0x9C, 0x045A},  // њ
    {0x9D, 0x045C},  // ќ
    {0x9E, 0x045B},  // ћ
    {0x9F, 0x045F},  // џ
    {0xA0, 0x00A0},  // no-break space
    {0xA1, 0x040E},  // Ў
    {0xA2, 0x045E},  // ў
    {0xA3, 0x0408},  // Ј
    {0xA4, 0x00A4},  // ¤
    {0xA5, 0x0490},  // Ґ
    {0xA6, 0x00A6},  // ¦
    {0xA7, 0x00A7},  // §
    {0xA8, 0x0401},  // Ё
    {0xA9, 0x00A9},  // ©
    {0xAA, 0x0404},  // Є
    {0xAB, 0x00AB},  // «
    {0xAC, 0x00AC},  // ¬
    {0xAD, 0x00AD},  // soft hyphen
    {0xAE, 0x00AE},  // ®
    {0xAF, 0x0407},  // Ї
    {0xB0, 0x00B0},  // °
    {0xB1, 0x00B1},  // ±
    {0xB2, 0x0406},  // І
    {0xB3, 0x0456},  // і
    {0xB4, 0x0491},  // ґ
    {0xB5, 0x00B5},  // µ
    {0xB6, 0x00B6},  // ¶
    {0xB7, 0x00B7},  // ·
    {0xB8, 0x0451},  // ё
    {0xB9, 0x2116},  // №
    {0xBA, 0x0454},  // є
    {0xBB, 0x00BB},  // »
    {0xBC, 0x0458},  // ј
    {0xBD, 0x0405},  // Ѕ
    {0xBE, 0x0455},  // ѕ
    {0xBF, 0x0457},  // ї
};

// Letters and ASCII, sampled.
constexpr CodePoint kSample[] = {
    {0x00, 0x0000}, {0x09, 0x0009}, {0x20, 0x0020}, {0x3F, 0x003F}, {0x41, 0x0041},
    {0x7A, 0x007A}, {0x7E, 0x007E}, {0x7F, 0x007F}, {0xC0, 0x0410},  // А
    {0xC1, 0x0411},                                                  // Б
    {0xC5, 0x0415},                                                  // Е
    {0xC6, 0x0416},                                                  // Ж
    {0xCF, 0x041F},                                                  // П
    {0xD0, 0x0420},                                                  // Р
    {0xD9, 0x0429},                                                  // Щ
    {0xDF, 0x042F},                                                  // Я
    {0xE0, 0x0430},                                                  // а
    {0xE5, 0x0435},                                                  // е
    {0xEF, 0x043F},                                                  // п
    {0xF0, 0x0440},                                                  // р
    {0xFA, 0x044A},                                                  // ъ
    {0xFF, 0x044F},                                                  // я
};

std::string Utf8Of(char32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

TEST(Cp1251, BytesDecodeAndEncodeAsTheCodePageDefinesThem) {
  auto check = [](const CodePoint& e) {
    const std::string byte(1, static_cast<char>(e.byte));
    SCOPED_TRACE(testing::Message() << std::hex << "byte 0x" << int{e.byte});
    EXPECT_EQ(Cp1251ToUtf8(byte), Utf8Of(e.cp));
    EXPECT_EQ(Utf8ToCp1251(Utf8Of(e.cp)), byte);
  };
  for (const CodePoint& e : kIrregularBlock) check(e);
  for (const CodePoint& e : kSample) check(e);
}

// Every letter from А (0xC0) to я (0xFF) follows U+0410 to U+044F in order.
TEST(Cp1251, CyrillicLettersRunInAlphabeticOrder) {
  for (int b = 0xC0; b <= 0xFF; ++b) {
    EXPECT_EQ(Cp1251ToUtf8(std::string(1, static_cast<char>(b))),
              Utf8Of(static_cast<char32_t>(0x0410 + (b - 0xC0))))
        << std::hex << b;
  }
}

// 0x98 stands for no character: it reads as "?", and nothing writes it.
TEST(Cp1251, TheUnassignedByteReadsAsAQuestionMark) {
  EXPECT_EQ(Cp1251ToUtf8("a\x98z"), "a?z");
  EXPECT_EQ(Utf8ToCp1251(Utf8Of(0x0098)), "?");  // the C1 control of the same number
  EXPECT_EQ(Utf8ToCp1251(Utf8Of(0xFFFD)), "?");
}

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
