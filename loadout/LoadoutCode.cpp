/*
 * Turns a loadout into a share code and back. LoadoutCode appends the loadout's record and encodes
 * it under the loadout kind and version. ReadLoadoutCode finds the code in pasted text and decodes
 * it only if its byte length is one of the eight record sizes, then reads the record against the
 * game database.
 */
#include "loadout/LoadoutCode.h"

#include <array>
#include <cstdint>
#include <vector>

#include "loadout/LoadoutRecord.h"

namespace velmora {

namespace {

constexpr int kLoadoutVersion = 1;

// The record's sizes: the mask byte and 0 to 7 items.
constexpr std::array<std::size_t, kLoadoutParts + 1> RecordSizes() {
  std::array<std::size_t, kLoadoutParts + 1> sizes{};
  // The index is the count of filled parts: index 2 gives the mask byte plus two item records, 1 +
  // 2 × kItemRecordSize.
  for (std::size_t items = 0; items < sizes.size(); ++items)
    sizes[items] = 1 + items * kItemRecordSize;
  return sizes;
}
constexpr auto kRecordSizes = RecordSizes();

}  // namespace

std::string LoadoutCode(const Loadout& loadout) {
  std::vector<std::uint8_t> record;
  AppendLoadoutRecord(loadout, record);
  return EncodeShareCode(ShareKind::Loadout, record, kLoadoutVersion);
}

std::expected<Loadout, ShareCodeError> ReadLoadoutCode(std::string_view text,
                                                       const GameDatabase& db) {
  const auto record = ReadPastedCode<std::vector<std::uint8_t>>(
      text, ShareKind::Loadout, [](std::string_view code) {
        return DecodeShareCodeOfSizes(code, ShareKind::Loadout, kRecordSizes, kLoadoutVersion,
                                      LoadoutRecordSize);
      });
  if (!record) return std::unexpected(record.error());
  return ReadLoadoutRecord(*record, db);
}

}  // namespace velmora
