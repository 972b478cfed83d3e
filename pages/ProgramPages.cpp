#include "pages/ProgramPages.h"

#include "character/CharacterPage.h"
#include "equipment/EquipmentPage.h"
#include "info/InfoPage.h"
#include "loadout/LoadoutPage.h"
#include "monsters/MonsterPage.h"
#include "quests/QuestPage.h"

namespace velmora {

namespace {

// A tab kept for a page still to come: its place, its "?" and nothing in it.
PageEntry Placeholder(int place, const char* name) {
  return {place, name, "?", [](const PageContext&) { return new Page; }};
}

}  // namespace

std::vector<PageEntry> ProgramPages() {
  return {CharacterPage::Entry(),     EquipmentPage::Entry(), Placeholder(30, "pgAccessory"),
          Placeholder(40, "pgItems"), QuestPage::Entry(),     MonsterPage::Entry(),
          InfoPage::Entry(),          LoadoutPage::Entry()};
}

}  // namespace velmora
