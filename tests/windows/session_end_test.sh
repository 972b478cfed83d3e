#!/usr/bin/env bash
# tests/windows/session_end_test.sh VELMORA_EXE
# velmora.exe under wine with the Windows platform plugin on a private Xvfb: when Windows
# ends the session (wineboot --end-session sends WM_QUERYENDSESSION and WM_ENDSESSION), the
# roster is saved as at a close; a start-up box left open does not keep the session from
# ending, and a save that fails then is no box either. A characters file of one record and a
# few stray bytes shows the save: it comes back as the one whole record. The sample data beside
# the program, copied to a folder with Cyrillic letters on another drive (D:), is read and
# saved there.
set -euo pipefail
exe=$(readlink -f "$1")
work=$(mktemp -d /tmp/velmora-session-end-XXXXXX)
source "$(dirname "$0")/desktop.sh"
start_desktop

# Starts velmora.exe in the data folder (its error output into the file) and ends the session
# once its window (at least the third argument wide) is on the screen.
run_and_end_session() {
  (cd "$1" && wine "$exe" 2>"$2" || true) &
  end_session_when_shown $! "${3:-0}"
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

# 4. The sample data in "D:\Игры\Велмора данные": the whole program reads it there (the main
# window comes up, with no box and nothing on the error output), and saves there.
mkdir -p "$work/drive-d/Игры/Велмора данные"
ln -s "$work/drive-d" "$WINEPREFIX/dosdevices/d:"
data="$work/drive-d/Игры/Велмора данные"
(cd "$(dirname "$exe")" && find . -mindepth 1 -maxdepth 1 ! -name "$(basename "$exe")" \
  -exec cp -r {} "$data/" \;)
head -c 160 /dev/zero | tr '\0' '\001' >"$data/VM-Chars.dat"
where=$(cd "$data" && wine cmd /c cd 2>/dev/null | tr -d '\r')
if [ "${where:0:3}" != 'D:\' ]; then
  echo "wine does not show the folder on drive D: ($where)" >&2
  fail=1
fi
run_and_end_session "$data" "$work/err4.txt" 900 || fail=1
size=$(stat -c %s "$data/VM-Chars.dat")
[ "$size" = 150 ] || { echo "no roster saved in D:\Игры\Велмора данные: $size bytes" >&2; fail=1; }
if [ -s "$work/err4.txt" ]; then
  echo "errors with the data on drive D:" >&2
  cat "$work/err4.txt" >&2
  fail=1
fi

[ "$fail" = 0 ] && echo "session end: roster saved, no box in the way; data on D: in Cyrillic read and saved"
exit "$fail"
