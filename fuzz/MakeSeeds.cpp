// velmora_fuzz_seeds FOLDER: writes small hand-made edge files for each fuzz target into
// FOLDER/characters, FOLDER/quests, FOLDER/spawn, FOLDER/pictures, FOLDER/sharecode,
// FOLDER/session, FOLDER/loadout, FOLDER/sets and FOLDER/build. The sample game data adds the
// well-formed files (fuzz/run.sh copies them).
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "character/CharacterCode.h"
#include "character/CharacterRecord.h"
#include "character/CharacterSession.h"
#include "character/StatInput.h"
#include "equipment/EquipmentSession.h"
#include "equipment/ItemCode.h"
#include "fuzz/SetsRoster.h"
#include "gamedb/Cp1251.h"
#include "gamedb/GameDatabase.h"
#include "loadout/BuildCode.h"
#include "loadout/LoadoutCode.h"
#include "loadout/LoadoutRecord.h"
#include "loadout/LoadoutSession.h"
#include "loadout/SetsFile.h"
#include "monsters/MonsterSession.h"
#include "quests/QuestSession.h"
#include "session/WindowSession.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

// Opens in binary mode and truncates, so an older seed of the same name is replaced byte for byte.
// Returns out.good() after the write, so a failed open or a short write both give false, and main
// stops at the first false.
bool Write(const fs::path& file, const Bytes& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return out.good();
}

