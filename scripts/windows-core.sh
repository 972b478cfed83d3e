#!/usr/bin/env bash
# Cross-builds the Qt-free core, the sample data generator and the core tests for 64-bit Windows
# (MinGW-w64, GCC 12, posix threads) in build-windows and runs the tests under wine, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
source scripts/wine-common.sh
build=${VELMORA_WINDOWS_BUILD:-$root/build-windows}
jobs=${VELMORA_JOBS:-$(nproc)}
bash scripts/setup.sh g++-mingw-w64-x86-64-posix wine64 googletest
wine64=$(wine64_program)
start=$(date +%s)
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DVELMORA_CORE_ONLY=ON -DVELMORA_BUILD_BENCH=OFF \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$wine64" >/dev/null
cmake --build "$build" -j"$jobs"
built=$(date +%s)

use_wine_prefix "$build"
cd "$build"
status=0
ctest --output-on-failure -j"$jobs" --timeout 900 || status=$?
list_skipped_tests Testing/Temporary/LastTest.log
end=$(date +%s)
echo "Windows core: build $((built - start)) s, tests under wine $((end - built)) s," \
  "in all $((end - start)) s."
exit "$status"
