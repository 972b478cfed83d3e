#pragma once

#include <cstdint>
#include <string_view>

#include "gamedb/Records.h"

namespace velmora {

// Row of the first monster whose Name equals name exactly (case-sensitive); 0 when none does.
std::uint16_t FindMonsterByName(const Table<MonsterType>& monsters, std::string_view name);

}  // namespace velmora
