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
