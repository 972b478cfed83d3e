#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>
#include <string>

#include "gamedb/Cp1251.h"
#include "gamedb/Records.h"

namespace velmora {

inline constexpr std::size_t kQuestRecordSize = 253;
// The quest table counts its rows in 8 bits.
inline constexpr std::size_t kMaxQuests = 255;

struct QuestsFileError {
  std::string message;  // the system's text for the failure
};

// Decodes one 253-byte record; a length byte above its field's capacity is cut to it.
QuestType DecodeQuest(std::span<const std::uint8_t, kQuestRecordSize> bytes);

// Reads "VM-quests.dat" in `folder` into the quest table: N whole records give N + 1
// slots (a shorter rest is ignored, at most 255 records are taken); a missing file
// leaves the table without slots. A file that exists but cannot be read is reported and
// leaves the table without slots.
std::expected<void, QuestsFileError> LoadQuestsFile(const std::filesystem::path& folder,
                                                    Table<QuestType>& quests);

}  // namespace velmora
