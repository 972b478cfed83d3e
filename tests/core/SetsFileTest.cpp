/*
 * Checks the sets file kept beside the characters file: round trips, matching stored entries to a
 * roster that changed meanwhile, and the handling of damaged files and failed writes. Bad files
 * are built by hand with FileOf, EntryOf and RecordOf. The format is the magic VMSETS, version 1,
 * a little-endian 16-bit entry count, the entries, and a CRC-32 of everything before it, low byte
 * first. SetsFile is created anew for each read or write, with FaultyFiles passed in where a file
 * operation must fail. The fixture base supplies folder_, file_ and Entries().
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "character/CharactersFile.h"
#include "character/Roster.h"
#include "equipment/ItemCode.h"
#include "gamedb/GameDatabase.h"
#include "loadout/SetsFile.h"
#include "tests/core/CharactersFolder.h"
#include "tests/fakes/FaultyFiles.h"
#include "tests/support/Loadouts.h"

namespace velmora::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

const GameDatabase& Tables() { return ShippedTables(); }
Loadout Full() { return FullLoadout(); }

// chosen is the index of the chosen set within sets.
CharacterSets SetsOf(std::vector<NamedSet> sets, std::size_t chosen = 0) {
  return CharacterSets{std::move(sets), chosen};
}
// One set named as given, so that a test can tell whose sets landed where.
CharacterSets Marked(const std::string& name) { return SetsOf({{name, GlovesAndOrb()}}); }

// Every roster gets the same current character, and the saved rows in the order given.
Roster RosterOf(const std::vector<CharacterType>& saved) {
  Roster roster;
  roster.Current() = Named("Текущий", 3);
  for (const CharacterType& c : saved) roster.Append(c);
  return roster;
}

// The file's CRC-32, worked out here apart from the program.
std::uint32_t Crc(const Bytes& bytes) {
  // Standard reflected CRC-32: start from all ones, fold in each byte low bit first with
  // 0xEDB88320, and invert at the end. "123456789" gives 0xCBF43926.
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::uint8_t b : bytes) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return ~c;
}
Bytes WithCrc(Bytes bytes) {
  const std::uint32_t crc = Crc(bytes);
  // The CRC is appended low byte first.
  for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<std::uint8_t>(crc >> (8 * k)));
  return bytes;
}
Bytes WithoutCrc(Bytes bytes) {
  // Requires at least four bytes.
  bytes.resize(bytes.size() - 4);
  return bytes;
}

// A file made by hand: entries as raw bytes, behind the header with the given count.
Bytes FileOf(const std::vector<Bytes>& entries, std::optional<std::uint16_t> count = {}) {
  // count overrides the number in the header, so a file can claim more or fewer entries than it
  // holds; 0x0102 would be written as 2, 1.
  const std::uint16_t n = count.value_or(static_cast<std::uint16_t>(entries.size()));
  Bytes bytes{'V',
              'M',
              'S',
              'E',
              'T',
              'S',
              1,
              static_cast<std::uint8_t>(n & 0xFF),
              static_cast<std::uint8_t>(n >> 8)};
  for (const Bytes& e : entries) bytes.insert(bytes.end(), e.begin(), e.end());
  return WithCrc(bytes);
}
struct RawSet {
  std::string Name;
  Bytes Record;  // mask and items
};
// The tests use kind 0 for a saved character, 1 for the current one and 2 for an orphan. count
// overrides the set count the entry claims, and chosen is written as one byte.
Bytes EntryOf(std::uint8_t kind, const CharacterType& c, const std::vector<RawSet>& sets,
              std::uint8_t chosen = 0, std::optional<std::uint8_t> count = {}) {
  Bytes bytes{kind};
  const CharacterBytes record = EncodeCharacter(c);
  bytes.insert(bytes.end(), record.begin(), record.end());
  bytes.push_back(chosen);
  bytes.push_back(count.value_or(static_cast<std::uint8_t>(sets.size())));
  for (const RawSet& s : sets) {
    // The name length is a single byte, so names longer than the 40-byte limit can still be
    // written to test rejection.
    bytes.push_back(static_cast<std::uint8_t>(s.Name.size()));
    bytes.insert(bytes.end(), s.Name.begin(), s.Name.end());
    bytes.insert(bytes.end(), s.Record.begin(), s.Record.end());
  }
  return bytes;
}
Bytes ItemBytes(std::uint16_t row) {
  // kItemRecordSize bytes with the row in the first two, low byte first, and the rest zero: row 48
  // gives 48, 0, then zeros.
  Bytes b(kItemRecordSize, 0);
  b[0] = static_cast<std::uint8_t>(row & 0xFF);
  b[1] = static_cast<std::uint8_t>(row >> 8);
  return b;
}
// One mask byte, then one item record per row; the reader expects one item for each set mask bit,
// as the "fewer items than the mask" case shows.
Bytes RecordOf(std::uint8_t mask, const std::vector<std::uint16_t>& rows = {}) {
  Bytes r{mask};
  for (std::uint16_t row : rows) {
    const Bytes item = ItemBytes(row);
    r.insert(r.end(), item.begin(), item.end());
  }
  return r;
}

class SetsFileTest : public CharactersFolderTest {
 protected:
  fs::path SetsPath() const { return folder_ / kSetsFileName; }
  // A fresh SetsFile for every call, so no state carries over from an earlier read.
  std::expected<RosterSets, SetsError> ReadSets(const Roster& roster) {
    return SetsFile(folder_).Read(roster, Tables());
  }
  std::expected<void, SetsError> WriteSets(const Roster& roster, const RosterSets& sets) {
    return SetsFile(folder_).Write(roster, sets);
  }
  Bytes Contents(const fs::path& file) const {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Put(const fs::path& file, const Bytes& bytes) {
    // Writes the bytes exactly as given, in binary, so bad counts and CRCs reach the reader
    // unchanged.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
};

TEST_F(SetsFileTest, RoundTripKeepsEverySetOfEveryCharacter) {
  Loadout suitOnly;
  // Only part 4 is filled.
  suitOnly.Slots[4] = Full().Slots[4];
  const Roster roster = RosterOf({Named("Воин", 40), Named("Маг", 80), Named("Лучница", 120)});
  RosterSets sets;
  // Chosen 2 points at the empty loadout. A 40-byte name is the longest allowed, and "✓" is a
  // three-byte character.
  sets.Saved = {
      SetsOf({{"Для боя", Full()}, {"Охота на боссов", GlovesAndOrb()}, {"Пустой", Loadout{}}}, 2),
      CharacterSets{}, SetsOf({{"Броня ✓", suitOnly}, {std::string(40, 'x'), Full()}}, 1)};
  sets.Current = SetsOf({{"Черновик", Full()}});
  sets.Orphans = {OrphanSets{Named("Ушедший", 9), SetsOf({{"Старый", GlovesAndOrb()}})}};

  ASSERT_TRUE(WriteSets(roster, sets).has_value());
  const auto read = ReadSets(roster);
  ASSERT_TRUE(read.has_value()) << read.error().Message;
  EXPECT_EQ(*read, sets);

  // Header, then the first entry: a saved character, its record, chosen 2 of 3 sets.
  const Bytes bytes = Contents(SetsPath());
  ASSERT_GT(bytes.size(), 200u);
  // Magic, version 1, then the count 4 as 4, 0. Five holders are passed in, and the second saved
  // character has no sets.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 9),
            (Bytes{'V', 'M', 'S', 'E', 'T', 'S', 1, 4, 0}));
  // Byte 9 is the first entry's kind: 0 for a saved character.
  EXPECT_EQ(bytes[9], 0);
  const CharacterBytes first = EncodeCharacter(roster.Saved(0));
  EXPECT_TRUE(std::equal(first.begin(), first.end(), bytes.begin() + 10));
  // With chosen at byte 160, the character record fills bytes 10 to 159; the set count 3 follows
  // at 161.
  EXPECT_EQ(bytes[160], 2);
  EXPECT_EQ(bytes[161], 3);
  // The name length is in bytes: "Для боя" is 13 bytes in UTF-8, six two-byte letters and a space.
  EXPECT_EQ(bytes[162], std::string("Для боя").size());
  // The trailer must equal the CRC worked out here over all the bytes before it.
  EXPECT_EQ(WithCrc(WithoutCrc(bytes)), bytes);
  // The characters file is not ours: nothing was written into it.
  EXPECT_FALSE(fs::exists(file_));
}

TEST_F(SetsFileTest, NoFileIsNoSets) {
  const Roster roster = RosterOf({Named("А", 1), Named("Б", 2)});
  const auto read = ReadSets(roster);
  ASSERT_TRUE(read.has_value());
  // One empty CharacterSets per saved row, so Saved lines up with the roster even with no file.
  EXPECT_EQ(read->Saved.size(), 2u);
  EXPECT_EQ(*read, (RosterSets{{CharacterSets{}, CharacterSets{}}, {}, {}}));
}

TEST_F(SetsFileTest, NoSetsLeftRemovesTheFile) {
  const Roster roster = RosterOf({Named("А", 1)});
  ASSERT_TRUE(WriteSets(roster, RosterSets{{Marked("а")}, {}, {}}).has_value());
  ASSERT_TRUE(fs::exists(SetsPath()));
  // An orphan without sets counts as none.
  ASSERT_TRUE(
      WriteSets(roster, RosterSets{{CharacterSets{}}, {}, {{Named("Б", 2), {}}}}).has_value());
  EXPECT_FALSE(fs::exists(SetsPath()));
  EXPECT_EQ(Entries(), std::vector<std::string>{});
}

// Matching the file's entries to a characters file changed by a program that does not know
// the sets: each row's set name ("" none), and the orphans' set names in file order.
TEST_F(SetsFileTest, EntriesFindTheirCharactersAfterTheRosterChanged) {
  const CharacterType a = Named("Аня", 10), b = Named("Борис", 20), c = Named("Вера", 30);
  CharacterType bLater = b;  // saved over: level and stats changed, same name and class
  bLater.Level = 55;
  bLater.STR = 99;
  bLater.FreePoints = 7;
  CharacterType bRenamed = b;
  bRenamed.SetName("Борис Второй");
  CharacterType bOtherClass = b;
  bOtherClass.Class = 3;
  CharacterType bElse = bLater;
  bElse.Level = 60;
  struct Case {
    const char* what;
    std::vector<CharacterType> written;
    std::vector<std::string> sets;  // per written row, "" none
    std::vector<CharacterType> read;
    std::vector<std::string> rows;
    std::vector<std::string> orphans;
  };
  // The cases show the matching rules. Identical records pair up in order. A record with the same
  // name and class but other values still finds its entry. A changed name or class, or two records
  // equally like one entry, leaves that entry as an orphan. Rows without a match get no sets.
  const Case cases[] = {
      {"unchanged", {a, b, c}, {"a", "b", "c"}, {a, b, c}, {"a", "b", "c"}, {}},
      {"row deleted before", {a, b, c}, {"a", "b", "c"}, {a, c}, {"a", "c"}, {"b"}},
      {"first row deleted", {a, b, c}, {"a", "", "c"}, {b, c}, {"", "c"}, {"a"}},
      {"rows added", {a, b}, {"a", "b"}, {c, a, c, b}, {"", "a", "", "b"}, {}},
      {"saved over", {a, b, c}, {"a", "b", "c"}, {a, bLater, c}, {"a", "b", "c"}, {}},
      {"saved over and moved", {a, b}, {"a", "b"}, {bLater, a}, {"b", "a"}, {}},
      {"two identical", {a, a, b}, {"a1", "a2", "b"}, {a, a, b}, {"a1", "a2", "b"}, {}},
      {"identical, one row more", {a, a}, {"a1", "a2"}, {a, a, a}, {"a1", "a2", ""}, {}},
      {"identical, one deleted", {a, a}, {"a1", "a2"}, {a}, {"a1"}, {"a2"}},
      {"identical, the second with sets",
       {a, b, a},
       {"", "b", "a2"},
       {a, b, a},
       {"", "b", "a2"},
       {}},
      {"name changed", {a, b}, {"a", "b"}, {a, bRenamed}, {"a", ""}, {"b"}},
      {"class changed", {a, b}, {"a", "b"}, {a, bOtherClass}, {"a", ""}, {"b"}},
      {"two saved over alike", {b}, {"b"}, {bLater, bElse}, {"", ""}, {"b"}},
      {"all gone", {a, b, c}, {"a", "b", "c"}, {}, {}, {"a", "b", "c"}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    const Roster before = RosterOf(t.written);
    RosterSets sets;
    for (const std::string& name : t.sets)
      sets.Saved.push_back(name.empty() ? CharacterSets{} : Marked(name));
    // The current character's sets must come back whatever happens to the saved rows.
    sets.Current = Marked("current");
    ASSERT_TRUE(WriteSets(before, sets).has_value());

    const Roster after = RosterOf(t.read);
    const auto read = ReadSets(after);
    ASSERT_TRUE(read.has_value()) << read.error().Message;
    std::vector<std::string> rows, orphans;
    for (const CharacterSets& s : read->Saved) rows.push_back(s.Sets.empty() ? "" : s.Sets[0].Name);
    // at(0) works because an orphan is only written with at least one set.
    for (const OrphanSets& o : read->Orphans) orphans.push_back(o.Sets.Sets.at(0).Name);
    EXPECT_EQ(rows, t.rows);
    EXPECT_EQ(orphans, t.orphans);
    EXPECT_EQ(read->Current, Marked("current"));

    // Orphans keep the record they were saved with, are written back and read back as such,
    // even when their character is in the roster again.
    for (const OrphanSets& o : read->Orphans) {
      const std::string set = o.Sets.Sets[0].Name;
      for (std::size_t row = 0; row < t.sets.size(); ++row) {
        if (t.sets[row] == set) {
          // The orphan carries the record from the written roster, not from whatever matches it
          // now.
          EXPECT_EQ(o.Character, t.written[row]);
        }
      }
    }
    ASSERT_TRUE(WriteSets(after, *read).has_value());
    const auto again = ReadSets(after);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, *read);
    // Reading with the original roster still leaves these entries as orphans: once written as
    // orphans, they are not matched again.
    const auto withAll = ReadSets(before);
    ASSERT_TRUE(withAll.has_value());
    EXPECT_EQ(withAll->Orphans, read->Orphans);
  }
}

// Every damaged or hostile file costs its sets only: an error that says so, a copy of the
// file beside it, and the characters file reads as before.
TEST_F(SetsFileTest, DamagedFileIsKeptAsideAndCostsOnlyTheSets) {
  const CharacterType a = Named("Аня", 10), b = Named("Борис", 20);
  const Roster roster = RosterOf({a, b});
  // Two saved characters and the current one; the first has two sets with the second chosen.
  const RosterSets sets{{SetsOf({{"Для боя", Full()}, {"Запас", GlovesAndOrb()}}, 1), Marked("b")},
                        Marked("current"),
                        {}};
  ASSERT_TRUE(WriteSets(roster, sets).has_value());
  const Bytes good = Contents(SetsPath());
  // The first size bytes of the good file, including whatever part of the CRC falls inside them.
  const auto cut = [&](std::size_t size) { return Bytes(good.begin(), good.begin() + size); };
  const auto changed = [&](std::size_t at, std::uint8_t value, bool fixCrc) {
    Bytes bytes = good;
    bytes[at] = value;
    // When the last argument is true the CRC is recomputed, so only the changed byte is wrong.
    return fixCrc ? WithCrc(WithoutCrc(bytes)) : bytes;
  };
  // A set record with mask 0x40 and item row 48, which the control file below shows is accepted.
  const Bytes orb = RecordOf(0x40, {48});
  const auto one = [&](std::vector<RawSet> raw, std::uint8_t chosen = 0,
                       std::optional<std::uint8_t> count = {}, std::uint8_t kind = 0) {
    // A file with a single entry for a, using the given chosen index, set count and kind.
    return FileOf({EntryOf(kind, a, raw, chosen, count)});
  };
  struct Case {
    const char* what;
    Bytes file;
  };
  const Case cases[] = {
      {"empty file", {}},
      {"wrong magic", changed(0, 'X', true)},
      {"other version", changed(6, 2, true)},
      {"CRC mismatch", changed(200, static_cast<std::uint8_t>(good[200] ^ 1), false)},
      {"CRC cut off", WithoutCrc(good)},
      {"cut in the header", cut(5)},
      {"cut after the count", cut(9)},
      {"cut in the record", cut(100)},
      {"cut in a set", cut(200)},
      {"cut in the CRC", cut(good.size() - 1)},
      {"cut in the record, CRC right", WithCrc(Bytes(good.begin(), good.begin() + 100))},
      {"cut in a set, CRC right", WithCrc(Bytes(good.begin(), good.begin() + 200))},
      {"cut before the last entry, CRC right", WithCrc(Bytes(good.begin(), good.end() - 30))},
      {"a byte too many", WithCrc([&] {
         Bytes b = WithoutCrc(good);
         b.push_back(0);
         return b;
       }())},
      {"entry count 65535, short file", FileOf({EntryOf(0, a, {{"а", orb}})}, 0xFFFF)},
      {"entry count one more", FileOf({EntryOf(0, a, {{"а", orb}})}, 2)},
      {"set count 255", one({{"а", orb}}, 0, 255)},
      {"set count 65", one(std::vector<RawSet>(65, RawSet{"а", orb}))},
      {"set count 0 of an orphan", one({}, 0, 0, 2)},
      {"set count 0 of the current character", one({}, 0, 0, 1)},
      {"set count 0, chosen 1", one({}, 1, 0)},
      {"chosen past the sets", one({{"а", orb}, {"б", orb}}, 2)},
      {"chosen 255", one({{"а", orb}}, 255)},
      {"kind 3", one({{"а", orb}}, 0, {}, 3)},
      {"two current characters",
       FileOf({EntryOf(1, a, {{"а", orb}}), EntryOf(1, b, {{"б", orb}})})},
      {"empty name", one({{"", orb}})},
      {"name of 41 bytes", one({{std::string(41, 'x'), orb}})},
      {"name of 42 bytes", one({{std::string(40, 'x') + "я", orb}})},
      {"invalid UTF-8", one({{"\xD0", orb}})},
      {"overlong UTF-8", one({{"\xC0\xAF", orb}})},
      {"a tab in the name", one({{"а\tб", orb}})},
      {"a C1 control in the name", one({{"а\xC2\x85", orb}})},
      {"mask with bit 7", one({{"а", RecordOf(0x80)}})},
      {"mask with bit 7 and an item", one({{"а", RecordOf(0xC0, {48})}})},
      {"item in the wrong part", one({{"а", RecordOf(0x01, {10})}})},
      {"item row the table lacks", one({{"а", RecordOf(0x40, {60000})}})},
      {"item 0 in a filled part", one({{"а", RecordOf(0x40, {0})}})},
      {"fewer items than the mask", one({{"а", RecordOf(0x41, {173})}})},
  };
  // Each hand-made file differs from a good one only where its name says.
  ASSERT_TRUE(SetsFile(folder_).Read(roster, Tables()).has_value());
  Put(SetsPath(), one({{"а", orb}, {"б", RecordOf(0x01, {173})}}, 1));
  ASSERT_TRUE(ReadSets(roster).has_value());

  // The characters file is written so each case can check that it still reads as before.
  const auto characters = CharactersFile(folder_).Write(roster);
  ASSERT_TRUE(characters.has_value()) << characters.error().Message;
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    Put(SetsPath(), t.file);
    const auto read = ReadSets(roster);
    ASSERT_FALSE(read.has_value());
    // The copy takes the sets file name plus ".damaged". It is removed at the end of each case so
    // the next case gets the same name.
    const fs::path copy = folder_ / (std::string(kSetsFileName) + ".damaged");
    EXPECT_EQ(read.error().What, SetsError::Kind::Damaged);
    EXPECT_EQ(read.error().CopyKept, copy);
    EXPECT_NE(read.error().Message.SourceText().find("Не удалось прочитать комплекты персонажей"),
              std::string::npos);
    EXPECT_NE(read.error().Message.SourceText().find("Копия повреждённого файла сохранена как \"" +
                                                     copy.string() + "\""),
              std::string::npos)
        << read.error().Message;
    EXPECT_EQ(Contents(copy), t.file);
    // The damaged file itself stays in place next to its copy.
    EXPECT_EQ(Contents(SetsPath()), t.file);
    fs::remove(copy);

    Roster again;
    ASSERT_TRUE(CharactersFile(folder_).Read(again).has_value());
    // The characters file reads back with a default character first, then a and b.
    EXPECT_EQ(again.Chars(), (std::vector<CharacterType>{CharacterType{}, a, b}));
  }
}

TEST_F(SetsFileTest, ACopyNeverReplacesAnEarlierOne) {
  const Roster roster = RosterOf({Named("А", 1)});
  const fs::path base = folder_ / (std::string(kSetsFileName) + ".damaged");
  Put(base, {1, 2, 3});
  // The first two copy names are already taken.
  Put(fs::path(base.string() + "-2"), {4});
  // Two bytes: too short to be a sets file.
  Put(SetsPath(), {'V', 'M'});
  const auto read = ReadSets(roster);
  ASSERT_FALSE(read.has_value());
  // The next free name, counting on from -2; the earlier copies keep their bytes.
  EXPECT_EQ(read.error().CopyKept, fs::path(base.string() + "-3"));
  EXPECT_EQ(Contents(base), (Bytes{1, 2, 3}));
  EXPECT_EQ(Contents(fs::path(base.string() + "-2")), (Bytes{4}));
  EXPECT_EQ(Contents(fs::path(base.string() + "-3")), (Bytes{'V', 'M'}));

  // The next save replaces the damaged file.
  ASSERT_TRUE(WriteSets(roster, RosterSets{{Marked("а")}, {}, {}}).has_value());
  const auto now = ReadSets(roster);
  ASSERT_TRUE(now.has_value());
  EXPECT_EQ(now->Saved.at(0), Marked("а"));
}

TEST_F(SetsFileTest, AFileTooLongToBeOursIsMovedAside) {
  const Roster roster = RosterOf({Named("А", 1)});
  // One byte over kMaxSetsFileBytes.
  const Bytes huge(kMaxSetsFileBytes + 1, 'V');
  Put(SetsPath(), huge);
  const auto read = ReadSets(roster);
  ASSERT_FALSE(read.has_value());
  EXPECT_EQ(read.error().What, SetsError::Kind::Damaged);
  EXPECT_EQ(Contents(read.error().CopyKept), huge);
  // Unlike the other damaged files, this one is moved: the copy holds its bytes and the original
  // name is gone.
  EXPECT_FALSE(fs::exists(SetsPath()));
}

// A damaged file that cannot be copied, or a file that cannot be read, stays as it is: the
// write after it refuses.
TEST_F(SetsFileTest, AFileThatCannotBeKeptIsLeftAlone) {
  const Roster roster = RosterOf({Named("А", 1)});
  const RosterSets sets{{Marked("а")}, {}, {}};
  struct Case {
    const char* what;
    // Sets one FaultyFiles field to the error that the matching file operation returns.
    std::function<void(FaultyFiles&)> fault;
    SetsError::Kind kind;
  };
  const Case cases[] = {
      {"copy cannot be created", [](FaultyFiles& f) { f.createFails = std::errc::io_error; },
       SetsError::Kind::Damaged},
      {"disk full while copying",
       [](FaultyFiles& f) { f.writeFails = std::errc::no_space_on_device; },
       SetsError::Kind::Damaged},
      {"file cannot be read", [](FaultyFiles& f) { f.readFails = std::errc::io_error; },
       SetsError::Kind::Read},
  };
  // The header has only one count byte and no CRC, so the file is damaged even without a fault.
  const Bytes damaged{'V', 'M', 'S', 'E', 'T', 'S', 1, 0};
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    Put(SetsPath(), damaged);
    FaultyFiles files;
    t.fault(files);
    // The same SetsFile object reads and then writes, and its write is refused after its own
    // failed read.
    SetsFile file(folder_, files);
    const auto read = file.Read(roster, Tables());
    ASSERT_FALSE(read.has_value());
    EXPECT_EQ(read.error().What, t.kind);
    // No copy could be made, so the error names none.
    EXPECT_TRUE(read.error().CopyKept.empty());
    EXPECT_NE(read.error().Message.SourceText().find("оставлен без изменений"), std::string::npos)
        << read.error().Message;
    const auto written = file.Write(roster, sets);
    ASSERT_FALSE(written.has_value());
    // The write is refused rather than replacing a file that could not be kept; the old bytes
    // remain and Entries() lists only the sets file.
    EXPECT_EQ(written.error().What, SetsError::Kind::Skipped);
    EXPECT_EQ(Contents(SetsPath()), damaged);
    EXPECT_EQ(Entries(), std::vector<std::string>{kSetsFileName});
  }
}

TEST_F(SetsFileTest, AFailedWriteLeavesTheOldFileWhole) {
  const Roster roster = RosterOf({Named("А", 1), Named("Б", 2)});
  ASSERT_TRUE(WriteSets(roster, RosterSets{{Marked("а"), {}}, {}, {}}).has_value());
  const Bytes old = Contents(SetsPath());
  // Larger than the file on disk, so a successful write would change it.
  const RosterSets more{{SetsOf({{"Для боя", Full()}}), Marked("б")}, Marked("в"), {}};
  struct Case {
    const char* what;
    std::function<void(FaultyFiles&)> fault;
  };
  const Case cases[] = {
      {"disk full", [](FaultyFiles& f) { f.writeFails = std::errc::no_space_on_device; }},
      {"rename fails", [](FaultyFiles& f) { f.renameFails = std::errc::io_error; }},
      {"no new file", [](FaultyFiles& f) { f.createFails = std::errc::io_error; }},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    FaultyFiles files;
    t.fault(files);
    const auto written = SetsFile(folder_, files).Write(roster, more);
    ASSERT_FALSE(written.has_value());
    // Each fault ends in a Write error, with the earlier file's bytes untouched.
    EXPECT_EQ(written.error().What, SetsError::Kind::Write);
    EXPECT_NE(written.error().Message.SourceText().find("Прежний файл оставлен без изменений"),
              std::string::npos);
    EXPECT_EQ(Contents(SetsPath()), old);
    EXPECT_EQ(Entries(), std::vector<std::string>{kSetsFileName});
  }
}

// Sets that do not fit the roster or the format are refused before anything is written.
TEST_F(SetsFileTest, UnwritableSetsAreRefused) {
  const Roster roster = RosterOf({Named("А", 1), Named("Б", 2)});
  ASSERT_TRUE(WriteSets(roster, RosterSets{{Marked("а"), {}}, {}, {}}).has_value());
  const Bytes old = Contents(SetsPath());
  struct Case {
    const char* what;
    RosterSets sets;
  };
  // Saved must have exactly one entry per roster row (two here). The chosen index must lie below
  // the set count, there may be at most 64 sets, and names must be 1 to 40 bytes without control
  // characters. These rules hold for saved, current and orphan sets alike.
  const Case cases[] = {
      {"one saved character too few", {{Marked("а")}, {}, {}}},
      {"one too many", {{Marked("а"), {}, {}}, {}, {}}},
      {"chosen past the sets", {{SetsOf({{"а", Loadout{}}}, 1), {}}, {}, {}}},
      {"65 sets", {{CharacterSets{std::vector<NamedSet>(65, {"а", Loadout{}}), 0}, {}}, {}, {}}},
      {"empty name", {{{}, {}}, SetsOf({{"", Loadout{}}}), {}}},
      {"name of 41 bytes", {{{}, {}}, {}, {{Named("В", 3), SetsOf({{std::string(41, 'x'), {}}})}}}},
      {"a newline in a name", {{Marked("а\nб"), {}}, {}, {}}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    const auto written = WriteSets(roster, t.sets);
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().What, SetsError::Kind::Invalid);
    // Refused before anything is written: the old file is byte for byte the same.
    EXPECT_EQ(Contents(SetsPath()), old);
  }
}

TEST_F(SetsFileTest, SetNames) {
  struct Case {
    std::string name;
    bool valid;
  };
  // The limit is 40 bytes, not letters: 20 'x' plus ten two-byte letters fit exactly. Only valid
  // UTF-8 is accepted, so surrogates, values above U+10FFFF, cut sequences and DEL are refused,
  // while a four-byte character is allowed.
  const Case cases[] = {
      {"а", true},
      {"Для боя", true},
      {std::string(40, 'x'), true},
      {std::string(20, 'x') + "яяяяяяяяяя", true},  // 40 bytes
      {std::string(39, 'x') + "я", false},          // 41 bytes
      {"", false},
      {"a\x7F", false},
      {"\xF0\x9F\x97\xA1 меч", true},
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
      {"\xE2\x82", false},
  };
  for (const Case& t : cases) EXPECT_EQ(ValidSetName(t.name), t.valid) << t.name;
}

}  // namespace
}  // namespace velmora::testing
