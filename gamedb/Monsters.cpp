#include "gamedb/InitUnit.h"

namespace velmora {

void BuildMonsterTable() { Db().Monsters.SetSlots(166); }

}  // namespace velmora
