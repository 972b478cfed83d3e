# What the Windows tests of the whole program share: a wine prefix and a display of their own,
# and the program's windows watched from outside. Sourced, not run; `work` is the test's folder.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine-common.sh"

# The wine prefix in the test's folder and an Xvfb display (its number chosen by Xvfb itself),
# both ended when the test ends; the locale says UTF-8, from which wine takes the letters of the
# Linux file names. SCREEN is the display's size (1280x1024 unless given). The wine commands are
# those of the wine64 installed.
start_desktop() {
  export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  export LANG=C.UTF-8 LC_ALL=C.UTF-8
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp 3>"$work/display" \
    >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null || true; wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
  use_wine_commands "$work"
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(head -n1 "$work/display")
  wineboot --init >/dev/null 2>&1
}

# Waits until a window whose title starts with the text is on the screen, at most two
# minutes: the program then waits in its event loop and answers at once. With a width, only a
# window at least that wide counts (the main window, not a box of the same title).
wait_window() {
  local wide=${2:-0}
  for _ in $(seq 1200); do
    for id in $(xwininfo -root -tree 2>/dev/null | awk -v t="\"$1" 'index($0, t) { print $1 }'); do
      xwininfo -id "$id" 2>/dev/null |
        awk -v w="$wide" '/Map State: IsViewable/ { v = 1 } /^ *Width:/ { x = $2 }
                          END { exit !(v && x >= w) }' && return 0
    done
    sleep 0.1
  done
  echo "no window \"$1\"${2:+ $2 pixels wide} on the screen" >&2
  return 1
}

# Waits until the process has ended, at most a minute.
wait_gone() {
  for _ in $(seq 600); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  echo "velmora.exe still runs after the session ended" >&2
  return 1
}

# Ends the Windows session once the process's main window (at least WIDTH wide) is on the
# screen (wineboot --end-session sends WM_QUERYENDSESSION and WM_ENDSESSION), and waits for the
# process to end. A program too busy to answer would be ended by Windows without a word, which
# is not what is tested.
end_session_when_shown() {
  local status=0
  wait_window "Velmora v" "${2:-0}" || status=1
  timeout 90 wineboot --end-session >/dev/null 2>&1 || true
  wait_gone "$1" || status=1
  return "$status"
}
