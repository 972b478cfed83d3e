/*
 * Writes and reads a loadout's byte record: a part mask, then one fixed-size item record for each
 * set bit, in part order. ReadLoadoutRecord checks the mask, then the whole length, then each item
 * and its part, and stops at the first failure with a ShareCodeError.
 */
#include "loadout/LoadoutRecord.h"

#include <bit>
#include <string>

#include "equipment/ItemCode.h"

namespace velmora {

std::size_t LoadoutRecordSize(std::uint8_t mask) {
  // Bits above the parts are masked off, so the reader tests them on its own. Mask 0b0000101 has
  // two parts: 1 + 2 × kItemRecordSize bytes.
  return 1 + static_cast<std::size_t>(std::popcount(mask & kLoadoutPartsMask)) * kItemRecordSize;
}

void AppendLoadoutRecord(const Loadout& loadout, std::vector<std::uint8_t>& out) {
  // The mask byte is pushed as 0 and filled as slots are found. Its index is kept rather than an
  // iterator, because insert may reallocate `out`, which can already hold other bytes.
  const std::size_t maskAt = out.size();
  out.push_back(0);
  for (int part = 1; part <= kLoadoutParts; ++part) {
    const SharedItem& slot = loadout.Slots[part];
    if (slot.Item == 0) continue;
    out[maskAt] = static_cast<std::uint8_t>(out[maskAt] | (1u << (part - 1)));
    const auto bytes = ItemRecord(slot);
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
}

std::expected<Loadout, ShareCodeError> ReadLoadoutRecord(std::span<const std::uint8_t> record,
                                                         const GameDatabase& db) {
  // An empty record reads as mask 0 only so the mask test can run; the length test then refuses
  // it, since even an empty loadout has its mask byte.
  const unsigned parts = record.empty() ? 0 : record[0];
  // The mask is tested before the length, so a stray high bit is reported as out of range rather
  // than as damage.
  if ((parts & ~kLoadoutPartsMask) != 0)
    return std::unexpected(ShareCodeError{ShareCodeError::Kind::OutOfRange,
                                          Say("ShareCode",
                                              "Код не подходит: в комплекте бывает не больше %1 "
                                              "частей.")
                                              .Arg(kLoadoutParts)});
  if (record.empty() || record.size() != LoadoutRecordSize(static_cast<std::uint8_t>(parts)))
    return std::unexpected(ShareCodeError{
        ShareCodeError::Kind::Damaged,
        Say("ShareCode", "Код повреждён: его длина не сходится с числом предметов в нём.")});
  Loadout loadout;
  std::span<const std::uint8_t> rest = record.subspan(1);
  for (int part = 1; part <= kLoadoutParts; ++part) {
    // Items are read in the order AppendLoadoutRecord writes them; the length test already ensures
    // each first<kItemRecordSize> has its bytes.
    if ((parts & (1u << (part - 1))) == 0) continue;
    const SharedItem item = ItemOfRecord(rest.first<kItemRecordSize>());
    rest = rest.subspan(kItemRecordSize);
    if (const auto checked = CheckSharedItem(item, db); !checked)
      return std::unexpected(checked.error());
    // An item that passes its own checks is still refused when the part it is worn in is not the
    // bit it came under.
    if (LoadoutPart(db, item.Item) != part)
      return std::unexpected(ShareCodeError{ShareCodeError::Kind::OutOfRange,
                                            Say("ShareCode",
                                                "Код не подходит: предмет № %1 не носят в части "
                                                "«%2».")
                                                .Arg(static_cast<long long>(item.Item))
                                                .Arg(LoadoutPartName(part))});
    loadout.Slots[part] = item;
  }
  return loadout;
}

}  // namespace velmora
