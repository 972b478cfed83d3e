#!/usr/bin/env bash
# Checks the layer rules of the source tree and says, for each file that breaks one, which rule
# and why. Run by the tests (ctest -R layer_rules); the rules are written in
# cmake/Sources.cmake and CONTRIBUTING.md. Usage: check-layers.sh [SOURCE_ROOT]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

sources=cmake/Sources.cmake
coreDirs=(gamedb draw platform session)
pageDirs=(character equipment loadout monsters quests info)
allDirs=("${coreDirs[@]}" "${pageDirs[@]}" ui pages app)
failures=0

fail() {
  echo "layer rule broken: $1" >&2
  echo "  why: $2" >&2
  failures=$((failures + 1))
}

# The words of one set(NAME ...) list in the sources file, comments left out.
listed() {
  awk -v name="$1" '
    $0 ~ "^set\\(" name "$" { inside = 1; next }
    inside && /^\)/ { inside = 0 }
    inside { sub(/#.*/, ""); for (i = 1; i <= NF; ++i) print $i }' "$sources"
}

mapfile -t core < <(listed VELMORA_CORE_SOURCES)
mapfile -t qt < <(listed VELMORA_QT_SOURCES)
declare -A inCore=() inQt=() qtStem=()
for f in "${core[@]}"; do inCore[$f]=1; done
for f in "${qt[@]}"; do
  inQt[$f]=1
  qtStem[${f%.cpp}]=1
done

# Every source file is in exactly one list: a file in none would silently not be built, or be
# built into the core where a Qt include then fails with "No such file or directory".
for f in "${core[@]}" "${qt[@]}"; do
  [ -f "$f" ] || fail "$f is listed in $sources but does not exist" \
    "the lists in $sources name the files each library is built from."
done
for f in $(find "${allDirs[@]}" -name '*.cpp' | sort); do
  [ "$f" = app/main.cpp ] && continue
  if [ -n "${inCore[$f]:-}" ] && [ -n "${inQt[$f]:-}" ]; then
    fail "$f is listed both as core and as Qt in $sources" "a file belongs to one library."
  elif [ -z "${inCore[$f]:-}" ] && [ -z "${inQt[$f]:-}" ]; then
    fail "$f is in no list of $sources" \
      "add it to VELMORA_CORE_SOURCES if it is Qt-free, or to VELMORA_QT_SOURCES if it is a page or widget."
  fi
done

# The Qt-free core: its .cpp files, and every header of a core or page folder that is not the
# header of a Qt source.
coreFiles=("${core[@]}")
for f in $(find "${coreDirs[@]}" "${pageDirs[@]}" -name '*.h' | sort); do
  [ -n "${qtStem[${f%.h}]:-}" ] || coreFiles+=("$f")
done
for f in "${coreFiles[@]}"; do
  [ -f "$f" ] || continue
  while IFS= read -r line; do
    fail "$f includes ${line#*include } but is a core file" \
      "the core never includes Qt, so it is tested without a display and cross-built for Windows on its own; move the Qt code into a page or widget listed under VELMORA_QT_SOURCES in $sources."
  done < <(grep -E '^\s*#\s*include\s*[<"](Q[A-Za-z]|ui/|app/)' "$f" || true)
done

# Arrows point down: the kit, the draw lists and the tables never include a page.
for f in $(find ui draw gamedb -name '*.h' -o -name '*.cpp' | sort); do
  while IFS= read -r line; do
    fail "$f includes ${line#*include }" \
      "ui/, draw/ and gamedb/ lie below the pages and must not depend on one; hand what is needed in through an interface in the lower layer."
  done < <(grep -E "^\s*#\s*include\s*\"($(IFS='|'; echo "${pageDirs[*]}"))/" "$f" || true)
done

# The settings store and the system layer serve every page: each page declares its own settings
# and hands the system what it needs, so neither knows a page.
for f in $(find session platform -name '*.h' -o -name '*.cpp' | sort); do
  while IFS= read -r line; do
    fail "$f includes ${line#*include }" \
      "session/ and platform/ lie below the pages: a page declares its settings beside its own code (NumberSetting, TextSetting) and reads them through session/SessionStore; it joins the window without session/ or platform/ knowing it."
  done < <(grep -E "^\s*#\s*include\s*\"($(IFS='|'; echo "${pageDirs[*]}"))/" "$f" || true)
done

# Pages and models never include the shell.
for f in $(find "${coreDirs[@]}" "${pageDirs[@]}" ui pages -name '*.h' -o -name '*.cpp' | sort); do
  while IFS= read -r line; do
    fail "$f includes ${line#*include }" "app/ is the top layer; nothing below it includes it."
  done < <(grep -E '^\s*#\s*include\s*"app/' "$f" || true)
done

# The tables are handed in: only the shell reaches for the program's one database.
for f in $(find "${coreDirs[@]}" "${pageDirs[@]}" ui -name '*.h' -o -name '*.cpp' | sort); do
  case "$f" in gamedb/GameDatabase.h | gamedb/Database.cpp) continue ;; esac
  if grep -qE '(^|[^A-Za-z0-9_])Db\(\)' "$f"; then
    fail "$f calls Db()" \
      "only app/ reaches for the program's database; pages, views and models get the tables (or a const GameDatabase&) through their constructors."
  fi
done

if ((failures)); then
  echo "$failures layer rule(s) broken; the rules are in $sources and CONTRIBUTING.md." >&2
  exit 1
fi
echo "Layer rules hold."
