/*
 * Tests the share codes that turn an item or a character record into a short text and back, and
 * the text form of an item card. A fixture fills a GameDatabase so the readers can check item,
 * option, craft bonus, class and skill numbers against its tables. Fixed spellings pin the encoded
 * text, and round trips check that the writers and readers agree. Chat-text cases check how a code
 * is found among other words. Two parameterised suites feed broken codes and expect a given error
 * kind and a piece of the message the user reads.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "FixedMetrics.h"
#include "character/CharacterCode.h"
#include "equipment/ItemCard.h"
#include "equipment/ItemCode.h"
#include "gamedb/GameDatabase.h"
#include "gamedb/ShareCode.h"

namespace velmora {
namespace {

using Kind = ShareCodeError::Kind;

// Base fixture for every share code test here, including the two parameterised suites, which
// inherit its database.
class ShareCodeTest : public ::testing::Test {
 protected:
  // The tables are built before each test because the readers need them to check the numbers in a
  // code.
  ShareCodeTest() { BuildAllTables(db); }
  GameDatabase db;
};

// "Player", Warrior, level 1, both ranks 1, STR 20 and 5 free points; the rest zero.
CharacterType Player() {
  // Value-initialised, so every field not set below is zero, which the pinned format 2 spelling
  // depends on.
  CharacterType c{};
  c.SetName("Player");
  c.Class = 1;
  c.Level = 1;
  c.Spare1 = 1;
  c.SwordRank = 1;
  c.MagicRank = 1;
  c.STR = 20;
  c.FreePoints = 5;
  return c;
}

// Upgrade 5, three slots holding options 3, 3 and 18 with the first and last extended, and
// craft bonus 1 on its line 2 at craft level 3.
SharedItem Crafted(std::uint16_t item) {
  // The state starts empty and only the fields below are set, so the record is fully known.
  SharedItem shared{item, {}};
  UpgradeState& s = shared.State;
  s.Upgrade = 5;
  s.SlotCount = 3;
  // Slots are filled at indices 1 to 3 to match a slot count of 3; the "an option past the slot
  // count" case relies on slot 3 being occupied.
  s.SlotOption[1] = s.SlotOption[2] = 3;
  s.SlotOption[3] = 18;
  s.SlotExtended[1] = s.SlotExtended[3] = 1;
  s.Craft = 1;
  s.CraftLine = 2;
  s.CraftLevel = 3;
  return shared;
}

// The codes are written into forums and must read the same in every later version: these were
// worked out apart from the program (record bytes, CRC-32 over version, kind and record, then
// base32 in Crockford's alphabet, most significant bit first).
TEST_F(ShareCodeTest, CodesKeepTheirSpelling) {
  // Exact strings, so any change to the byte layout, checksum or alphabet shows up here rather
  // than in codes users have already posted.
  EXPECT_EQ(ItemCode(Crafted(12)), "VM1-I-1G00A0R30C902001041062H58CFG");
  EXPECT_EQ(ItemCode({192, {}}), "VM1-I-R000000000000000000000K442E0");
  // Format 2, bit by bit: name length 6, class 1, level 1, spare 1, ranks 1 and 1, no slots,
  // STR 20, free points 5, then "Player".
  EXPECT_EQ(CharacterCode(Player()), "VM2-C-640RH00000A0000000000000002N0V31F5JQ54Z407P0");
  // Format 1, as earlier versions wrote it, is still read: the whole 150-byte record.
  const std::string first = "VM1-C-0S86RRBSCNS" + std::string(24, '0') + "G208104A" +
                            std::string(15, '0') + "2G" + std::string(180, '0') + "6D5GX78";
  // The format 1 text must read into exactly the same record as Player(), compared field by field.
  const auto read = ReadCharacterCode(first, db);
  // On failure the reader's own message is printed, which names the kind of fault.
  ASSERT_TRUE(read.has_value()) << read.error().Message.SourceText();
  EXPECT_EQ(*read, Player());
}

// A character fits one chat line: at most 72 characters even with a 20-letter name and every
// number at its largest (worked out apart from the program).
TEST_F(ShareCodeTest, ACharacterCodeFitsAChatLine) {
  // Each value is the largest the reader accepts: the bad-code cases refuse a name of 21, level
  // 151 and rank 11.
  CharacterType c = Player();
  // Twenty Cyrillic letters, so the name is longer in bytes than in letters.
  c.SetName("Абвгдеёжзийклмнопрст");
  c.Class = 3;
  c.Level = 150;
  c.SwordRank = c.MagicRank = 10;
  c.STR = c.INT = c.DEX = c.HP = c.MP = c.FreePoints = 65535;
  // Every skill group gets the full slot count, the widest value those fields take.
  for (std::size_t g = 1; g <= kSkillGroups; ++g) c.SlotCount[g] = kSkillSlots;
  const std::string code = CharacterCode(c);
  EXPECT_EQ(code,
            "VM2-C-MEBDAJJJZZZZZZZZZZZZZZZZZZZW1RF2WFJEBE76WZMEKTQBXKPYXVZGY7S7FS55A4");
  // The 72-character limit is checked on top of the exact spelling above.
  EXPECT_LE(code.size(), 72u);
  const auto read = ReadCharacterCode(code, db);
  ASSERT_TRUE(read.has_value()) << read.error().Message.SourceText();
  EXPECT_EQ(*read, c);
}

// A record with skills (none that Velmora writes) keeps format 1, so nothing is dropped; both
// formats give back the same text through the record.
TEST_F(ShareCodeTest, ARecordWithSkillsKeepsTheFirstFormat) {
  // A skill number in a slot is something format 2 does not carry, so this record must fall back
  // to format 1.
  CharacterType skilled = Player();
  skilled.SkillNo[1][1] = 1;
  skilled.SkillLevel[1][1] = 3;
  // A non-zero Spare2 is likewise outside format 2 and forces format 1; the bad character cases
  // use the same trick.
  CharacterType spare = Player();
  spare.Spare2 = 7;
  for (const CharacterType& c : {skilled, spare}) {
    const std::string code = CharacterCode(c);
    EXPECT_TRUE(code.starts_with("VM1-C-")) << code;
    const auto read = ReadCharacterCode(code, db);
    ASSERT_TRUE(read.has_value()) << read.error().Message.SourceText();
    // Re-encoding what was read must give the same text, so no field was lost on the way through
    // format 1.
    EXPECT_EQ(CharacterCode(*read), code);
  }
  // The plain record, with no skills and zero spares, takes the shorter format 2.
  EXPECT_TRUE(CharacterCode(Player()).starts_with("VM2-C-"));
}

// A code is found inside a chat line and across the line break a chat put into it; a text with
// two codes of the kind says so rather than pick one.
TEST_F(ShareCodeTest, ACodeIsFoundInsideAChatText) {
  // Each case wraps the same item code in chat text: trailing punctuation, a break with CR LF and
  // indentation, breaks at two points, a trailing line, and a character code beside it.
  const std::string item = ItemCode(Crafted(12));
  const std::string character = CharacterCode(Player());
  struct Case {
    std::string text;
    bool found;
  };
  // In the last case the character code does not count as a second item code, because only codes
  // of the kind being read are counted.
  const Case cases[] = {
      {"Мой орб: " + item, true},
      {"Мой орб: " + item + ". Нормально?", true},
      {"смотри " + item.substr(0, 20) + "\r\n  " + item.substr(20) + "\nну как?", true},
      {item.substr(0, 11) + "\n" + item.substr(11, 10) + "\n" + item.substr(21), true},
      {item + "\nOK", true},
      {"персонаж " + character + ", орб " + item, true},
  };
  for (const Case& c : cases) {
    const auto read = ReadItemCode(c.text, db);
    ASSERT_EQ(read.has_value(), c.found) << c.text;
    // Every case here expects a find, so the read value is always compared against the crafted
    // item.
    EXPECT_EQ(*read, Crafted(12)) << c.text;
  }
  // The character reader is given the same treatment with a trailing bracket after the code.
  const auto fromChat = ReadCharacterCode("лови: " + character + " )", db);
  ASSERT_TRUE(fromChat.has_value()) << fromChat.error().Message.SourceText();
  EXPECT_EQ(*fromChat, Player());

  // Two item codes in one text give TwoCodes, and the message carries the count 2.
  const auto two = ReadItemCode("первый " + item + " второй " + ItemCode({192, {}}), db);
  ASSERT_FALSE(two.has_value());
  EXPECT_EQ(two.error().What, Kind::TwoCodes);
  EXPECT_EQ(two.error().Message.N(), 2) << two.error().Message;
  // Text around a code that is cut is still a cut code.
  const auto cut = ReadItemCode("вот: " + item.substr(0, 20) + " и всё", db);
  ASSERT_FALSE(cut.has_value());
  EXPECT_EQ(cut.error().What, Kind::Cut) << cut.error().Message.SourceText();
  EXPECT_EQ(cut.error().Message.SourceText(), "Код обрезан: в нём 20 знаков из " +
                                                  std::to_string(item.size()) +
                                                  ". Скопируйте код целиком.");
}

TEST_F(ShareCodeTest, ItemsComeBackWhole) {
  // An item with one extended slot but no option in it must also come back unchanged.
  SharedItem bound{1, {}};
  bound.State.SlotCount = 1;
  bound.State.SlotExtended[1] = 1;
  // The cases are a bare item 1, the crafted state on items 12 and 192, and the extended empty
  // slot.
  for (const SharedItem& item : {SharedItem{1, {}}, Crafted(12), Crafted(192), bound}) {
    const std::string code = ItemCode(item);
    const auto read = ReadItemCode(code, db);
    ASSERT_TRUE(read.has_value()) << code << ": " << read.error().Message.SourceText();
    EXPECT_EQ(*read, item);
    // Writing the read item again gives the same text, so the encoding depends only on the record.
    EXPECT_EQ(ItemCode(*read), code);
  }
}

// The whole record comes back, bytes that carry no meaning included (name bytes past its
// length, the spare bytes, skill slots), so a shared character is saved as it was.
TEST_F(ShareCodeTest, CharactersComeBackByteForByte) {
  // Uses values at their limits, spare bytes and a skill in a slot, so the record goes through
  // format 1.
  CharacterType mage = Player();
  mage.SetName("Волшебница Ёлка");
  // After the shorter name is set, the longer name's tail bytes remain in the buffer, and the
  // round trip must keep them.
  mage.SetName("Ёлка");  // the longer name's bytes stay behind the new length
  mage.Class = 6;
  mage.Level = 150;
  mage.SwordRank = 3;
  mage.MagicRank = 10;
  mage.HP = 65535;
  mage.Spare2 = 0xA5;
  mage.SlotCount[2] = 4;
  mage.SkillNo[2][4] = 1;
  mage.SkillLevel[2][4] = 20;
  for (const CharacterType& c : {Player(), mage}) {
    const std::string code = CharacterCode(c);
    const auto read = ReadCharacterCode(code, db);
    ASSERT_TRUE(read.has_value()) << read.error().Message.SourceText();
    // The raw encoded records are compared, so even bytes that carry no meaning must match.
    EXPECT_EQ(EncodeCharacter(*read), EncodeCharacter(c));
    EXPECT_EQ(CharacterCode(*read), code);
  }
}

TEST_F(ShareCodeTest, BlanksAroundAPastedCodeAreIgnored) {
  // Wraps the code in a space, tab, CR and LF on the left and CR LF plus a space on the right.
  const auto padded = [](const std::string& code) {
    std::string pasted = " \t\r\n";
    return pasted.append(code).append("\r\n ");
  };
  const auto read = ReadItemCode(padded(ItemCode(Crafted(12))), db);
  ASSERT_TRUE(read.has_value()) << read.error().Message.SourceText();
  EXPECT_EQ(*read, Crafted(12));
  // The character reader must also ignore the same padding.
  EXPECT_TRUE(ReadCharacterCode(padded(CharacterCode(Player())), db).has_value());
}

// One refused code: a label, a builder run only when the test runs, the error kind expected, and a
// message fragment.
struct BadCode {
  const char* what;
  std::function<std::string()> code;
  Kind expected;
  const char* inMessage;  // a piece of the message the user reads
};

// Takes the code by value and replaces one character, so the caller's string is untouched.
std::string Changed(std::string code, std::size_t at, char to) {
  code[at] = to;
  return code;
}

// The valid crafted-item code that most bad item cases start from.
const std::string kGood = ItemCode(Crafted(12));

// Applies one change to the crafted item, so each bad case differs from a readable record in a
// single field.
SharedItem With(const std::function<void(SharedItem&)>& change) {
  SharedItem item = Crafted(12);
  change(item);
  return item;
}

// Parameterised over BadCode while keeping the fixture's database.
class BadItemCodes : public ShareCodeTest, public ::testing::WithParamInterface<BadCode> {};

// Checks the error kind and that the message text contains the given fragment, not the whole
// message.
TEST_P(BadItemCodes, AreRefusedWithAMessage) {
  const BadCode& c = GetParam();
  const auto read = ReadItemCode(c.code(), db);
  ASSERT_FALSE(read.has_value()) << c.what;
  EXPECT_EQ(read.error().What, c.expected) << c.what << ": " << read.error().Message.SourceText();
  EXPECT_NE(read.error().Message.SourceText().find(c.inMessage), std::string::npos)
      << c.what << ": " << read.error().Message.SourceText();
}

// Covers damaged characters, cuts, wrong versions and kinds, empty input, and values the writer
// encodes but the reader refuses against the tables and ranges.
INSTANTIATE_TEST_SUITE_P(
    ShareCodeTest, BadItemCodes,
    ::testing::Values(
        BadCode{"one character changed", [] { return Changed(kGood, 15, 'Z'); }, Kind::Damaged,
                "контрольная сумма"},
        BadCode{"the last character changed", [] { return Changed(kGood, kGood.size() - 1, 'H'); },
                Kind::Damaged, "повреждён"},
        BadCode{"two characters swapped",
                [] { return Changed(Changed(kGood, 10, kGood[11]), 11, kGood[10]); }, Kind::Damaged,
                "повреждён"},
        BadCode{"a character outside the alphabet", [] { return Changed(kGood, 20, 'U'); },
                Kind::Damaged, "знак 15"},
        BadCode{"lower case", [] { return Changed(kGood, 8, 'g'); }, Kind::Damaged, "знак 3"},
        BadCode{"cut", [] { return kGood.substr(0, kGood.size() - 3); }, Kind::Cut, "обрезан"},
        BadCode{"only the prefix", [] { return std::string("VM1-I-"); }, Kind::Cut, "обрезан"},
        BadCode{"one character too many", [] { return kGood + "0"; }, Kind::Damaged, "повреждён"},
        BadCode{"version 2", [] { return "VM2" + kGood.substr(3); }, Kind::OtherVersion,
                "формате 2"},
        BadCode{"version 01", [] { return "VM01" + kGood.substr(3); }, Kind::NotACode, "VM1-I-"},
        BadCode{"no code at all", [] { return std::string("hello"); }, Kind::NotACode,
                "Это не код предмета"},
        BadCode{"a blank inside", [] { return kGood.substr(0, 12) + " " + kGood.substr(12); },
                Kind::Cut, "обрезан"},
        BadCode{"nothing", [] { return std::string(" \n "); }, Kind::Empty, "пуст"},
        BadCode{"a character's code", [] { return CharacterCode(Player()); }, Kind::WrongKind,
                "код персонажа"},
        BadCode{"item 999",
                [] {
                  // The writer encodes any item number, and the database lookup on reading refuses
                  // it as NoSuchRow.
                  return ItemCode({999, {}});
                },
                Kind::NoSuchRow, "предмет № 999 не существует"},
        BadCode{"item 0",
                [] {
                  // Item 0 is refused in the same way as a missing row.
                  return ItemCode({0, {}});
                },
                Kind::NoSuchRow, "предмет № 0"},
        BadCode{"option 35",
                [] { return ItemCode(With([](SharedItem& i) { i.State.SlotOption[2] = 35; })); },
                Kind::NoSuchRow, "опция № 35"},
        BadCode{"craft bonus 15",
                [] { return ItemCode(With([](SharedItem& i) { i.State.Craft = 15; })); },
                Kind::NoSuchRow, "бонус крафта № 15"},
        BadCode{"upgrade 8",
                [] { return ItemCode(With([](SharedItem& i) { i.State.Upgrade = 8; })); },
                Kind::OutOfRange, "уровень заточки 8, а бывает от 0 до 7"},
        BadCode{"upgrade below the craft's +2",
                [] { return ItemCode(With([](SharedItem& i) { i.State.Upgrade = 1; })); },
                Kind::OutOfRange, "от 2 до 7"},
        BadCode{"four slots",
                [] { return ItemCode(With([](SharedItem& i) { i.State.SlotCount = 4; })); },
                Kind::OutOfRange, "число слотов 4"},
        BadCode{"extended value 2",
                [] { return ItemCode(With([](SharedItem& i) { i.State.SlotExtended[1] = 2; })); },
                Kind::OutOfRange, "расширение слота 1"},
        BadCode{"an option past the slot count",
                [] { return ItemCode(With([](SharedItem& i) { i.State.SlotCount = 2; })); },
                Kind::OutOfRange, "занят слот 3"},
        BadCode{"craft line 3 of a two-line bonus",
                [] { return ItemCode(With([](SharedItem& i) { i.State.CraftLine = 3; })); },
                Kind::OutOfRange, "строка крафта 3, а бывает от 1 до 2"},
        BadCode{"craft level 5",
                [] { return ItemCode(With([](SharedItem& i) { i.State.CraftLevel = 5; })); },
                Kind::OutOfRange, "уровень крафта 5"},
        BadCode{"a craft level without a bonus",
                [] {
                  // Clearing the bonus and its line leaves craft level 3 from Crafted, which is a
                  // level with no bonus.
                  return ItemCode(With([](SharedItem& i) {
                    i.State.Craft = 0;
                    i.State.CraftLine = 0;
                  }));
                },
                Kind::OutOfRange, "без бонуса крафта"}),
    [](const ::testing::TestParamInfo<BadCode>& info) {
      // gtest names may hold only letters, digits and underscores, so "item 999" becomes
      // "item_999".
      std::string name;
      for (const char* p = info.param.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

// The character counterpart of With: Player() with one change.
CharacterType Edited(const std::function<void(CharacterType&)>& change) {
  CharacterType c = Player();
  change(c);
  return c;
}

// Same shape as BadItemCodes, read with ReadCharacterCode.
class BadCharacterCodes : public ShareCodeTest, public ::testing::WithParamInterface<BadCode> {};

// Same checks as the item suite: the error kind and a message fragment.
TEST_P(BadCharacterCodes, AreRefusedWithAMessage) {
  const BadCode& c = GetParam();
  const auto read = ReadCharacterCode(c.code(), db);
  ASSERT_FALSE(read.has_value()) << c.what;
  EXPECT_EQ(read.error().What, c.expected) << c.what << ": " << read.error().Message.SourceText();
  EXPECT_NE(read.error().Message.SourceText().find(c.inMessage), std::string::npos)
      << c.what << ": " << read.error().Message.SourceText();
}

// The format 1 cases set Spare2 to 1 so that CharacterCode writes format 1 and the damage lands in
// that format.
INSTANTIATE_TEST_SUITE_P(
    ShareCodeTest, BadCharacterCodes,
    ::testing::Values(
        BadCode{"one character changed", [] { return Changed(CharacterCode(Player()), 20, 'Z'); },
                Kind::Damaged, "контрольная сумма"},
        BadCode{"cut in the middle", [] { return CharacterCode(Player()).substr(0, 30); },
                Kind::Cut, "обрезан"},
        BadCode{"one character changed in format 1",
                [] { return Changed(CharacterCode(Edited([](auto& c) { c.Spare2 = 1; })), 100, 'Z'); },
                Kind::Damaged, "контрольная сумма"},
        BadCode{"format 1 cut in the middle",
                [] { return CharacterCode(Edited([](auto& c) { c.Spare2 = 1; })).substr(0, 120); },
                Kind::Cut, "обрезан"},
        BadCode{"format 2 with a name longer than its code",
                [] {
                  // The first byte packs name length 6 shifted left three bits with class 1 in the
                  // low bits, giving 49; the record is one byte short for that name.
                  std::vector<std::uint8_t> record(22);  // a name of 6 needs 23 bytes
                  record[0] = 6 << 3 | 1;
                  // Encoded with a valid checksum, so reading passes the checksum and fails on the
                  // name length as Damaged.
                  return EncodeShareCode(ShareKind::Character, record, 2);
                },
                Kind::Damaged, "длина имени"},
        BadCode{"format 3", [] { return "VM3" + CharacterCode(Player()).substr(3); },
                Kind::OtherVersion, "формате 3"},
        BadCode{"an item's code", [] { return kGood; }, Kind::WrongKind, "код предмета"},
        BadCode{"class 7", [] { return CharacterCode(Edited([](auto& c) { c.Class = 7; })); },
                Kind::NoSuchRow, "класс № 7 не существует"},
        BadCode{"class 0", [] { return CharacterCode(Edited([](auto& c) { c.Class = 0; })); },
                Kind::NoSuchRow, "класс № 0"},
        BadCode{"level 0", [] { return CharacterCode(Edited([](auto& c) { c.Level = 0; })); },
                Kind::OutOfRange, "уровень 0, а бывает от 1 до 150"},
        BadCode{"level 151", [] { return CharacterCode(Edited([](auto& c) { c.Level = 151; })); },
                Kind::OutOfRange, "уровень 151"},
        BadCode{"a name of 21",
                [] { return CharacterCode(Edited([](auto& c) { c.Name[0] = 21; })); },
                Kind::OutOfRange, "длина имени 21"},
        BadCode{"rank 11", [] { return CharacterCode(Edited([](auto& c) { c.MagicRank = 11; })); },
                Kind::OutOfRange, "ранг умений 11"},
        BadCode{"skill 2",
                [] { return CharacterCode(Edited([](auto& c) { c.SkillNo[3][18] = 2; })); },
                Kind::NoSuchRow, "умение № 2"}),
    [](const ::testing::TestParamInfo<BadCode>& info) {
      // Same name rule as the item suite; both suites use "one character changed", which is
      // allowed because the suites differ.
      std::string name;
      for (const char* p = info.param.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

// The card as text: its lines top to bottom, the pieces of a line joined left to right; the
// pictures and the background give no text.
TEST(CardTextLines, JoinsThePiecesOfEachLine) {
  // The fill and the picture carry no text and must be dropped; the texts are given out of order
  // on purpose.
  const DrawList ops = {FillRect{0, 0, 400, 400, kBlack},
                        DrawText{229, 10, "Great Sword +3", kWhite},
                        DrawText{250, 125, "INT: 3  ", kWhite},
                        DrawText{187, 125, "STR: 26  ", kWhite},
                        DrawPicture{0, 0, PictureSource::Equipment, 0},
                        DrawText{306, 125, "DEX: 3", kWhite},
                        DrawText{236, 39, "Attack: 6", kWhite}};
  // Lines are ordered by y (10, then 39, then 125), and the pieces at y 125 are joined by x: 187
  // STR, 250 INT, 306 DEX.
  const std::vector<std::string> expected = {"Great Sword +3", "Attack: 6",
                                             "STR: 26  INT: 3  DEX: 3"};
  EXPECT_EQ(CardTextLines(ops), expected);
}

}  // namespace
}  // namespace velmora
