#!/usr/bin/env bash
# The installed program as a Linux user meets it: the package's file list, the desktop
# entry, and the launcher making the user's data folder, keeping real files the user put
# there, and the characters file saved into it.
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

desktop-file-validate "$source_dir/packaging/velmora.desktop" || fail "desktop entry"

cmake --install "$build" --prefix "$work/usr" >/dev/null
launcher=$work/usr/bin/velmora
[ -x "$launcher" ] || fail "launcher not installed"

# Runs the launcher with a fresh home until the program's start-up trace says its main window
# is shown (the loading done, as in a user's session), then ends it the way the desktop does;
# the program must save and exit with status 0. The trace comes only from the program itself,
# never from the launcher or this script's own fork.
run_once() {
  local trace=$work/trace.txt
  : >"$trace"
  HOME=$work/home XDG_DATA_HOME= XDG_CONFIG_HOME= QT_QPA_PLATFORM=offscreen \
    VELMORA_TRACE_STARTUP=1 "$launcher" 2>"$trace" &
  local pid=$! shown=0
  for _ in $(seq 600); do
    if grep -q ' main window shown$' "$trace"; then shown=1; break; fi
    sleep 0.05
  done
  if [ "$shown" = 0 ]; then
    kill -9 $pid 2>/dev/null || true
    cat "$trace" >&2
    fail "program did not show its main window"
  fi
  kill -TERM $pid
  local status=0
  wait $pid || status=$?
  [ "$status" = 0 ] || fail "program ended with status $status"
}

data=$work/home/.local/share/velmora
run_once
[ -d "$data/Maps" ] && [ -L "$data/Maps/BloodyIce.bmp" ] || fail "data folder not made"
[ -e "$data/VM-quests.dat" ] || fail "quests file not linked"
[ -e "$data/Images/GS00.bmp" ] || [ -n "$(ls "$data/Images")" ] || fail "pictures not linked"

# The user's own map and a characters file with a broken tail (449 bytes: two records).
rm "$data/Maps/BloodyIce.bmp"
cp "$work/usr/share/velmora/data/Maps/PortLux.bmp" "$data/Maps/BloodyIce.bmp"
printf '\001%.0s' $(seq 449) >"$data/VM-Chars.dat"
cp "$data/Maps/BloodyIce.bmp" "$work/own-map.bmp"
run_once
[ ! -L "$data/Maps/BloodyIce.bmp" ] && cmp -s "$data/Maps/BloodyIce.bmp" "$work/own-map.bmp" ||
  fail "the user's own map was replaced"
[ "$(stat -c %s "$data/VM-Chars.dat")" = 300 ] || fail "characters file not saved in the data folder"

# The Debian package holds the program, the launcher, the desktop entry, the icon and the data.
(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null) || fail "cpack"
deb=$(ls "$work"/package/*.deb)
list=$(dpkg-deb -c "$deb")
for path in ./usr/bin/velmora ./usr/libexec/velmora/velmora \
    ./usr/share/applications/velmora.desktop ./usr/share/icons/hicolor/128x128/apps/velmora.png \
    ./usr/share/velmora/data/Maps/BloodyIce.bmp ./usr/share/velmora/data/VM-quests.dat; do
  grep -q " $path\$" <<<"$list" || fail "package lacks $path"
done
echo "package test passed: $(basename "$deb"), $(stat -c %s "$deb") bytes"
