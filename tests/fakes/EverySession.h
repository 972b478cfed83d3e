#pragma once

#include <cstddef>

#include "character/CharacterSession.h"
#include "equipment/EquipmentSession.h"
#include "loadout/LoadoutSession.h"
#include "monsters/MonsterSession.h"
#include "quests/QuestSession.h"
#include "session/SessionStore.h"
#include "session/WindowSession.h"

namespace velmora::testing {

// Every value the program remembers, the window's and each page's, read from one store and
// written into one as the main window does it.
struct EverySession {
  WindowSession Window;
  CharacterSession Character;
  EquipmentSession Equipment;
  MonsterSession Monsters;
  QuestSession Quests;
  LoadoutSession Loadout;
  friend bool operator==(const EverySession&, const EverySession&) = default;

  static EverySession Read(const SessionStore& store, const GameDatabase& db, int pages,
                           std::size_t savedCharacters) {
    return {WindowSession::Read(store, pages), CharacterSession::Read(store, savedCharacters),
            EquipmentSession::Read(store, db), MonsterSession::Read(store, db),
            QuestSession::Read(store, db),     LoadoutSession::Read(store, db)};
  }

  SessionStore Store(int pages) const {
    SessionStore store;
    Window.Write(store, pages);
    Character.Write(store);
    Equipment.Write(store);
    Monsters.Write(store);
    Quests.Write(store);
    Loadout.Write(store);
    return store;
  }
};

}  // namespace velmora::testing
