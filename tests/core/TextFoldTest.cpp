#include <gtest/gtest.h>

#include <string>

#include "gamedb/TextFold.h"

namespace velmora {
namespace {

struct FoldCase_ {
  const char* text;
  const char* folded;
};

TEST(TextFoldTest, FoldsLatinAndCyrillicCapitals) {
  const FoldCase_ cases[] = {
      {"Shadowtitanium Great Sword", "shadowtitanium great sword"},
      {"AZ az @[`{", "az az @[`{"},  // the neighbours of A-Z and a-z stay
      {"АБВГДЕЖЗИЙКЛМНОП", "абвгдежзийклмноп"},
      {"РСТУФХЦЧШЩЪЫЬЭЮЯ", "рстуфхцчшщъыьэюя"},
      {"ЁЖИК и Ёлка", "ёжик и ёлка"},
      {"ЄІЇЎЂЃЅЈЉЊЋЌЏҐ", "єіїўђѓѕјљњћќџґ"},
      {"уже строчные ёж", "уже строчные ёж"},
      {"Путь: Port LUX, 30-40 №5", "путь: port lux, 30-40 №5"},
      {"\xD0", "\xD0"},            // a cut sequence stays as it is
      {"A\xD0\x41", "a\xD0\x61"},  // a lead byte before a plain letter changes nothing else
      {"", ""},
  };
  for (const FoldCase_& c : cases) EXPECT_EQ(FoldCase(c.text), c.folded) << c.text;
}

TEST(TextFoldTest, TrimsBlanksAtBothEnds) {
  EXPECT_EQ(TrimBlanks("  орб \t"), "орб");
  EXPECT_EQ(TrimBlanks("great sword"), "great sword");
  EXPECT_EQ(TrimBlanks(" \t "), "");
  EXPECT_EQ(TrimBlanks(""), "");
}

}  // namespace
}  // namespace velmora
