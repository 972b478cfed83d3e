#include "loadout/BuildCode.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "character/CharacterCode.h"
#include "gamedb/ByteCursor.h"
#include "loadout/LoadoutRecord.h"

namespace velmora {

namespace {

using Kind = ShareCodeError::Kind;

// The compact character with an empty name and no sets; the largest holds a whole character
// record and 64 sets of seven parts with 40-byte names.
constexpr std::size_t kMinRecordSize = kBuildSizeBytes + kCompactCharacterFixedSize + 2;
constexpr std::size_t kMaxSetSize = 1 + kMaxSetNameBytes + 1 + kLoadoutParts * kItemRecordSize;
constexpr std::size_t kMaxRecordSize =
    kBuildSizeBytes + 1 + kCharacterRecordSize + 2 + kMaxSetsPerCharacter * kMaxSetSize;
static_assert(kMaxRecordSize <= 0xFFFF, "the size field has 16 bits");

std::unexpected<ShareCodeError> Fail(Kind kind, Phrase message) {
  return std::unexpected(ShareCodeError{kind, std::move(message)});
}

// Fields that do not fill the record exactly: a checksum that holds makes this a code no
// Velmora wrote.
std::unexpected<ShareCodeError> Unsound() {
  return Fail(Kind::Damaged,
              Say("ShareCode",
                  "Код повреждён: его длина не сходится с тем, что в нём записано. Скопируйте "
                  "код снова."));
}

// Says which set an error of its loadout comes from: "... не существует. Комплект «Финал»."
ShareCodeError OfSet(ShareCodeError error, const std::string& name) {
  error.Message = Say("ShareCode", "%1 Комплект «%2».").Arg(std::move(error.Message)).Arg(name);
  return error;
}

std::expected<CharacterType, ShareCodeError> ReadCharacter(ByteCursor& in, const GameDatabase& db) {
  if (in.Has(1) && in.Rest()[0] == kBuildWholeCharacter) {
    if (!in.Has(1 + kCharacterRecordSize)) return Unsound();
    in.Take(1);
    const CharacterType c =
        DecodeCharacter(in.Take(kCharacterRecordSize).first<kCharacterRecordSize>());
    if (const auto checked = CheckSharedCharacter(c, db); !checked)
      return std::unexpected(checked.error());
    // The writer keeps the whole record for characters the compact one cannot hold: a build
    // has one code.
    if (CompactCharacterRecord(c))
      return Fail(Kind::Damaged,
                  Say("ShareCode",
                      "Код повреждён: персонаж записан в нём не так, как его записывает Velmora."));
    return c;
  }
  const auto compact = ReadCompactCharacterRecord(in.Rest(), db);
  if (!compact) return std::unexpected(compact.error());
  in.Take(compact->Size);
  return compact->Character;
}

std::expected<NamedSet, ShareCodeError> ReadSet(ByteCursor& in, std::size_t number,
                                                const GameDatabase& db) {
  if (!in.Has(1)) return Unsound();
  const std::size_t length = in.Byte();
  if (length < 1 || length > kMaxSetNameBytes)
    return Fail(Kind::OutOfRange,
                SayN("ShareCode",
                     "Код не подходит: длина имени комплекта № %1 — %n байт, а бывает от 1 до %2.")
                    .Count(static_cast<long long>(length))
                    .Arg(number)
                    .Arg(kMaxSetNameBytes));
  if (!in.Has(length)) return Unsound();
  const auto name = in.Take(length);
  NamedSet set;
  set.Name.assign(name.begin(), name.end());
  if (!ValidSetName(set.Name))
    return Fail(
        Kind::OutOfRange,
        Say("ShareCode", "Код не подходит: имя комплекта № %1 не читается как текст.").Arg(number));
  if (!in.Has(1)) return Unsound();
  // A mask with a bit above the parts is refused as such, however many bytes follow.
  const std::size_t size = std::min(LoadoutRecordSize(in.Rest()[0]), in.Rest().size());
  auto gear = ReadLoadoutRecord(in.Take(size), db);
  if (!gear) return std::unexpected(OfSet(gear.error(), set.Name));
  set.Gear = *gear;
  return set;
}

std::expected<SharedBuild, ShareCodeError> ReadRecord(std::span<const std::uint8_t> record,
                                                      const GameDatabase& db) {
  ByteCursor in(record);
  if (!in.Has(kBuildSizeBytes)) return Unsound();
  const std::size_t high = in.Byte();
  const std::size_t told = high << 8 | in.Byte();
  if (told != record.size()) return Unsound();

  SharedBuild build;
  auto character = ReadCharacter(in, db);
  if (!character) return std::unexpected(character.error());
  build.Character = *character;

  if (!in.Has(2)) return Unsound();
  const std::size_t chosen = in.Byte();
  const std::size_t count = in.Byte();
  if (count > kMaxSetsPerCharacter)
    return std::unexpected(OutOfRange(Say("ShareCode", "число комплектов"),
                                      static_cast<unsigned>(count), 0,
                                      static_cast<unsigned>(kMaxSetsPerCharacter)));
  if (chosen >= std::max<std::size_t>(count, 1))
    return Fail(
        Kind::OutOfRange,
        SayN("ShareCode", "Код не подходит: выбран комплект № %1, а в сборке %n комплектов.")
            .Count(static_cast<long long>(count))
            .Arg(chosen + 1));
  build.Sets.Chosen = chosen;
  build.Sets.Sets.reserve(count);
  for (std::size_t s = 0; s < count; ++s) {
    auto set = ReadSet(in, s + 1, db);
    if (!set) return std::unexpected(set.error());
    build.Sets.Sets.push_back(std::move(*set));
  }
  if (!in.Rest().empty()) return Unsound();
  return build;
}

}  // namespace

std::string BuildCode(const CharacterType& c, const CharacterSets& sets) {
  std::vector<std::uint8_t> record(kBuildSizeBytes, 0);
  if (const auto compact = CompactCharacterRecord(c)) {
    record.insert(record.end(), compact->begin(), compact->end());
  } else {
    record.push_back(kBuildWholeCharacter);
    const CharacterBytes whole = EncodeCharacter(c);
    record.insert(record.end(), whole.begin(), whole.end());
  }
  // Sets past what the file keeps still give a record whose fields fill it, so the reader
  // refuses them for what they hold.
  AppendSets(sets, record);
  // A size the field cannot hold is written as 0, which no record has.
  const std::size_t size = record.size() <= 0xFFFF ? record.size() : 0;
  record[0] = static_cast<std::uint8_t>(size >> 8);
  record[1] = static_cast<std::uint8_t>(size & 0xFF);
  return EncodeShareCode(ShareKind::Build, record, kBuildCodeVersion);
}

std::expected<SharedBuild, ShareCodeError> ReadBuildCode(std::string_view text,
                                                         const GameDatabase& db) {
  const auto record =
      ReadPastedCode<std::vector<std::uint8_t>>(text, ShareKind::Build, [](std::string_view code) {
        return DecodeShareCodeOfToldSize(code, ShareKind::Build, kMinRecordSize, kMaxRecordSize,
                                         kBuildCodeVersion);
      });
  if (!record) return std::unexpected(record.error());
  return ReadRecord(*record, db);
}

}  // namespace velmora