// Stores the low `size` bytes of value, least significant first, at offset. It does no bounds
// check, so the caller must have sized the vector already. For example, 0x07E0 with size 4 at
// offset 58 gives E0 07 00 00 at bytes 58 to 61.
void PutLittle(Bytes& bytes, std::size_t offset, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Characters written by our own record writer.
std::vector<std::pair<std::string, Bytes>> CharacterSeeds() {
  using namespace velmora;
  CharacterType player = DefaultCharacter();
  CharacterType mage = DefaultCharacter();
  mage.SetName("Волшебница Ёлка");
  mage.Class = 6;
  mage.SwordRank = 3;
  mage.MagicRank = 10;
  ResetCharacter(Db(), mage, 150);
  ApplyStatInput(Db(), mage, 150, 9999, 50, 7);
  // Group and slot indexes run from 1 up to and including kSkillGroups and kSkillSlots. The
  // products are cast to 8 bits, so any large value wraps.
  for (std::size_t g = 1; g <= kSkillGroups; ++g) {
    mage.SlotCount[g] = static_cast<std::uint8_t>(g * 3);
    for (std::size_t j = 1; j <= kSkillSlots; ++j) {
      mage.SkillNo[g][j] = static_cast<std::uint8_t>(j * g);
      mage.SkillLevel[g][j] = static_cast<std::uint8_t>(j);
    }
  }
  // Copies the fixed-size CharacterBytes from EncodeCharacter into a growable vector, so records
  // can be joined.
  const auto record = [](const CharacterType& c) {
    const CharacterBytes b = EncodeCharacter(c);
    return Bytes(b.begin(), b.end());
  };
  // Encodes c afresh n times and joins the results end to end into one buffer.
  const auto repeat = [&](const CharacterType& c, std::size_t n) {
    Bytes out;
    for (std::size_t i = 0; i < n; ++i) {
      const Bytes r = record(c);
      out.insert(out.end(), r.begin(), r.end());
    }
    return out;
  };
  Bytes two = record(player);
  const Bytes second = record(mage);
  two.insert(two.end(), second.begin(), second.end());
  Bytes withTail = two;
  // Appends 37 bytes of 0x5A after the two whole records, leaving a tail past the last record.
  withTail.resize(withTail.size() + 37, 0x5A);
  Bytes damaged(kCharacterRecordSize, 0xFF);  // name length, class, level, ranks far out
  Bytes shortRecord = record(player);
  // Drops the last byte, so the file is exactly one byte short of a single record.
  shortRecord.pop_back();
  return {{"two.dat", two},
          {"tail.dat", withTail},
          {"damaged.dat", damaged},
          {"short.dat", shortRecord},
          {"full.dat", repeat(mage, 255)},
          {"over.dat", repeat(player, 256)}};
}

// Quest records built by hand at the file's offsets.
Bytes QuestRecord(const std::string& name, std::uint8_t level, const std::uint8_t (&maps)[5],
                  const std::uint8_t (&x)[5], const std::uint8_t (&y)[5]) {
  // Record layout, 253 bytes in total. The name field is at 0, with capacity 50 plus one byte, and
  // the level is at 51. Map numbers sit at 52 to 56, x at 57 to 61 and y at 62 to 66. Five point
  // texts follow at 67 + 31*k, with capacity 30 plus one byte each. The last of these ends at 67 +
  // 155 = 222, where the path text starts and fills up to byte 252.
  Bytes r(253, 0);
  // Each text field gets a span of capacity + 1 bytes starting at offset, so the write cannot run
  // into the next field.
  const auto text = [&r](std::size_t offset, std::size_t capacity, const std::string& utf8) {
    velmora::WriteShortText(std::span(r).subspan(offset, capacity + 1), utf8);
  };
  text(0, 50, name);
  r[51] = level;
  for (int k = 0; k < 5; ++k) {
    r[52 + k] = maps[k];
    r[57 + k] = x[k];
    r[62 + k] = y[k];
    text(67 + 31 * k, 30, "Точка " + std::to_string(k + 1));
  }
  text(222, 30, "Дорога через лес");
  return r;
}

std::vector<std::pair<std::string, Bytes>> QuestSeeds() {
  // The points sit on the four corner coordinates 0 and 255 of map 1, and a fifth sits at 128,128
  // on map 8.
  const Bytes corners =
      QuestRecord("Углы карты", 1, {1, 1, 1, 1, 8}, {0, 255, 0, 255, 128}, {0, 0, 255, 255, 128});
  // Empty map numbers (0) are mixed with set ones, and the last point uses map 255.
  const Bytes gaps =
      QuestRecord("Пропуски", 99, {0, 3, 0, 9, 255}, {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1});
  const Bytes none = QuestRecord("Без точек", 0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
  Bytes lengths(253, 0xFF);  // every length byte above its capacity
  Bytes three = corners;
  three.insert(three.end(), gaps.begin(), gaps.end());
  three.insert(three.end(), none.begin(), none.end());
  // The 100 space bytes after three whole records are fewer than a record's 253, so they form a
  // partial fourth record.
  three.resize(three.size() + 100, 0x20);  // a shorter rest
  Bytes many;
  // Holds 256 copies of the corners record, 256 × 253 = 64768 bytes.
  for (int i = 0; i < 256; ++i) many.insert(many.end(), corners.begin(), corners.end());
  return {{"three.dat", three}, {"lengths.dat", lengths}, {"many.dat", many}};
}

// The header is three 16-bit values, high byte first, in the order right, left, top. For example,
// right = 520 is written as 0x02, 0x08. Then come maskBytes bytes all set to fill.
Bytes SpawnFile(std::uint16_t right, std::uint16_t left, std::uint16_t top, std::size_t maskBytes,
                std::uint8_t fill) {
  Bytes b{static_cast<std::uint8_t>(right >> 8), static_cast<std::uint8_t>(right),
          static_cast<std::uint8_t>(left >> 8),  static_cast<std::uint8_t>(left),
          static_cast<std::uint8_t>(top >> 8),   static_cast<std::uint8_t>(top)};
  b.resize(6 + maskBytes, fill);
  return b;
}

std::vector<std::pair<std::string, Bytes>> SpawnSeeds() {
  // The cases are a header with no mask, a 3-byte file shorter than the 6-byte header, left
  // greater than right, and right at 65535. The rest have top below or near 511, and masks of
  // varying length.
  return {{"header-only.dat", SpawnFile(20, 10, 30, 0, 0)},
          {"short-header.dat", Bytes{0, 20, 0}},
          {"reversed.dat", SpawnFile(10, 20, 500, 20, 0xFF)},
          {"right-edge.dat", SpawnFile(520, 505, 0, 3 * 4, 0xFF)},
          {"wide.dat", SpawnFile(65535, 0, 510, 8192 + 100, 0x81)},
          {"below.dat", SpawnFile(100, 0, 600, 26, 0xFF)},
          {"last-row.dat", SpawnFile(511, 504, 511, 3, 0xFF)}};
}

// A bitmap with the given header fields and `pixelBytes` bytes of a pattern after the palette.
Bytes Bitmap(std::int32_t width, std::int32_t height, std::uint16_t bits, std::uint32_t compression,
             std::uint32_t colours, std::size_t pixelBytes, bool coreHeader = false) {
  // A 12-byte core header stores 16-bit sizes and 3-byte palette entries. The 40-byte info header
  // stores 32-bit sizes, compression and a colour count, with 4-byte palette entries.
  const std::uint32_t headerSize = coreHeader ? 12 : 40;
  const std::size_t paletteBytes = colours * (coreHeader ? 3 : 4);
  // The pixel data starts after the 14-byte file header, the info header and the palette. For
  // example, 16 colours with the 40-byte header give 14 + 40 + 64 = 118.
  const std::size_t offset = 14 + headerSize + paletteBytes;
  Bytes b(offset + pixelBytes, 0);
  b[0] = 'B';
  b[1] = 'M';
  // The file-size field at offset 2 is written here from the current size. Bytes appended later by
  // a caller do not change it.
  PutLittle(b, 2, static_cast<std::uint32_t>(b.size()), 4);
  PutLittle(b, 10, static_cast<std::uint32_t>(offset), 4);
  PutLittle(b, 14, headerSize, 4);
  if (coreHeader) {
    PutLittle(b, 18, static_cast<std::uint32_t>(width), 2);
    PutLittle(b, 20, static_cast<std::uint32_t>(height), 2);
    PutLittle(b, 22, 1, 2);
    PutLittle(b, 24, bits, 2);
  } else {
    // Negative heights keep their two's-complement bits through the cast, so -16 is stored as
    // 0xFFFFFFF0. That is the BMP convention for top-down rows.
    PutLittle(b, 18, static_cast<std::uint32_t>(width), 4);
    PutLittle(b, 22, static_cast<std::uint32_t>(height), 4);
    PutLittle(b, 26, 1, 2);
    PutLittle(b, 28, bits, 2);
    PutLittle(b, 30, compression, 4);
    PutLittle(b, 46, colours, 4);
  }
  // The palette and the pixels are filled with different index-based patterns, so neither region
  // is all zeros.
  for (std::size_t i = 14 + headerSize; i < offset; ++i) b[i] = static_cast<std::uint8_t>(i * 37);
  for (std::size_t i = offset; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(i * 11 + i / 7);
  return b;
}

// Each row is padded to a whole number of 32-bit words. For example, a width of 9 at 16 bits gives
// (144 + 31) / 32 = 5 words, which is 20 bytes.
std::size_t RowBytes(int width, int bits) {
  return static_cast<std::size_t>(width * bits + 31) / 32 * 4;
}

std::vector<std::pair<std::string, Bytes>> PictureSeeds() {
  // Bit-field masks for 16 bits, 5-6-5, go where an uncompressed picture has its palette.
  Bytes bitFields = Bitmap(9, 7, 16, 3, 3, RowBytes(9, 16) * 7);
  // Offset 54 is 14 + 40, the start of the 12 bytes reserved by passing three colours. The red,
  // green and blue masks fill those 12 bytes in order.
  PutLittle(bitFields, 54, 0xF800, 4);
  PutLittle(bitFields, 58, 0x07E0, 4);
  PutLittle(bitFields, 62, 0x001F, 4);
  // An 8-bit run-length picture of 40x40: runs, an absolute run, line ends, the end mark.
  Bytes rle = Bitmap(40, 40, 8, 1, 4, 0);
  for (int row = 0; row < 40; ++row) {
    // Each row holds three parts. The first is a run of 20 pixels of colour row % 4. The second is
    // an absolute run of 4 pixels (1, 2, 3, 0), an even count so no pad byte follows. The third is
    // a run of 16 pixels of colour 3. Together that makes 20 + 4 + 16 = 40 pixels, exactly the
    // width.
    rle.insert(rle.end(), {20, static_cast<std::uint8_t>(row % 4), 0, 4, 1, 2, 3, 0, 16, 3});
    rle.insert(rle.end(), {0, 0});
  }
  // The pair 0, 1 marks the end of the picture after the 40 end-of-line pairs.
  rle.insert(rle.end(), {0, 1});
  // The image-size field at offset 34 gets the length of the run-length stream. The 70 bytes
  // skipped are 14 + 40 + 16, the headers plus a 4-colour palette.
  PutLittle(rle, 34, static_cast<std::uint32_t>(rle.size() - 70), 4);
  Bytes rle4 = Bitmap(16, 4, 4, 2, 16, 0);
  // The first row is a run of 8 pixels alternating 1 and 2, then 4 absolute pixels 3, 4, 5, 6,
  // then a run of 4 pixels of colour 7, for 16 pixels in all. Next, the pair 0, 2 with 2, 1 moves
  // 2 right and 1 down. Then come an end of line and the end mark.
  rle4.insert(rle4.end(), {8, 0x12, 0, 4, 0x34, 0x56, 4, 0x77, 0, 2, 2, 1, 0, 0, 0, 1});
  return {
      {"1bit.bmp", Bitmap(17, 16, 1, 0, 2, RowBytes(17, 1) * 16)},
      {"4bit.bmp", Bitmap(38, 38, 4, 0, 16, RowBytes(38, 4) * 38)},
      {"8bit.bmp", Bitmap(16, 16, 8, 0, 0, RowBytes(16, 8) * 16)},  // palette of 256 by default
      {"24bit.bmp", Bitmap(56, 57, 24, 0, 0, RowBytes(56, 24) * 57)},
      {"32bit-top-down.bmp", Bitmap(16, -16, 32, 0, 0, RowBytes(16, 32) * 16)},
      {"core-8bit.bmp", Bitmap(20, 20, 8, 0, 256, RowBytes(20, 8) * 20, true)},
      {"16bit-fields.bmp", bitFields},
      {"rle8.bmp", rle},
      {"rle4.bmp", rle4},
      {"map-1bit.bmp", Bitmap(512, 512, 1, 0, 2, RowBytes(512, 1) * 512)},
      {"short-rows.bmp", Bitmap(100, 100, 24, 0, 0, 1000)},
      {"huge-no-data.bmp", Bitmap(8192, -8192, 32, 0, 0, 0)},
      {"too-wide.bmp", Bitmap(0x7FFFFFFF, 1, 24, 0, 0, 0)},
  };
}

// A character with a Cyrillic name, high ranks and a skill, which only the whole record holds.
velmora::CharacterType SkilledMage() {
  using namespace velmora;
  CharacterType mage = DefaultCharacter();
  mage.SetName("Волшебница Ёлка");
  mage.Class = 6;
  mage.SwordRank = 3;
  mage.MagicRank = 10;
  ResetCharacter(Db(), mage, 150);
  // Only group 2, slot 1 gets a skill, at level 20. The rest stay as ResetCharacter left them.
  mage.SkillNo[2][1] = 1;
  mage.SkillLevel[2][1] = 20;
  return mage;
}

// Share codes written by our own writers, good and spoilt, and bare records for the part of
// the target that makes codes of its input's first bytes.
std::vector<std::pair<std::string, Bytes>> ShareCodeSeeds() {
  using namespace velmora;
  // Copies the string's bytes unchanged, so the Cyrillic literals reach the file as UTF-8.
  const auto text = [](const std::string& s) { return Bytes(s.begin(), s.end()); };
  CharacterType player = DefaultCharacter();
  ResetCharacter(Db(), player, 1);
  const CharacterType mage = SkilledMage();
  SharedItem crafted{12, {}};
  UpgradeState& s = crafted.State;
  s.Upgrade = 5;
  s.SlotCount = 3;
  s.SlotOption[1] = s.SlotOption[2] = 3;
  s.SlotOption[3] = 18;
  s.SlotExtended[1] = s.SlotExtended[3] = 1;
  s.Craft = 1;
  s.CraftLine = 2;
  s.CraftLevel = 3;
  const std::string item = ItemCode(crafted);
  std::string changed = item;
  // Swaps character 10 between '0' and '1'. Any other character becomes '0', so the result always
  // differs from the good code in exactly one place.
  changed[10] = changed[10] == '0' ? '1' : '0';
  const CharacterBytes mageRecord = EncodeCharacter(mage);
  const Bytes itemRecord = {12, 0, 5, 3, 3, 3, 18, 1, 0, 1, 1, 2, 3};
  // The mage code is surrounded by a leading space and a trailing CR LF, and version-2 replaces
  // the first three characters with "VM2".
  return {{"player.txt", text(CharacterCode(player))},
          {"mage.txt", text(" " + CharacterCode(mage) + "\r\n")},
          {"plain-item.txt", text(ItemCode({1, {}}))},
          {"crafted-item.txt", text(item)},
          {"last-item.txt", text(ItemCode({192, {}}))},
          {"item-999.txt", text(ItemCode({999, {}}))},
          {"changed.txt", text(changed)},
          {"cut.txt", text(item.substr(0, item.size() - 4))},
          {"version-2.txt", text("VM2" + item.substr(3))},
          {"chat.txt", text("Мой орб: " + item + ". Как тебе?")},
          {"wrapped.txt", text(item.substr(0, 15) + "\r\n " + item.substr(15))},
          {"two-codes.txt", text(CharacterCode(player) + " и " + CharacterCode(mage))},
          {"mage.record", Bytes(mageRecord.begin(), mageRecord.end())},
          {"item.record", itemRecord}};
}

// Options are set for indexes 1 through slots, and only slot 1 is marked extended. slots must not
// exceed the SlotOption array.
velmora::SharedItem SeedItem(std::uint16_t row, std::uint8_t upgrade, std::uint8_t slots,
                             std::uint8_t option) {
  velmora::SharedItem shared{row, {}};
  shared.State.Upgrade = upgrade;
  shared.State.SlotCount = slots;
  for (int k = 1; k <= slots; ++k) shared.State.SlotOption[k] = option;
  if (slots > 0) shared.State.SlotExtended[1] = 1;
  return shared;
}

// Every part with upgrades, slots and a craft bonus.
velmora::Loadout SevenParts() {
  velmora::Loadout full;
  // Parts 1 to 4 get rows 189 to 192, each at upgrade 7 with three slots of option 9.
  for (int part = 1; part <= 4; ++part)
    full.Slots[part] = SeedItem(static_cast<std::uint16_t>(188 + part), 7, 3, 9);  // (WI) Mithril
  // Only part 3 carries craft values, so one item in the loadout has them.
  full.Slots[3].State.Craft = 13;
  full.Slots[3].State.CraftLine = 2;
  full.Slots[3].State.CraftLevel = 4;
  full.Slots[5] = SeedItem(10, 7, 2, 4);
  full.Slots[6] = SeedItem(30, 3, 1, 11);
  full.Slots[7] = SeedItem(48, 4, 1, 32);
  return full;
}

// Loadout codes by our writer: empty, one item, every part with upgrades, slots and craft; in a
// chat line, wrapped, two in one text, spoilt; and a bare record (a mask, then item records).
std::vector<std::pair<std::string, Bytes>> LoadoutSeeds() {
  using namespace velmora;
  const auto text = [](const std::string& s) { return Bytes(s.begin(), s.end()); };
  Loadout one;
  one.Slots[5] = SeedItem(10, 7, 2, 4);
  const Loadout full = SevenParts();
  const std::string code = LoadoutCode(full);
  std::string changed = code;
  changed[20] = changed[20] == '0' ? '1' : '0';
  // The mask byte 0x7F sets the seven low bits, one per part. Each element of full.Slots then
  // contributes its ItemRecord bytes in array order.
  Bytes record{0x7F};
  for (const SharedItem& slot : full.Slots) {
    const auto bytes = ItemRecord(slot);
    record.insert(record.end(), bytes.begin(), bytes.end());
  }
  // A one-bit mask followed by a single 13-byte item record for row 175, with all other fields
  // zero.
  const Bytes helmAsGloves = {0x01, 175, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  return {{"empty.txt", text(LoadoutCode(Loadout{}))},
          {"one.txt", text(LoadoutCode(one))},
          {"full.txt", text(code)},
          {"chat.txt", text("Мой комплект: " + code + " — как тебе?")},
          {"wrapped.txt", text(code.substr(0, 60) + "\r\n " + code.substr(60))},
          {"two-codes.txt", text(LoadoutCode(one) + " и " + code)},
          {"changed.txt", text(changed)},
          {"cut.txt", text(code.substr(0, code.size() - 30))},
          {"mask-bit-7.txt", text(EncodeShareCode(ShareKind::Loadout, Bytes{0x80}, 1))},
          {"helm-as-gloves.txt", text(EncodeShareCode(ShareKind::Loadout, helmAsGloves, 1))},
          {"item-code.txt", text(ItemCode(one.Slots[5]))},
          {"full.record", record}};
}

// Build codes by our writer: no sets, three sets of seven parts, a character with skills (its
// whole record); in a chat line, wrapped, two in one text, spoilt, a loadout's code; the input
// the target makes a build of (flag, class, level, count, chosen, each set: name length, name,
// mask, items) and a record after its size field.
std::vector<std::pair<std::string, Bytes>> BuildSeeds() {
  using namespace velmora;
  const auto text = [](const std::string& s) { return Bytes(s.begin(), s.end()); };
  CharacterType player = DefaultCharacter();
  ResetCharacter(Db(), player, 60);
  const CharacterType mage = SkilledMage();
  const CharacterSets three{
      {{"Прокачка 60", SevenParts()}, {"Середина", SevenParts()}, {"Финал", SevenParts()}}, 1};
  const std::string code = BuildCode(player, three);
  std::string changed = code;
  // Flips character 200 the same way as the other changed seeds, so the code must be longer than
  // 200 characters.
  changed[200] = changed[200] == '0' ? '1' : '0';

  // The values are flag 0, class 1, level 60, 3 sets and set 1 chosen, matching the order in the
  // comment above.
  Bytes made{0, 1, 60, 3, 1};
  Bytes record = *CompactCharacterRecord(player);
  // Two bytes, 1 and 3, follow the compact character record. After them come the same three sets
  // appended to made.
  record.insert(record.end(), {1, 3});
  for (const NamedSet& set : three.Sets) {
    for (Bytes* out : {&made, &record}) {
      // The name length is the UTF-8 byte count, not the letter count. For example, "Прокачка 60"
      // is 8 two-byte letters plus 3 one-byte characters, which is 19 bytes.
      out->push_back(static_cast<std::uint8_t>(set.Name.size()));
      out->insert(out->end(), set.Name.begin(), set.Name.end());
      AppendLoadoutRecord(set.Gear, *out);
    }
  }
  return {{"none.txt", text(BuildCode(player, {}))},
          {"three.txt", text(code)},
          {"skilled.txt", text(BuildCode(mage, {{{"Маг", SevenParts()}}, 0}))},
          {"chat.txt", text("Моя сборка: " + code + " — как тебе?")},
          {"wrapped.txt", text(code.substr(0, 200) + "\r\n " + code.substr(200))},
          {"two-codes.txt", text(BuildCode(player, {}) + " и " + code)},
          {"changed.txt", text(changed)},
          {"cut.txt", text(code.substr(0, code.size() - 100))},
          {"loadout-code.txt", text(LoadoutCode(SevenParts()))},
          {"made.bin", made},
          {"three.record", record}};
}

}  // namespace

// Settings as "key=value" lines: a whole session, values out of range, junk.
std::vector<std::pair<std::string, Bytes>> SessionSeeds() {
  using namespace velmora;
  // Gives the literal's bytes as they stand, without a trailing NUL.
  const auto text = [](const std::string& s) { return Bytes(s.begin(), s.end()); };
  SharedItem sword{1, {}};
  sword.State.Upgrade = 3;
  Loadout gear;
  gear.Slots[5] = sword;
  gear.Slots[7] = SharedItem{48, {}};
  // Each setting is one line with no spaces around "=", ended by a lone LF.
  const auto line = [](std::string_view key, const std::string& value) {
    return std::string(key) + "=" + value + "\n";
  };
  // The keys come from each session's key constants, so the seed follows any renaming of them.
  // Window/Page is the only key written as a literal.
  const std::string whole =
      line("Window/Page", "1") + line(WindowSession::kX.Key, "120") +
      line(WindowSession::kY.Key, "80") + line(CharacterSession::kRow.Key, "0") +
      line(EquipmentSession::kTreeKind.Key, "1") +
      line(EquipmentSession::kItem.Key, ItemCode(sword)) + line(MonsterSession::kMobMap.Key, "1") +
      line(MonsterSession::kMonsters.Key, "1, 2, 3") + line(QuestSession::kQuest.Key, "2") +
      line(QuestSession::kPoint.Key, "2") + line(LoadoutSession::kLoadout.Key, LoadoutCode(gear));
  // The X value has 20 digits, more than any 64-bit unsigned integer can hold. The monsters value
  // mixes an upper-edge number, a negative number and a non-number.
  const std::string wrong =
      line("Window/Page", "99") + line(EquipmentSession::kTreeKind.Key, "0") +
      line(MonsterSession::kMobMap.Key, "13") + line(MonsterSession::kMonsters.Key, "65535,-1,x") +
      line(QuestSession::kQuest.Key, "256") + line(QuestSession::kPoint.Key, "6") +
      line(WindowSession::kX.Key, "99999999999999999999");
  return {{"whole.txt", text(whole)}, {"wrong.txt", text(wrong)}, {"empty.txt", Bytes{}}};
}

// Sets files read against the sets target's roster: every character with sets, one set
// chosen past the first, and a file of no sets.
std::vector<std::pair<std::string, Bytes>> SetsSeeds() {
  using namespace velmora;
  // The roster from the sets target decides how many saved entries each file must hold.
  const Roster roster = fuzz::SetsRoster();
  SharedItem sword{1, {}};
  sword.State.Upgrade = 3;
  sword.State.SlotCount = 1;
  Loadout gear;
  gear.Slots[5] = sword;
  gear.Slots[7] = SharedItem{48, {}};
  RosterSets sets;
  for (std::size_t i = 0; i < roster.SavedCount(); ++i)
    sets.Saved.push_back({{{"Прокачка 60", gear}, {"Финал", Loadout{}}}, i % 2});
  sets.Current = {{{"Комплект", gear}}, 0};
  RosterSets none;
  // Default entries, one per saved slot of the roster, so the file is written with no sets.
  none.Saved.resize(roster.SavedCount());
  return {{"sets.dat", EncodeSets(roster, sets)}, {"none.dat", EncodeSets(roster, none)}};
}

int main(int argc, char** argv) {
  // Any argument count other than exactly one folder prints the usage and exits with 2.
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmora_fuzz_seeds FOLDER\n");
    return 2;
  }
  // The tables are built before the groups array below is initialised, because that initialisation
  // runs every seed function, and those use Db().
  velmora::BuildAllTables(velmora::Db());
  const fs::path root(argv[1]);
  // All seeds are made in memory here, before any folder is created.
  const std::pair<const char*, std::vector<std::pair<std::string, Bytes>>> groups[] = {
      {"characters", CharacterSeeds()}, {"quests", QuestSeeds()},
      {"spawn", SpawnSeeds()},          {"pictures", PictureSeeds()},
      {"sharecode", ShareCodeSeeds()},  {"session", SessionSeeds()},
      {"loadout", LoadoutSeeds()},      {"sets", SetsSeeds()},
      {"build", BuildSeeds()}};
  for (const auto& [folder, seeds] : groups) {
    std::error_code ec;
    // The error code is ignored. A folder that could not be made shows up as a failed Write just
    // below.
    fs::create_directories(root / folder, ec);
    for (const auto& [name, bytes] : seeds) {
      // The first failed write ends the run with 1, and files already written stay on disk.
      if (!Write(root / folder / name, bytes)) {
        std::fprintf(stderr, "velmora_fuzz_seeds: cannot write %s\n",
                     (root / folder / name).c_str());
        return 1;
      }
    }
  }
  return 0;
}
