#include "gamedb/InitUnit.h"

namespace velmora {

void BuildEquipmentTable() { Db().Equipment.SetSlots(193); }

void BuildItemTable() { Db().Items.SetSlots(1); }

}  // namespace velmora
