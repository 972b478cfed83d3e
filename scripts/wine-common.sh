# What the Windows scripts share; sourced, not run.

# A wine prefix of its own in the folder; no display, no wine debug output, and no offer to
# install .NET or a web engine that the tests never use.
use_wine_prefix() {
  export WINEPREFIX="$1/wine"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  unset DISPLAY WAYLAND_DISPLAY
  mkdir -p "$WINEPREFIX"
}

# Each test of the ctest log that cannot apply on Windows, with its one-line reason.
list_skipped_tests() {
  awk '/^\[ RUN      \]/ { test = $4 } /: Skipped$/ { getline reason; print "Skipped " test ": " reason }' \
    "$1"
}

# wine64 as installed: on the PATH, else where Debian's wine64 package put it (it stays off the
# PATH without the wine package), else at that package's usual place.
wine64_program() {
  local candidate
  for candidate in "$(command -v wine64 || true)" \
      $(dpkg -L wine64 2>/dev/null | grep '/wine64$' || true) /usr/lib/wine/wine64; do
    if [ -n "$candidate" ] && [ -f "$candidate" ] && [ -x "$candidate" ]; then
      readlink -f "$candidate"
      return 0
    fi
  done
  echo "wine64 not found: not on the PATH, not among the wine64 package's files, not at" \
    "/usr/lib/wine/wine64; install it (Debian: apt-get install wine64)." >&2
  return 1
}

# wine, wineboot, winepath and wineserver as commands in $1/bin, first on the PATH, all of the
# wine64 found: wine64 alone brings none of them onto the PATH.
use_wine_commands() {
  local wine64 server candidate bin=$1/bin
  wine64=$(wine64_program) || return 1
  server=
  for candidate in "$(dirname "$wine64")/wineserver64" "$(dirname "$wine64")/wineserver" \
      "$(command -v wineserver || true)"; do
    if [ -n "$candidate" ] && [ -f "$candidate" ] && [ -x "$candidate" ]; then
      server=$candidate
      break
    fi
  done
  if [ -z "$server" ]; then
    echo "wineserver not found beside $wine64 nor on the PATH." >&2
    return 1
  fi
  mkdir -p "$bin"
  printf '#!/bin/sh\nexec %q "$@"\n' "$wine64" >"$bin/wine"
  printf '#!/bin/sh\nexec %q wineboot "$@"\n' "$wine64" >"$bin/wineboot"
  printf '#!/bin/sh\nexec %q winepath "$@"\n' "$wine64" >"$bin/winepath"
  printf '#!/bin/sh\nexec %q "$@"\n' "$server" >"$bin/wineserver"
  chmod +x "$bin/wine" "$bin/wineboot" "$bin/winepath" "$bin/wineserver"
  export PATH="$bin:$PATH"
}
