#!/usr/bin/env bash
# tests/windows/session_end_test.sh VELMORA_EXE
# velmora.exe under wine with the Windows platform plugin on a private Xvfb: when Windows
# ends the session (wineboot --end-session sends WM_QUERYENDSESSION and WM_ENDSESSION), the
# roster is saved as at a close; a start-up box left open does not keep the session from
# ending, and a save that fails then is no box either. A characters file of one record and a few stray bytes shows the save: it comes back
# as the one whole record.
set -euo pipefail
exe=$(readlink -f "$1")
work=$(mktemp -d /tmp/velmora-session-end-XXXXXX)
cleanup() {
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  WINEPREFIX=$work/wine wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# A display of its own.
for n in $(seq 90 140); do
  [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
  Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=:$n
  break
done
for _ in $(seq 100); do [ -e /tmp/.X11-unix/X${DISPLAY#:} ] && break; sleep 0.1; done
wineboot --init >/dev/null 2>&1

# Waits until a window whose title starts with the text is on the screen, at most two
# minutes: the program then waits in its event loop and answers the session's end at once. (A
# program too busy to answer is ended by Windows without a word, which is not what is tested.)
wait_window() {
  for _ in $(seq 1200); do
    for id in $(xwininfo -root -tree 2>/dev/null | awk -v t="\"$1" 'index($0, t) { print $1 }'); do
      xwininfo -id "$id" 2>/dev/null | grep -q IsViewable && return 0
    done
    sleep 0.1
  done
  echo "no window \"$1\" on the screen" >&2
  return 1
}
# Waits until velmora.exe has ended, at most a minute.
wait_gone() {
  for _ in $(seq 600); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  echo "velmora.exe still runs after the session ended" >&2
  return 1
}

# Starts velmora.exe in the data folder (its error output into the file), ends the session
# once its window is on the screen, and waits for it to end.
run_and_end_session() {
  (cd "$1" && exec wine "$exe" 2>"$2") &
  local app=$!
  wait_window "Velmora v"
  timeout 90 wineboot --end-session >/dev/null 2>&1 || true
  wait_gone "$app"
}

fail=0
# 1. The main window on the screen: the roster is saved, whole records only.
data=$work/data1
mkdir -p "$data"
head -c 160 /dev/zero | tr '\0' '\001' >"$data/VM-Chars.dat"
run_and_end_session "$data" "$work/err1.txt" || fail=1
size=$(stat -c %s "$data/VM-Chars.dat")
if [ "$size" != 150 ]; then
  echo "the roster was not saved at the end of the session: VM-Chars.dat has $size bytes" >&2
  fail=1
fi

# 2. A box open at start-up (the characters file cannot be read): the session still ends,
# and the file is left as it was.
data=$work/data2
mkdir -p "$data/VM-Chars.dat"
run_and_end_session "$data" "$work/err2.txt" || fail=1
[ -d "$data/VM-Chars.dat" ] || { echo "the unreadable characters file was touched" >&2; fail=1; }

# 3. The save fails at that moment (the folder lock cannot be made: a folder in its place):
# the old file stays, and what a box would say goes to the error output instead.
data=$work/data3
mkdir -p "$data/velmora.lock"
head -c 160 /dev/zero | tr '\0' '\001' >"$data/VM-Chars.dat"
run_and_end_session "$data" "$work/err3.txt" || fail=1
size=$(stat -c %s "$data/VM-Chars.dat")
[ "$size" = 160 ] || { echo "a failed save changed the file: $size bytes" >&2; fail=1; }
if ! grep -q "VM-Chars.dat" "$work/err3.txt"; then
  echo "the failed save was not reported on the error output (a box at the end of the session?)" >&2
  fail=1
fi

[ "$fail" = 0 ] && echo "session end: roster saved, no box in the way"
exit "$fail"
