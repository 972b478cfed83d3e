// fuzz_build: the input three ways. As pasted text through the build code reader; as a build
// (a character and its sets) made into a code by our own writer and read back; and as a record
// after its size field, under a right checksum. What the reader accepts is a character and sets
// as the character's code and the sets file take them, and is spelled exactly as the writer
// spells it; a build our writer made comes back whole or is refused for what it holds, never
// as damaged or cut.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "character/CharacterCode.h"
#include "equipment/ItemCode.h"
#include "fuzz/FuzzCheck.h"
#include "gamedb/GameDatabase.h"
#include "loadout/BuildCode.h"

namespace velmora::fuzz {
namespace {

std::string WithoutBlanks(std::string_view text) {
  std::string kept;
  for (const char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') kept += c;
  return kept;
}

bool RefusedForTheRecord(const ShareCodeError& error) {
  return error.What == ShareCodeError::Kind::NoSuchRow ||
         error.What == ShareCodeError::Kind::OutOfRange;
}

bool GearFits(const Loadout& gear, const GameDatabase& db) {
  for (int part = 1; part <= kLoadoutParts; ++part) {
    const SharedItem& slot = gear.Slots[part];
    if (slot.Item != 0 && (LoadoutPart(db, slot.Item) != part || !CheckSharedItem(slot, db)))
      return false;
  }
  return true;
}

// What the reader promises of every build it gives.
void CheckBuild(const SharedBuild& build, const GameDatabase& db) {
  FUZZ_REQUIRE(CheckSharedCharacter(build.Character, db).has_value());
  FUZZ_REQUIRE(IsUtf8(build.Character.GetName()));
  const CharacterSets& sets = build.Sets;
  FUZZ_REQUIRE(sets.Sets.size() <= kMaxSetsPerCharacter);
  FUZZ_REQUIRE(sets.Sets.empty() ? sets.Chosen == 0 : sets.Chosen < sets.Sets.size());
  for (const NamedSet& set : sets.Sets) {
    FUZZ_REQUIRE(ValidSetName(set.Name));
    FUZZ_REQUIRE(GearFits(set.Gear, db));
  }
}

void CheckMessage(const ShareCodeError& error) {
  FUZZ_REQUIRE(!error.Message.Empty() && IsUtf8(error.Message.SourceText()));
}

// Takes the input's bytes front to back; past its end every byte is 0.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : rest_(data, size) {}
  std::size_t Left() const { return rest_.size(); }
  std::uint8_t Byte() {
    if (rest_.empty()) return 0;
    const std::uint8_t b = rest_[0];
    rest_ = rest_.subspan(1);
    return b;
  }
  std::span<const std::uint8_t> Take(std::size_t n) {
    const auto taken = rest_.first(std::min(n, rest_.size()));
    rest_ = rest_.subspan(taken.size());
    return taken;
  }

 private:
  std::span<const std::uint8_t> rest_;
};

// The input as a build: a flag byte (bit 0: the character's whole 150-byte record follows,
// otherwise class and level bytes), the set count (0 to 65) and the chosen set, then each set:
// a name length (0 to 41) and its bytes, a mask and an item record per filled part.
SharedBuild MadeBuild(Bytes& in) {
  SharedBuild build;
  CharacterType& c = build.Character;
  if ((in.Byte() & 1) != 0 && in.Left() >= kCharacterRecordSize) {
    c = DecodeCharacter(in.Take(kCharacterRecordSize).first<kCharacterRecordSize>());
  } else {
    c = DefaultCharacter();
    c.Class = in.Byte() % 8;
    c.Level = in.Byte();
  }
  const std::size_t count = in.Byte() % (kMaxSetsPerCharacter + 2);
  build.Sets.Chosen = in.Byte() % (count + 2);
  for (std::size_t s = 0; s < count; ++s) {
    NamedSet set;
    const auto name = in.Take(in.Byte() % (kMaxSetNameBytes + 2));
    set.Name.assign(name.begin(), name.end());
    const std::uint8_t mask = in.Byte();
    for (int part = 1; part <= kLoadoutParts; ++part) {
      if ((mask & (1u << (part - 1))) == 0 || in.Left() < kItemRecordSize) continue;
      SharedItem item = ItemOfRecord(in.Take(kItemRecordSize).first<kItemRecordSize>());
      // Item 0 would leave the slot empty: another loadout.
      if (item.Item == 0) item.Item = 1;
      set.Gear.Slots[part] = item;
    }
    build.Sets.Sets.push_back(std::move(set));
  }
  return build;
}

bool Fits(const SharedBuild& build, const GameDatabase& db) {
  const CharacterSets& sets = build.Sets;
  if (!CheckSharedCharacter(build.Character, db) || sets.Sets.size() > kMaxSetsPerCharacter ||
      sets.Chosen >= std::max<std::size_t>(sets.Sets.size(), 1))
    return false;
  return std::all_of(sets.Sets.begin(), sets.Sets.end(), [&](const NamedSet& set) {
    return ValidSetName(set.Name) && GearFits(set.Gear, db);
  });
}

}  // namespace
}  // namespace velmora::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  velmora::BuildAllTables(velmora::Db());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora;
  using namespace velmora::fuzz;
  const GameDatabase& db = Db();
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  if (const auto read = ReadBuildCode(text, db)) {
    CheckBuild(*read, db);
    const std::string code = BuildCode(read->Character, read->Sets);
    FUZZ_REQUIRE(WithoutBlanks(text).find(code) != std::string::npos);
    const auto again = ReadBuildCode(code, db);
    FUZZ_REQUIRE(again && *again == *read);
  } else {
    CheckMessage(read.error());
  }

  Bytes in(data, size);
  const SharedBuild made = MadeBuild(in);
  const std::string code = BuildCode(made.Character, made.Sets);
  if (const auto read = ReadBuildCode(code, db)) {
    FUZZ_REQUIRE(Fits(made, db));
    CheckBuild(*read, db);
    FUZZ_REQUIRE(read->Sets == made.Sets);
    // The compact record leaves out the name's bytes behind its length, which mean nothing.
    CharacterType expected = made.Character;
    if (CompactCharacterRecord(expected))
      std::fill(expected.Name.begin() + 1 + expected.Name[0], expected.Name.end(), 0);
    FUZZ_REQUIRE(EncodeCharacter(read->Character) == EncodeCharacter(expected));
  } else {
    FUZZ_REQUIRE(!Fits(made, db));
    FUZZ_REQUIRE(RefusedForTheRecord(read.error()));
    CheckMessage(read.error());
  }

  // The input as the record after its size field: whatever the reader takes has this one code.
  std::vector<std::uint8_t> record{0, 0};
  record.insert(record.end(), data, data + std::min<std::size_t>(size, 0xFFFF - 2));
  record[0] = static_cast<std::uint8_t>(record.size() >> 8);
  record[1] = static_cast<std::uint8_t>(record.size());
  const std::string recordCode = EncodeShareCode(ShareKind::Build, record, kBuildCodeVersion);
  if (const auto read = ReadBuildCode(recordCode, db)) {
    CheckBuild(*read, db);
    FUZZ_REQUIRE(BuildCode(read->Character, read->Sets) == recordCode);
  } else {
    CheckMessage(read.error());
  }
  return 0;
}
