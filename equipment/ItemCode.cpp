/*
 * Converts an item and its upgrade state to and from the fixed 13-byte record that its share code
 * carries, and checks a decoded record against the game tables before accepting it. ReadItemCode
 * decodes pasted text to bytes, and ItemOfRecord unpacks them without checks. CheckSharedItem then
 * refuses any row, option, craft bonus or state that the tables or the upgrade controls cannot
 * produce. ItemRecord writes the fields in the order ItemOfRecord reads them, so the two must
 * change together.
 */
#include "equipment/ItemCode.h"

#include <algorithm>
#include <array>

#include "gamedb/GameDatabase.h"

namespace velmora {

namespace {

// A craft level counts only when a craft bonus is set, and then it must lie in 1..4.
constexpr std::uint8_t kMaxCraftLevel = 4;

// Whether a state is one the upgrade controls can make.
std::expected<void, ShareCodeError> CheckState(const UpgradeState& s, const GameDatabase& db) {
  if (s.Upgrade > kMaxUpgrade)
    return std::unexpected(
        OutOfRange(Say("ShareCode", "уровень заточки"), s.Upgrade, 0, kMaxUpgrade));
  if (s.SlotCount > kMaxSlots)
    return std::unexpected(OutOfRange(Say("ShareCode", "число слотов"), s.SlotCount, 0, kMaxSlots));
  // Slots are indexed from 1. A slot past SlotCount must be empty, so a SlotCount of 1 with
  // SlotOption[2] = 5 is refused.
  for (int k = 1; k <= kMaxSlots; ++k) {
    if (s.SlotOption[k] != 0 && !db.ForceUpgrades.Has(s.SlotOption[k]))
      return std::unexpected(NoSuchRow(Say("ShareCode", "опция"), s.SlotOption[k]));
    if (s.SlotExtended[k] > 1)
      return std::unexpected(OutOfRange(Say("ShareCode", "расширение слота %1 равно").Arg(k),
                                        s.SlotExtended[k], 0, 1));
    if (k > s.SlotCount && (s.SlotOption[k] != 0 || s.SlotExtended[k] != 0))
      return std::unexpected(
          ShareCodeError{ShareCodeError::Kind::OutOfRange,
                         Say("ShareCode", "Код не подходит: занят слот %1, а слотов у предмета %2.")
                             .Arg(k)
                             .Arg(static_cast<int>(s.SlotCount))});
  }
  // Without a craft bonus, its line and level must both be zero.
  if (s.Craft == 0) {
    if (s.CraftLine != 0 || s.CraftLevel != 0)
      return std::unexpected(ShareCodeError{
          ShareCodeError::Kind::OutOfRange,
          Say("ShareCode",
              "Код не подходит: у предмета без бонуса крафта есть его строка или уровень.")});
    return {};
  }
  if (!db.CraftUpgrades.Has(s.Craft))
    return std::unexpected(NoSuchRow(Say("ShareCode", "бонус крафта"), s.Craft));
  const unsigned lines = std::min<unsigned>(db.CraftUpgrades[s.Craft].Lines, 4);
  if (s.CraftLine < 1 || s.CraftLine > lines)
    return std::unexpected(OutOfRange(Say("ShareCode", "строка крафта"), s.CraftLine, 1, lines));
  if (s.CraftLevel < 1 || s.CraftLevel > kMaxCraftLevel)
    return std::unexpected(
        OutOfRange(Say("ShareCode", "уровень крафта"), s.CraftLevel, 1, kMaxCraftLevel));
  // An upgrade below the level BaselineLevel gives for this state is one the controls could not
  // have made.
  if (s.Upgrade < BaselineLevel(s))
    return std::unexpected(
        OutOfRange(Say("ShareCode", "уровень заточки"), s.Upgrade, BaselineLevel(s), kMaxUpgrade));
  return {};
}

}  // namespace

SharedItem ItemOfRecord(std::span<const std::uint8_t, kItemRecordSize> b) {
  SharedItem item;
  // The row is stored low byte first, so bytes 0x2A, 0x01 give 0x012A = 298.
  item.Item = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
  UpgradeState& s = item.State;
  s.Upgrade = b[2];
  s.SlotCount = b[3];
  // The record has room for exactly three slots: options in bytes 4..6 and extended flags in bytes
  // 7..9.
  for (int k = 1; k <= 3; ++k) {
    s.SlotOption[k] = b[3 + k];
    s.SlotExtended[k] = b[6 + k];
  }
  s.Craft = b[10];
  s.CraftLine = b[11];
  s.CraftLevel = b[12];
  return item;
}

// Same byte order as ItemOfRecord, so a record written here reads back to an equal SharedItem.
std::array<std::uint8_t, kItemRecordSize> ItemRecord(const SharedItem& item) {
  const UpgradeState& s = item.State;
  return {static_cast<std::uint8_t>(item.Item & 0xFF),
          static_cast<std::uint8_t>(item.Item >> 8),
          s.Upgrade,
          s.SlotCount,
          s.SlotOption[1],
          s.SlotOption[2],
          s.SlotOption[3],
          s.SlotExtended[1],
          s.SlotExtended[2],
          s.SlotExtended[3],
          s.Craft,
          s.CraftLine,
          s.CraftLevel};
}

std::string ItemCode(const SharedItem& item) {
  return EncodeShareCode(ShareKind::Item, ItemRecord(item));
}

std::expected<void, ShareCodeError> CheckSharedItem(const SharedItem& item,
                                                    const GameDatabase& db) {
  if (!db.Equipment.Has(item.Item))
    return std::unexpected(NoSuchRow(Say("ShareCode", "предмет"), item.Item));
  return CheckState(item.State, db);
}

std::expected<SharedItem, ShareCodeError> ReadItemCode(std::string_view text,
                                                       const GameDatabase& db) {
  // The decoder is asked for exactly kItemRecordSize bytes, which the first<kItemRecordSize> below
  // relies on.
  const auto bytes = ReadPastedCode<std::vector<std::uint8_t>>(
      text, ShareKind::Item, [](std::string_view code) {
        return DecodeShareCode(code, ShareKind::Item, kItemRecordSize);
      });
  if (!bytes) return std::unexpected(bytes.error());
  const SharedItem item =
      ItemOfRecord(std::span<const std::uint8_t>(*bytes).first<kItemRecordSize>());
  // The bytes are unpacked first and only then checked, so a well-formed code naming unknown rows
  // is still refused.
  if (const auto checked = CheckSharedItem(item, db); !checked)
    return std::unexpected(checked.error());
  return item;
}

std::vector<std::string> CardTextLines(const DrawList& ops) {
  struct Piece {
    int X, Y;
    const std::string* Text;
  };
  std::vector<Piece> pieces;
  for (const DrawOp& op : ops) {
    if (const auto* text = std::get_if<DrawText>(&op))
      pieces.push_back({text->X, text->Y, &text->Text});
  }
  // Pieces are sorted by Y, then X. Pieces at the same point keep their draw order because the
  // sort is stable.
  std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
    return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
  });
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // A new line starts whenever Y changes, so pieces even one pixel apart vertically become
    // separate lines.
    if (i == 0 || pieces[i].Y != pieces[i - 1].Y) lines.emplace_back();
    lines.back() += *pieces[i].Text;
  }
  // The gaps between pieces of a line are drawn as trailing blanks.
  for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
  return lines;
}

}  // namespace velmora
