/*
 * Decodes the binary quest file into the quest table. Each fixed-size record is cut into fields at
 * fixed offsets, and the loader fills rows 1..N, never writing slot 0.
 */
#include "quests/QuestsFile.h"

#include <algorithm>

#include "platform/FileRead.h"

namespace velmora {

namespace {

constexpr std::size_t kNameOffset = 0, kNameSize = 51;
constexpr std::size_t kLevelOffset = 51;
constexpr std::size_t kMapOffset = 52, kXOffset = 57, kYOffset = 62;
constexpr std::size_t kPointTextOffset = 67, kPointTextSize = 31;
// The fields tile the whole record: five point texts from 67 take 5 × 31 = 155 bytes and end at
// 222, where the path starts, and 222 + 31 = 253.
constexpr std::size_t kPathOffset = 222, kPathSize = 31;

}  // namespace

QuestType DecodeQuest(std::span<const std::uint8_t, kQuestRecordSize> bytes) {
  QuestType quest;
  quest.Name = ReadShortText(bytes.subspan(kNameOffset, kNameSize));
  quest.Level = bytes[kLevelOffset];
  for (std::size_t k = 1; k <= 5; ++k) {
    // Point k is stored at index k, so this loop never writes index 0 of the point arrays.
    quest.PointMap[k] = bytes[kMapOffset + k - 1];
    quest.PointX[k] = bytes[kXOffset + k - 1];
    quest.PointY[k] = bytes[kYOffset + k - 1];
    quest.PointText[k] =
        ReadShortText(bytes.subspan(kPointTextOffset + kPointTextSize * (k - 1), kPointTextSize));
  }
  quest.Path = ReadShortText(bytes.subspan(kPathOffset, kPathSize));
  return quest;
}

std::expected<void, QuestsFileError> LoadQuestsFile(const std::filesystem::path& folder,
                                                    Table<QuestType>& quests) {
  // The table is cleared first, so a missing or unreadable file leaves an empty table rather than
  // the previous one.
  quests.Release();
  const std::filesystem::path file = folder / "VM-quests.dat";
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return {};

  // Only what can be used is read: at most 255 records.
  const auto data = ReadDataFilePrefix(file, kMaxQuests * kQuestRecordSize);
  if (!data) return std::unexpected(QuestsFileError{data.error().message()});

  // For example, 600 bytes give 2 records and 3 slots, and the 94 bytes left over are ignored.
  const std::size_t count = std::min(data->size() / kQuestRecordSize, kMaxQuests);
  quests.SetSlots(count + 1);
  for (std::size_t i = 1; i <= count; ++i) {
    const std::uint8_t* record = data->data() + (i - 1) * kQuestRecordSize;
    quests.Row(i) =
        DecodeQuest(std::span<const std::uint8_t, kQuestRecordSize>(record, kQuestRecordSize));
  }
  return {};
}

}  // namespace velmora
