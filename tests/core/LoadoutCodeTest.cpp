/*
 * Checks the loadout share code. LoadoutCode writes a Loadout as text, and ReadLoadoutCode finds
 * one in pasted text and checks it against the built tables, returning either the loadout or a
 * ShareCodeError that carries a kind and a message. The tests pin exact spellings, round trips,
 * finding a code inside chat text, reporting of cut codes, and a table of refused inputs.
 * ItemBytes and Record build raw records, and CodeOf wraps them with a right checksum, so any
 * refusal in those cases comes from the record's contents.
 */
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "character/CharacterCode.h"
#include "equipment/ItemCode.h"
#include "gamedb/GameDatabase.h"
#include "gamedb/ShareCode.h"
#include "loadout/LoadoutCode.h"
#include "tests/support/Loadouts.h"

namespace velmora {
namespace {

using Kind = ShareCodeError::Kind;
using Bytes = std::vector<std::uint8_t>;
using testing::At;
using testing::Crafted;
using testing::GlovesAndOrb;
using testing::WithOptions;

// The reader needs the tables to check that rows exist and fit their parts, so each test builds
// its own.
class LoadoutCodeTest : public ::testing::Test {
 protected:
  LoadoutCodeTest() { BuildAllTables(db); }
  GameDatabase db;
};

Loadout Full() { return testing::FullLoadout(); }

// An item's 13 bytes: row (little-endian), upgrade, slot count, three options, three extended
// flags, craft bonus, line, level.
Bytes ItemBytes(std::uint16_t row, std::uint8_t upgrade = 0, std::uint8_t slots = 0,
                std::uint8_t option2 = 0) {
  // The row goes low byte first, so row 999 becomes 231 then 3. option2 takes the fifth byte, the
  // second option; every other option, flag and craft byte stays zero.
  return {static_cast<std::uint8_t>(row & 0xFF),
          static_cast<std::uint8_t>(row >> 8),
          upgrade,
          slots,
          0,
          option2,
          0,
          0,
          0,
          0,
          0,
          0,
          0};
}

// The mask byte comes first, then the items in the given order. Nothing ties the item count to the
// mask, so the cases can build records whose length disagrees with it.
Bytes Record(std::uint8_t mask, const std::vector<Bytes>& items = {}) {
  Bytes record{mask};
  for (const Bytes& item : items) record.insert(record.end(), item.begin(), item.end());
  return record;
}

// A code with a right checksum, so that what is refused is the record itself.
std::string CodeOf(const Bytes& record) { return EncodeShareCode(ShareKind::Loadout, record, 1); }

// Swapping '0' and '1' keeps the text a valid run of digits, so the damage can only show up in the
// checksum.
std::string Changed(std::string code, std::size_t at) {
  code[at] = code[at] == '0' ? '1' : '0';
  return code;
}

// Worked out apart from the program: the record, CRC-32 over the version byte 1, 'L' and the
// record, appended little-endian, then base32 in Crockford's alphabet, most significant bit
// first, the last digit filled with zero bits.
TEST_F(LoadoutCodeTest, CodesKeepTheirSpelling) {
  Loadout sword;
  // Part k is bit k - 1 of the mask, so part 5 gives mask 0x10. Likewise 0x01 is the gloves and
  // 0x20 the one-handed weapon.
  sword.Slots[5] = At(1);
  const struct {
    const char* what;
    Loadout loadout;
    const char* code;
  } cases[] = {
      {"empty: record 00", Loadout{}, "VM1-L-00PB6KX2"},
      {"a Great Sword: 10, then 01 00 and eleven zeros", sword,
       "VM1-L-200G0000000000000000005MXQWQC"},
      {"gloves and orb: 41, then AD 00 03 ..., 30 00 04 01 05 ...", GlovesAndOrb(),
       "VM1-L-86PG00R0000000000000001G00202180000000000003V2S0SM"},
  };
  // Each case checks both directions: the loadout writes the pinned text, and that text reads back
  // to the same loadout.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LoadoutCode(c.loadout), c.code);
    const auto read = ReadLoadoutCode(c.code, db);
    // ASSERT stops before *read is used when reading failed, and prints the reader's message.
    ASSERT_TRUE(read.has_value()) << read.error().Message.SourceText();
    EXPECT_EQ(*read, c.loadout);
  }
}

// Encoding again what was read must give the same text, so reading loses nothing that writing
// keeps.
TEST_F(LoadoutCodeTest, LoadoutsComeBackWhole) {
  Loadout one;
  one.Slots[3] = Crafted(At(175, 2, 1), 12, 1, 2);
  for (const Loadout& loadout : {Loadout{}, one, GlovesAndOrb(), Full()}) {
    const std::string code = LoadoutCode(loadout);
    const auto read = ReadLoadoutCode(code, db);
    ASSERT_TRUE(read.has_value()) << code << ": " << read.error().Message.SourceText();
    EXPECT_EQ(*read, loadout);
    EXPECT_EQ(LoadoutCode(*read), code);
  }
}

// Found in a chat line as the other codes are; another kind's code beside it is no second code.
TEST_F(LoadoutCodeTest, ACodeIsFoundInsideAChatText) {
  const std::string code = LoadoutCode(Full());
  const std::string character = CharacterCode(DefaultCharacter());
  // The code sits among words, is split after character 40 by a line break and indentation, stands
  // beside a character code, and is padded with whitespace. Each text must read back to Full().
  for (const std::string& text :
       {"Мой комплект: " + code + " — как?",
        "смотри " + code.substr(0, 40) + "\r\n  " + code.substr(40) + "\nну как?",
        "персонаж " + character + ", комплект " + code, " \t" + code + "\r\n"}) {
    const auto read = ReadLoadoutCode(text, db);
    ASSERT_TRUE(read.has_value()) << text << ": " << read.error().Message.SourceText();
    EXPECT_EQ(*read, Full());
  }
  // And the item reader names what it was given.
  const auto asItem = ReadItemCode(code, db);
  ASSERT_FALSE(asItem.has_value());
  EXPECT_EQ(asItem.error().What, Kind::WrongKind);
  EXPECT_NE(asItem.error().Message.SourceText().find("Это код комплекта"), std::string::npos)
      << asItem.error().Message.SourceText();
}

// Chats cut long lines: a loadout code cut after any character says it is cut, whatever the
// length left (the first byte tells how long the whole record is).
TEST_F(LoadoutCodeTest, ACodeCutAnywhereSaysSo) {
  // Every prefix is tried, from the header plus two characters up to one character short of the
  // whole code.
  for (const Loadout& loadout : {Loadout{}, GlovesAndOrb(), Full()}) {
    const std::string code = LoadoutCode(loadout);
    SCOPED_TRACE(code);
    std::vector<std::size_t> notCut;
    std::string firstMessage;
    for (std::size_t length = std::string("VM1-L-").size() + 2; length < code.size(); ++length) {
      const auto read = ReadLoadoutCode(code.substr(0, length), db);
      ASSERT_FALSE(read.has_value()) << length;
      // A cut must be reported with the pasted length at the start of the message and the whole
      // length after it.
      if (read.error().What == Kind::Cut) {
        // The figures are the pasted length and the whole code's, both as the player counts.
        const std::string& message = read.error().Message.SourceText();
        EXPECT_TRUE(message.starts_with("Код обрезан: в нём " + std::to_string(length) + " знак"))
            << message;
        EXPECT_NE(message.find(" из " + std::to_string(code.size()) + ". "), std::string::npos)
            << message;
        continue;
      }
      // Lengths not reported as cut are collected rather than failed at once, so one run lists
      // them all along with the first message.
      notCut.push_back(length);
      if (firstMessage.empty()) firstMessage = read.error().Message.SourceText();
    }
    EXPECT_EQ(notCut, std::vector<std::size_t>{}) << firstMessage;
  }
}

TEST_F(LoadoutCodeTest, ACutCodeNamesItsLengthAndTheWholeOnes) {
  const std::string code = LoadoutCode(Full());
  // The whole code must be longer than 74 characters for the substring to cut it.
  ASSERT_GT(code.size(), 74u);
  // The words before the code are not counted: the message says 74, the code's own characters
  // only.
  const auto read = ReadLoadoutCode("мой сет: " + code.substr(0, 74), db);
  ASSERT_FALSE(read.has_value());
  EXPECT_EQ(read.error().Message.SourceText(), "Код обрезан: в нём 74 знаков из " +
                                                   std::to_string(code.size()) +
                                                   ". Скопируйте код целиком.");
  // The number the message carries is the same 74.
  EXPECT_EQ(read.error().Message.N(), 74);
}

// The text comes from a function, so each input is built when its case runs. inMessage is a
// fragment the message must contain.
struct BadCode {
  const char* what;
  std::function<std::string()> text;
  Kind expected;
  const char* inMessage;
};

void PrintTo(const BadCode& c, std::ostream* os) { *os << c.what; }

// Adds the parameter interface to the fixture, so these cases read against the same built tables.
class BadLoadoutCodes : public LoadoutCodeTest, public ::testing::WithParamInterface<BadCode> {};

TEST_P(BadLoadoutCodes, AreRefusedWithAMessage) {
  const BadCode& c = GetParam();
  const auto read = ReadLoadoutCode(c.text(), db);
  ASSERT_FALSE(read.has_value()) << c.what;
  // Both the kind and the message fragment are checked, and the message is printed when either
  // differs.
  EXPECT_EQ(read.error().What, c.expected) << c.what << ": " << read.error().Message.SourceText();
  EXPECT_NE(read.error().Message.SourceText().find(c.inMessage), std::string::npos)
      << c.what << ": " << read.error().Message.SourceText();
}

// Plain items with no upgrade, slots or options, so only the mask and the part checks can refuse
// them.
const Bytes kSword = ItemBytes(1);     // Great Sword, part 5
const Bytes kGloves = ItemBytes(173);  // Osmium Martialgloves, part 1
const Bytes kBoots = ItemBytes(174);   // Osmium Martialboots, part 2
const Bytes kHelm = ItemBytes(175);    // Osmium Martialhelm, part 3

INSTANTIATE_TEST_SUITE_P(
    LoadoutCodeTest, BadLoadoutCodes,
    ::testing::Values(
        BadCode{"an item's code",
                [] {
                  // Row 1 written as an item code must be refused as the wrong kind.
                  return ItemCode({1, {}});
                },
                Kind::WrongKind, "Это код предмета"},
        BadCode{"a character's code", [] { return CharacterCode(DefaultCharacter()); },
                Kind::WrongKind, "Это код персонажа"},
        BadCode{"version 2", [] { return EncodeShareCode(ShareKind::Loadout, Record(0), 2); },
                Kind::OtherVersion, "формате 2"},
        BadCode{"cut", [] { return LoadoutCode(Full()).substr(0, 100); }, Kind::Cut, "обрезан"},
        BadCode{"one character changed", [] { return Changed(LoadoutCode(Full()), 30); },
                Kind::Damaged, "контрольная сумма"},
        BadCode{"the mask's bit 7 alone", [] { return CodeOf(Record(0x80)); }, Kind::OutOfRange,
                "не больше 7 частей"},
        BadCode{"the mask's bit 7 beside a sword", [] { return CodeOf(Record(0x90, {kSword})); },
                Kind::OutOfRange, "не больше 7 частей"},
        BadCode{"a filled part without its item", [] { return CodeOf(Record(0x10)); },
                Kind::Damaged, "длина"},
        BadCode{"an item without a part", [] { return CodeOf(Record(0x00, {kSword})); },
                Kind::Damaged, "длина"},
        BadCode{"two parts, one item", [] { return CodeOf(Record(0x03, {kGloves})); },
                Kind::Damaged, "длина"},
        BadCode{"one part, two items",
                [] {
                  // One part in the mask but two items leaves extra bytes, which is reported as a
                  // length fault.
                  return CodeOf(Record(0x01, {kGloves, kBoots}));
                },
                Kind::Damaged, "длина"},
        BadCode{"a record longer than seven items",
                [] {
                  // Mask 0x7F fills all seven parts with seven items. The extra zero byte makes
                  // the record one byte too long, so it is refused as damaged.
                  Bytes record = Record(0x7F, {kGloves, kBoots, kHelm, ItemBytes(176), kSword,
                                               ItemBytes(21), ItemBytes(41)});
                  record.push_back(0);
                  return CodeOf(record);
                },
                Kind::Damaged, "повреждён"},
        BadCode{"a helm in the gloves' slot", [] { return CodeOf(Record(0x01, {kHelm})); },
                Kind::OutOfRange, "предмет № 175 не носят в части «Перчатки»"},
        BadCode{"a two-handed sword in the one-handed slot",
                [] { return CodeOf(Record(0x20, {kSword})); }, Kind::OutOfRange,
                "«Одноручное оружие»"},
        BadCode{"boots and gloves in each other's slots",
                [] {
                  // Items fill the masked parts in ascending order, so the boots land in the
                  // gloves' part and are reported first.
                  return CodeOf(Record(0x03, {kBoots, kGloves}));
                },
                Kind::OutOfRange, "предмет № 174 не носят в части «Перчатки»"},
        BadCode{"item 999", [] { return CodeOf(Record(0x10, {ItemBytes(999)})); }, Kind::NoSuchRow,
                "предмет № 999 не существует"},
        BadCode{"item 0 in a filled part", [] { return CodeOf(Record(0x10, {ItemBytes(0)})); },
                Kind::NoSuchRow, "предмет № 0"},
        BadCode{"upgrade 8", [] { return CodeOf(Record(0x10, {ItemBytes(10, 8)})); },
                Kind::OutOfRange, "уровень заточки 8"},
        BadCode{"an option in a slot the item does not have",
                [] { return CodeOf(Record(0x10, {ItemBytes(10, 7, 1, 4)})); }, Kind::OutOfRange,
                "занят слот 2"},
        BadCode{"nothing", [] { return std::string(" \r\n"); }, Kind::Empty, "пуст"},
        BadCode{"no code at all", [] { return std::string("hello"); }, Kind::NotACode,
                "Это не код комплекта"},
        BadCode{"two loadout codes",
                [] { return "первый " + LoadoutCode(Full()) + " второй " + LoadoutCode({}); },
                Kind::TwoCodes, "2 кодов комплекта"}),
    [](const ::testing::TestParamInfo<BadCode>& info) {
      // Builds the test name from the description, with each character that is not a letter or
      // digit turned into '_'. For example, "item 999" becomes item_999.
      std::string name;
      for (const char* p = info.param.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

}  // namespace
}  // namespace velmora
