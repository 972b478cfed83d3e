#!/usr/bin/env bash
# The layer check passes on the tree as it is, and rejects each kind of break planted in a copy,
# naming the file and the rule.
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fresh() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/cmake"
  cp -r "$src"/{gamedb,draw,platform,session,character,equipment,loadout,monsters,quests,info,ui,pages,app} "$work/tree/"
  cp "$src/cmake/Sources.cmake" "$work/tree/cmake/"
}

# expect_break NAME PATTERN: the check fails and its output matches PATTERN.
expect_break() {
  local out
  if out=$(bash "$src/scripts/check-layers.sh" "$work/tree" 2>&1); then
    echo "FAIL $1: the check passed" >&2
    failures=$((failures + 1))
  elif ! grep -qE "$2" <<<"$out"; then
    echo "FAIL $1: the message does not match '$2':" >&2
    echo "$out" >&2
    failures=$((failures + 1))
  else
    echo "ok $1"
  fi
}

fresh
bash "$src/scripts/check-layers.sh" "$work/tree" >/dev/null || { echo "FAIL the real tree" >&2; exit 1; }
echo "ok the real tree"

fresh
printf '#include <QWidget>\n' >>"$work/tree/monsters/MonsterView.cpp"
expect_break "Qt in a core file" "monsters/MonsterView.cpp includes <QWidget> but is a core file.*|why: the core never includes Qt"

fresh
printf '#include <QString>\n' >>"$work/tree/gamedb/Records.h"
expect_break "Qt in a core header" "gamedb/Records.h includes <QString>"

fresh
printf 'int x;\n' >"$work/tree/equipment/LoadoutBox.cpp"
expect_break "a file in no list" "equipment/LoadoutBox.cpp is in no list of cmake/Sources.cmake"

fresh
printf '#include "monsters/MonsterView.h"\n' >>"$work/tree/ui/PaintBox.cpp"
expect_break "a page included from ui/" "ui/PaintBox.cpp includes \"monsters/MonsterView.h\""

fresh
printf '#include "character/Roster.h"\n' >>"$work/tree/draw/CardLine.h"
expect_break "a page included from draw/" "draw/CardLine.h includes \"character/Roster.h\""

fresh
printf '#include "loadout/LoadoutSession.h"\n' >>"$work/tree/session/SessionStore.cpp"
expect_break "a page included from session/" "session/SessionStore.cpp includes \"loadout/LoadoutSession.h\".*|why: session/ and platform/ lie below the pages"

fresh
printf '#include "info/BrowserCommand.h"\n' >>"$work/tree/platform/WebAddress.h"
expect_break "a page included from platform/" "platform/WebAddress.h includes \"info/BrowserCommand.h\""

fresh
printf 'int F() { return Db().Monsters.SlotCount(); }\n' >>"$work/tree/quests/QuestView.cpp"
expect_break "Db() outside app/" "quests/QuestView.cpp calls Db\\(\\)"

fresh
printf '#include "app/MainUnit.h"\n' >>"$work/tree/info/InfoPage.cpp"
expect_break "the shell included from a page" "info/InfoPage.cpp includes \"app/MainUnit.h\""

exit $((failures > 0))
