#include "loadout/LoadoutCode.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "gamedb/GameDatabase.h"

namespace velmora {

namespace {

constexpr int kLoadoutVersion = 1;
constexpr unsigned kAllParts = (1u << kLoadoutParts) - 1;

// The record's sizes: the mask byte and 0 to 7 items.
constexpr std::array<std::size_t, kLoadoutParts + 1> RecordSizes() {
  std::array<std::size_t, kLoadoutParts + 1> sizes{};
  for (std::size_t items = 0; items < sizes.size(); ++items)
    sizes[items] = 1 + items * kItemRecordSize;
  return sizes;
}
constexpr auto kRecordSizes = RecordSizes();

// The size the mask byte tells.
std::size_t TellsSize(std::uint8_t parts) {
  return 1 + static_cast<std::size_t>(std::popcount(static_cast<unsigned>(parts & kAllParts))) *
                 kItemRecordSize;
}

}  // namespace

std::string LoadoutCode(const Loadout& loadout) {
  std::vector<std::uint8_t> record{0};
  for (int part = 1; part <= kLoadoutParts; ++part) {
    const SharedItem& slot = loadout.Slots[part];
    if (slot.Item == 0) continue;
    record[0] = static_cast<std::uint8_t>(record[0] | (1u << (part - 1)));
    const auto bytes = ItemRecord(slot);
    record.insert(record.end(), bytes.begin(), bytes.end());
  }
  return EncodeShareCode(ShareKind::Loadout, record, kLoadoutVersion);
}

std::expected<Loadout, ShareCodeError> ReadLoadoutCode(std::string_view text,
                                                       const GameDatabase& db) {
  const auto record = ReadPastedCode<std::vector<std::uint8_t>>(
      text, ShareKind::Loadout, [](std::string_view code) {
        return DecodeShareCodeOfSizes(code, ShareKind::Loadout, kRecordSizes, kLoadoutVersion,
                                      TellsSize);
      });
  if (!record) return std::unexpected(record.error());
  const unsigned parts = (*record)[0];
  if ((parts & ~kAllParts) != 0)
    return std::unexpected(ShareCodeError{ShareCodeError::Kind::OutOfRange,
                                          "Код не подходит: в комплекте бывает не больше " +
                                              std::to_string(kLoadoutParts) + " частей."});
  if (record->size() != 1 + std::popcount(parts) * kItemRecordSize)
    return std::unexpected(
        ShareCodeError{ShareCodeError::Kind::Damaged,
                       "Код повреждён: его длина не сходится с числом предметов в нём."});
  Loadout loadout;
  std::span<const std::uint8_t> rest = std::span<const std::uint8_t>(*record).subspan(1);
  for (int part = 1; part <= kLoadoutParts; ++part) {
    if ((parts & (1u << (part - 1))) == 0) continue;
    const SharedItem item = ItemOfRecord(rest.first<kItemRecordSize>());
    rest = rest.subspan(kItemRecordSize);
    if (const auto checked = CheckSharedItem(item, db); !checked)
      return std::unexpected(checked.error());
    if (LoadoutPart(db, item.Item) != part)
      return std::unexpected(ShareCodeError{ShareCodeError::Kind::OutOfRange,
                                            "Код не подходит: предмет № " +
                                                std::to_string(item.Item) + " не носят в части «" +
                                                LoadoutPartName(part) + "»."});
    loadout.Slots[part] = item;
  }
  return loadout;
}

}  // namespace velmora
