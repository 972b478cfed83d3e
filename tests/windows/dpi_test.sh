#!/usr/bin/env bash
# tests/windows/dpi_test.sh VELMORA_EXE
# velmora.exe under wine with the Windows platform plugin, the display at 150 % (144 dots per
# inch): the program says it is aware of each monitor's scale (its manifest; Qt asks for the
# same), so Windows leaves its windows to it and Qt lays them out at 1.5 times their size with
# the text and the drawing surfaces at the screen's pixels, rather than a 100 % window
# stretched. The sample data beside the program is used. (Wine scales no window for a program
# that is not aware, so the awareness itself is read from the manifest in the program.)
set -euo pipefail
exe=$(readlink -f "$1")
work=$(mktemp -d /tmp/velmora-dpi-XXXXXX)
source "$(dirname "$0")/desktop.sh"
start_desktop 1920x1200
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Fonts' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
wine reg add 'HKEY_CURRENT_CONFIG\Software\Fonts' /v LogPixels /t REG_DWORD /d 144 /f \
  >/dev/null 2>&1
wineserver -k 2>/dev/null || true

data=$work/data
mkdir -p "$data"
(cd "$(dirname "$exe")" && find . -mindepth 1 -maxdepth 1 ! -name "$(basename "$exe")" \
  -exec cp -r {} "$data/" \;)
fail=0
if ! grep -a -q '<dpiAwareness[^>]*>PerMonitorV2</dpiAwareness>' "$exe"; then
  echo "velmora.exe has no manifest that makes it aware of each monitor's scale" >&2
  fail=1
fi
(cd "$data" && wine "$exe" 2>"$work/err.txt" || true) &
# The main window is 1001 pixels wide inside its frame at 100 %.
end_session_when_shown $! 1500 || fail=1
if [ "$fail" = 0 ]; then
  echo "150 %: the main window laid out at 1.5 times its size"
else
  xwininfo -root -tree 2>/dev/null | grep '"Velmora' >&2 || true
fi
exit "$fail"
