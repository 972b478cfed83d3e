/*
 * Checks that a build code, a character with its named loadout sets, survives BuildCode and
 * ReadBuildCode whole, keeps a fixed spelling, is found inside chat text, and is refused with a
 * fitting kind and message when cut, damaged or out of range. Reading needs the shipped tables
 * from the fixture to check rows. Record assembles records by hand and seals them with
 * EncodeShareCode, so each refused case carries a right checksum and fails only on what it holds;
 * BadBuildCodes runs every such case through the same assertions.
 */
#include <gtest/gtest.h>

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
#include "loadout/BuildCode.h"
#include "loadout/LoadoutCode.h"
#include "loadout/LoadoutRecord.h"
#include "tests/support/Loadouts.h"

namespace velmora {
namespace {

using Kind = ShareCodeError::Kind;
using Bytes = std::vector<std::uint8_t>;
using testing::At;
using testing::GlovesAndOrb;

// ReadBuildCode checks classes, items and skills against these tables, so every read is given db.
class BuildCodeTest : public ::testing::Test {
 protected:
  const GameDatabase& db = testing::ShippedTables();
};

Loadout Full() { return testing::FullLoadout(); }

// "Player", Warrior, level 1, both ranks 1, STR 20 and 5 free points; the rest zero.
CharacterType Player() {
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

// Each edited character differs from Player only in the fields change touches.
CharacterType Edited(const std::function<void(CharacterType&)>& change) {
  CharacterType c = Player();
  change(c);
  return c;
}

Loadout Sword() {
  Loadout l;
  l.Slots[5] = At(1);  // Great Sword
  return l;
}

// Three sets of seven parts, every upgrade filled, as a player levels one character.
CharacterSets ThreeFull() {
  // Chosen 2 is the last of the three sets, counted from zero; the Cyrillic names take two bytes a
  // letter.
  return {{{"Прокачка 60", Full()}, {"Середина", Full()}, {"Финал", Full()}}, 2};
}

// The codes are posted in forums and must read the same in every later version. Worked out
// apart from the program: the size 52 (00 34), the compact character as its own code has it
// (31 01 88 80 ... 05 "Player"), chosen 0, one set: 10 bytes of "Финал", mask 10, item 1
// (01 00) and eleven zeros; CRC-32 over the version byte 1, 'B' and the record, appended
// little-endian; base32 in Crockford's alphabet, most significant bit first, the last digit
// filled with zero bits.
TEST_F(BuildCodeTest, ACodeKeepsItsSpelling) {
  const CharacterSets sets{{{"Финал", Sword()}}, 0};
  const char* const code =
      "VM1-B-00T320C8G000050000000000000001AGDHGQJSBJ000GNM54T2WD1FEGP38BP40100000000000000000002"
      "V4NTAG";
  // The fixed text is checked both ways: writing must give it, and reading it must give the build
  // back.
  EXPECT_EQ(BuildCode(Player(), sets), code);
  const auto read = ReadBuildCode(code, db);
  ASSERT_TRUE(read.has_value()) << read.error().Message.SourceText();
  EXPECT_EQ(*read, (SharedBuild{Player(), sets}));
}

TEST_F(BuildCodeTest, BuildsComeBackWhole) {
  // Twenty letters of two UTF-8 bytes each make 40 bytes; with level 150 this sits at the upper
  // ends that the refused cases name, where a 21-letter name and level 0 fail.
  CharacterType longName = Player();
  longName.SetName("Абвгдеёжзийклмнопрст");
  longName.Class = 6;
  longName.Level = 150;
  longName.SwordRank = longName.MagicRank = 10;
  longName.STR = longName.INT = longName.DEX = longName.HP = longName.MP = 65535;
  // A character the compact record cannot hold travels as its whole record, every byte.
  CharacterType skilled = Player();
  skilled.SkillNo[1][1] = 1;
  skilled.SkillLevel[1][1] = 3;
  skilled.Spare2 = 0xA5;
  skilled.Name[15] = 'x';  // behind the name's length
  CharacterSets most;
  // Each name is 35 bytes of fixed text, two digits from s + 10 (10 to 73 for 64 sets) and three
  // '!', 40 bytes in all; the assertion below holds the last to kMaxSetNameBytes.
  for (int s = 0; s < static_cast<int>(kMaxSetsPerCharacter); ++s)
    most.Sets.push_back({"Комплект для боя № " + std::to_string(s + 10) + "!!!", Full()});
  ASSERT_EQ(most.Sets.back().Name.size(), kMaxSetNameBytes);
  most.Chosen = kMaxSetsPerCharacter - 1;
  const struct {
    const char* what;
    CharacterType character;
    CharacterSets sets;
  } cases[] = {
      {"no sets", Player(), {}},
      {"one set", Player(), {{{"Комплект", GlovesAndOrb()}}, 0}},
      {"an empty loadout", Player(), {{{"Пусто", Loadout{}}, {"Меч", Sword()}}, 0}},
      {"three full sets", longName, ThreeFull()},
      {"a character with skills", skilled, ThreeFull()},
      {"64 full sets with 40-byte names", longName, most},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string code = BuildCode(c.character, c.sets);
    EXPECT_TRUE(code.starts_with("VM1-B-")) << code;
    const auto read = ReadBuildCode(code, db);
    ASSERT_TRUE(read.has_value()) << read.error().Message.SourceText();
    EXPECT_EQ(*read, (SharedBuild{c.character, c.sets}));
    // Writing what was read must give the same text, so a build has one spelling.
    EXPECT_EQ(BuildCode(read->Character, read->Sets), code);
  }
}

// Found in a chat line and across the line break a chat put into it; the other kinds' codes
// beside it are no second code, two build codes are.
TEST_F(BuildCodeTest, ACodeIsFoundInsideAChatText) {
  // The four texts put the code among words, split at 300 with a line break and indent, beside a
  // character code and a loadout code, and between blanks.
  const std::string code = BuildCode(Player(), ThreeFull());
  const std::string loadout = LoadoutCode(Full());
  const std::string character = CharacterCode(Player());
  for (const std::string& text :
       {"Моя сборка: " + code + " — как?",
        "смотри " + code.substr(0, 300) + "\r\n  " + code.substr(300) + "\nну как?",
        "персонаж " + character + ", комплект " + loadout + ", всё вместе " + code,
        " \t" + code + "\r\n"}) {
    const auto read = ReadBuildCode(text, db);
    ASSERT_TRUE(read.has_value()) << text << ": " << read.error().Message.SourceText();
    EXPECT_EQ(*read, (SharedBuild{Player(), ThreeFull()}));
  }
  // Two build codes in one text are refused as TwoCodes, with the count in the message.
  const auto two = ReadBuildCode("первая " + code + " вторая " + BuildCode(Player(), {}), db);
  ASSERT_FALSE(two.has_value());
  EXPECT_EQ(two.error().What, Kind::TwoCodes);
  EXPECT_EQ(two.error().Message.SourceText(),
            "В тексте 2 кодов сборки: скопируйте один из них и вставьте снова.");
  EXPECT_EQ(two.error().Message.N(), 2);
  // And the loadout reader names what it was given.
  const auto asLoadout = ReadLoadoutCode(code, db);
  ASSERT_FALSE(asLoadout.has_value());
  EXPECT_EQ(asLoadout.error().Message.SourceText(),
            "Это код сборки, а здесь вставляется код комплекта.");
}

// Chats cut long lines: a build code cut after any character says it is cut; from the fourth
// digit on (the record's size) it names the pasted length and the whole one.
TEST_F(BuildCodeTest, ACodeCutAnywhereSaysSo) {
  // head is 6, the length of "VM1-B-"; every prefix from the bare head to one digit short is
  // tried, for an empty build and for three full sets.
  const std::size_t head = std::string("VM1-B-").size();
  for (const CharacterSets& sets : {CharacterSets{}, ThreeFull()}) {
    const std::string code = BuildCode(Player(), sets);
    SCOPED_TRACE(code);
    for (std::size_t length = head; length < code.size(); ++length) {
      const auto read = ReadBuildCode("вот: " + code.substr(0, length) + " и всё", db);
      ASSERT_FALSE(read.has_value()) << length;
      ASSERT_EQ(read.error().What, Kind::Cut)
          << length << ": " << read.error().Message.SourceText();
      // The record opens with a two-byte size of 16 bits and each base32 digit holds 5, so three
      // digits (15 bits) cannot tell the whole length and four can; the expected prefix stops at a
      // word stem so any ending after the count passes.
      const std::string expected = length < head + 4
                                       ? "Код обрезан. Скопируйте код целиком."
                                       : "Код обрезан: в нём " + std::to_string(length) + " знак";
      ASSERT_TRUE(read.error().Message.SourceText().starts_with(expected))
          << read.error().Message.SourceText();
      if (length >= head + 4) {
        ASSERT_NE(
            read.error().Message.SourceText().find(" из " + std::to_string(code.size()) + ". "),
            std::string::npos)
            << read.error().Message.SourceText();
      }
    }
  }
  // Cut at 300, the message is checked in full, with both the pasted and the whole length.
  const std::string code = BuildCode(Player(), ThreeFull());
  const auto read = ReadBuildCode(code.substr(0, 300), db);
  ASSERT_FALSE(read.has_value());
  EXPECT_EQ(read.error().Message.SourceText(), "Код обрезан: в нём 300 знаков из " +
                                                   std::to_string(code.size()) +
                                                   ". Скопируйте код целиком.");
}

// A record made by hand: its size is filled in by Code(), so that what is refused is what it
// holds, under a right checksum.
class Record {
 public:
  // Two zero bytes hold the size until Code fills it; the character follows in its compact form.
  explicit Record(const CharacterType& c = Player()) {
    const auto compact = CompactCharacterRecord(c);
    bytes_ = {0, 0};
    bytes_.insert(bytes_.end(), compact->begin(), compact->end());
  }
  // The kBuildWholeCharacter byte marks a character stored as EncodeCharacter's full bytes.
  static Record Whole(const CharacterType& c) {
    Record r;
    r.bytes_ = {0, 0, kBuildWholeCharacter};
    const CharacterBytes whole = EncodeCharacter(c);
    r.bytes_.insert(r.bytes_.end(), whole.begin(), whole.end());
    return r;
  }
  // Raw puts bytes of any shape where the character goes, for characters no encoder would make.
  static Record Raw(Bytes bytes) {
    Record r;
    r.bytes_ = {0, 0};
    r.bytes_.insert(r.bytes_.end(), bytes.begin(), bytes.end());
    return r;
  }
  Record& Put(Bytes more) {
    bytes_.insert(bytes_.end(), more.begin(), more.end());
    return *this;
  }
  // A name is one length byte, then its bytes; the cases keep names under 256 bytes, which that
  // byte can count.
  Record& Name(const std::string& name) {
    bytes_.push_back(static_cast<std::uint8_t>(name.size()));
    return Put(Bytes(name.begin(), name.end()));
  }
  Record& Gear(const Loadout& loadout) {
    AppendLoadoutRecord(loadout, bytes_);
    return *this;
  }
  // The size goes high byte first, e.g. 300 as 01 2C; sizeChange makes it tell other than the
  // record holds, as Code(-20) tells 20 bytes fewer.
  std::string Code(int sizeChange = 0) const {
    Bytes record = bytes_;
    const auto size = static_cast<std::size_t>(static_cast<long>(record.size()) + sizeChange);
    record[0] = static_cast<std::uint8_t>(size >> 8);
    record[1] = static_cast<std::uint8_t>(size);
    return EncodeShareCode(ShareKind::Build, record, kBuildCodeVersion);
  }

 private:
  Bytes bytes_;
};

// The row goes low byte first into the first two of kItemRecordSize bytes, e.g. 999 as E7 03; the
// rest stay zero.
Bytes ItemBytes(std::uint16_t row) {
  Bytes bytes(kItemRecordSize, 0);
  bytes[0] = static_cast<std::uint8_t>(row);
  bytes[1] = static_cast<std::uint8_t>(row >> 8);
  return bytes;
}

// '0' and '1' are both digits of the alphabet, so the text still decodes and only the checksum can
// catch the change.
std::string Changed(std::string code, std::size_t at) {
  code[at] = code[at] == '0' ? '1' : '0';
  return code;
}

// text is a function so each code is made when its test runs; inMessage need only appear somewhere
// in the message.
struct BadCode {
  const char* what;
  std::function<std::string()> text;
  Kind expected;
  const char* inMessage;
};

// Lets gtest print a failing case by its what instead of its bytes.
void PrintTo(const BadCode& c, std::ostream* os) { *os << c.what; }

class BadBuildCodes : public BuildCodeTest, public ::testing::WithParamInterface<BadCode> {};

TEST_P(BadBuildCodes, AreRefusedWithAMessage) {
  const BadCode& c = GetParam();
  const auto read = ReadBuildCode(c.text(), db);
  ASSERT_FALSE(read.has_value()) << c.what;
  EXPECT_EQ(read.error().What, c.expected) << c.what << ": " << read.error().Message.SourceText();
  EXPECT_NE(read.error().Message.SourceText().find(c.inMessage), std::string::npos)
      << c.what << ": " << read.error().Message.SourceText();
}

INSTANTIATE_TEST_SUITE_P(
    BuildCodeTest, BadBuildCodes,
    ::testing::Values(
        // The code itself.
        BadCode{"nothing", [] { return std::string(" \r\n"); }, Kind::Empty, "пуст"},
        BadCode{"foreign text", [] { return std::string("привет, как дела?"); }, Kind::NotACode,
                "Это не код сборки: код начинается с «VM1-B-»."},
        BadCode{"a loadout's code", [] { return LoadoutCode(Full()); }, Kind::WrongKind,
                "Это код комплекта, а здесь вставляется код сборки."},
        BadCode{"a character's code", [] { return CharacterCode(Player()); }, Kind::WrongKind,
                "Это код персонажа"},
        BadCode{"format 2", [] { return "VM2" + BuildCode(Player(), ThreeFull()).substr(3); },
                Kind::OtherVersion, "формате 2"},
        BadCode{"one character changed",
                [] { return Changed(BuildCode(Player(), ThreeFull()), 200); }, Kind::Damaged,
                "контрольная сумма"},
        BadCode{"one character too many", [] { return BuildCode(Player(), ThreeFull()) + "0"; },
                Kind::Damaged, "повреждён"},
        BadCode{"a letter outside the alphabet",
                [] {
                  std::string code = BuildCode(Player(), ThreeFull());
                  // Index 100 is digit 95 once the six-character head is left out and digits are
                  // counted from one; 'U' is not in the code's alphabet.
                  code[100] = 'U';
                  return code;
                },
                Kind::Damaged, "знак 95"},
        // Records whose fields do not fill the size they tell.
        BadCode{"a size that is not the record's",
                [] {
                  // In the records below, the two bytes after the character are the chosen set,
                  // counted from zero, and the number of sets; here there are no sets, and the
                  // size tells 20 bytes short.
                  return Record().Put({0, 0}).Code(-20);
                },
                Kind::Damaged, "длина"},
        BadCode{"a byte after the last set",
                [] {
                  // A lone byte after the one set makes the record longer than its sets.
                  return Record().Put({0, 1}).Name("Финал").Gear(Sword()).Put({0}).Code();
                },
                Kind::Damaged, "длина"},
        BadCode{"a set cut short",
                [] {
                  // Two sets are counted, but only one follows.
                  return Record().Put({0, 2}).Name("Финал").Gear(Sword()).Code();
                },
                Kind::Damaged, "длина"},
        BadCode{"a loadout shorter than its parts",
                [] {
                  // Mask 0x10 names one part, yet only two bytes follow where an item takes
                  // kItemRecordSize.
                  return Record().Put({0, 1}).Name("Финал").Put({0x10, 1, 0}).Code();
                },
                Kind::Damaged, "длина не сходится с числом предметов в нём. Комплект «Финал»."},
        BadCode{"a name longer than the record",
                [] {
                  // The first byte's upper bits carry the name's length, 20 here as 20 << 3 | 1 is
                  // 161, and the record ends before a name of that length can.
                  return Record::Raw({20 << 3 | 1, 1}).Put(Bytes(30, 0)).Code();
                },
                Kind::Damaged, "длина имени"},
        BadCode{"a whole character cut short",
                [] {
                  // After the marker only 102 bytes follow, fewer than a whole character takes.
                  return Record::Raw({kBuildWholeCharacter, 6, 'P'}).Put(Bytes(100, 0)).Code();
                },
                Kind::Damaged, "длина"},
        BadCode{"a whole character the compact record holds",
                [] {
                  // A character the compact form can hold must be sent compact, so the whole form
                  // is refused and the build keeps a single spelling.
                  return Record::Whole(Player()).Put({0, 0}).Code();
                },
                Kind::Damaged, "не так, как его записывает Velmora"},
        // Counts and names.
        BadCode{"65 sets",
                [] {
                  // Sixty-five sets is one above the 64 a build may hold.
                  return Record().Put({0, 65}).Code();
                },
                Kind::OutOfRange, "число комплектов 65, а бывает от 0 до 64"},
        BadCode{"the fourth of three sets chosen",
                [] {
                  // Chosen 3 counts from zero while the message counts from one, so it names set 4
                  // of 3.
                  return Record()
                      .Put({3, 3})
                      .Name("А")
                      .Gear({})
                      .Name("Б")
                      .Gear({})
                      .Name("В")
                      .Gear({})
                      .Code();
                },
                Kind::OutOfRange, "выбран комплект № 4, а в сборке 3 комплектов."},
        BadCode{"a set chosen where there are none",
                [] {
                  // Chosen 1 with no sets names set 2 of 0.
                  return Record().Put({1, 0}).Code();
                },
                Kind::OutOfRange, "выбран комплект № 2, а в сборке 0 комплектов."},
        BadCode{"an empty name",
                [] {
                  return Record().Put({0, 1}).Name("").Gear({}).Code();
                },
                Kind::OutOfRange, "длина имени комплекта № 1 — 0 байт, а бывает от 1 до 40."},
        BadCode{"a name of 41 bytes",
                [] {
                  // Forty-one bytes is one over the 40 a set name may take.
                  return Record().Put({0, 1}).Name(std::string(41, 'a')).Gear({}).Code();
                },
                Kind::OutOfRange, "длина имени комплекта № 1 — 41 байт"},
        BadCode{"a name cut inside a letter",
                [] {
                  // Each letter of "Фин" takes two bytes, so its first five bytes end inside a
                  // letter and the name is not valid UTF-8.
                  return Record()
                      .Put({0, 2})
                      .Name("Финал")
                      .Gear({})
                      .Name(std::string("Фин").substr(0, 5))
                      .Gear({})
                      .Code();
                },
                Kind::OutOfRange, "имя комплекта № 2 не читается как текст"},
        BadCode{"a line break in a name",
                [] {
                  // A name that reads as UTF-8 is still refused when it holds a line break.
                  return Record().Put({0, 1}).Name("Финал\n2").Gear({}).Code();
                },
                Kind::OutOfRange, "имя комплекта № 1 не читается как текст"},
        // What the tables refuse.
        BadCode{"item 999",
                [] {
                  // Mask 0x10 gives one part, and row 999 is not in the tables.
                  return Record().Put({0, 1}).Name("Финал").Put({0x10}).Put(ItemBytes(999)).Code();
                },
                Kind::NoSuchRow, "предмет № 999 не существует. Комплект «Финал»."},
        BadCode{"a helm in the gloves' slot",
                [] {
                  // The 0x01 bit is the gloves' part, in which item 175 is not worn.
                  return Record().Put({0, 1}).Name("Финал").Put({0x01}).Put(ItemBytes(175)).Code();
                },
                Kind::OutOfRange, "предмет № 175 не носят в части «Перчатки». Комплект «Финал»."},
        BadCode{"an eighth part",
                [] {
                  // Bit 0x80 asks for an eighth part, one past the seven.
                  return Record().Put({0, 1}).Name("Финал").Put({0x80}).Code();
                },
                Kind::OutOfRange, "не больше 7 частей"},
        BadCode{"class 7", [] { return BuildCode(Edited([](auto& c) { c.Class = 7; }), {}); },
                Kind::NoSuchRow, "класс № 7 не существует"},
        BadCode{"level 0", [] { return BuildCode(Edited([](auto& c) { c.Level = 0; }), {}); },
                Kind::OutOfRange, "уровень 0, а бывает от 1 до 150"},
        BadCode{"a name of 21 letters",
                [] { return Record::Raw({21 << 3 | 1}).Put(Bytes(40, 0)).Code(); },
                Kind::OutOfRange, "длина имени 21"},
        BadCode{"a whole character with skill 2",
                [] {
                  // The whole record carries skill number 2, which the shipped tables lack.
                  return Record::Whole(Edited([](auto& c) { c.SkillNo[3][18] = 2; }))
                      .Put({0, 0})
                      .Code();
                },
                Kind::NoSuchRow, "умение № 2"}),
    [](const ::testing::TestParamInfo<BadCode>& info) {
      // Test names allow only letters, digits and underscores, so every other character of what
      // becomes '_'.
      std::string name;
      for (const char* p = info.param.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

}  // namespace
}  // namespace velmora
