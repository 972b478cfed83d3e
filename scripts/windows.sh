#!/usr/bin/env bash
# The Windows release, built here: the static Qt for MinGW-w64 (built once and cached by
# scripts/windows-qt.sh), then velmora.exe as one file with the icon and version information,
# all its tests run under wine on the offscreen platform, the portable zip
# velmora-VERSION-windows-x64.zip and the installer velmora-VERSION-windows-x64-setup.exe in
# build-windows-app, and the session end and the installer tried under wine.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
source scripts/wine-common.sh
build=${VELMORA_WINDOWS_APP_BUILD:-$root/build-windows-app}
jobs=${VELMORA_JOBS:-$(nproc)}
bash scripts/setup.sh g++-mingw-w64-x86-64-posix wine64 googletest zip nsis xvfb x11-utils
wine64=$(wine64_program)
start=$(date +%s)
qt=$(bash scripts/windows-qt.sh)
qtBuilt=$(date +%s)

use_wine_prefix "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-qt.cmake" \
  -DVELMORA_QT_PREFIX="$qt" -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_BENCH=OFF \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$wine64" >/dev/null
cmake --build "$build" -j"$jobs"
built=$(date +%s)

status=0
(cd "$build" && ctest --output-on-failure -j"$jobs" --timeout 900) || status=$?
list_skipped_tests "$build/Testing/Temporary/LastTest.log"
tested=$(date +%s)

# The portable zip: the program, the sample data beside it and a short read-me in Russian and
# in English (written by velmora_readme in the build).
version=$(sed -n 's/^project(Velmora VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=velmora-$version-windows-x64
stage=$build/package/$name
rm -rf "$build/package" "$build/$name.zip"
cmake --install "$build" --prefix "$stage" --strip >/dev/null
cp "$build"/package-stage/README.txt "$build"/package-stage/README-en.txt "$stage/"
(cd "$build/package" && zip -qr -9 "$build/$name.zip" "$name")

# The installer: the program, its icon and read-me, and the sample data in a folder of its own,
# each part as the install rules put it.
nsis=$build/package/nsis
cmake --install "$build" --prefix "$nsis" --component program --strip >/dev/null
cmake --install "$build" --prefix "$nsis" --component icon >/dev/null
cmake --install "$build" --prefix "$nsis/data" --component data >/dev/null
cp "$build"/package-stage/README.txt "$build"/package-stage/README-en.txt "$nsis/"
sizeKb=$(du -sk "$stage" | cut -f1)
makensis -V2 -DVERSION="$version" -DSIZE_KB="$sizeKb" -DSTAGE="$nsis" \
  -DOUTFILE="$build/$name-setup.exe" packaging/windows/velmora.nsi
end=$(date +%s)

# The Windows behaviour that only the whole program on a Windows desktop shows: the end of a
# session, the data on another drive in a Cyrillic folder, 150 %, the installer.
bash tests/windows/session_end_test.sh "$stage/velmora.exe" || status=$?
bash tests/windows/dpi_test.sh "$stage/velmora.exe" || status=$?
bash tests/windows/installer_test.sh "$build/$name-setup.exe" || status=$?
checked=$(date +%s)
echo "Windows: Qt $((qtBuilt - start)) s, velmora $((built - qtBuilt)) s," \
  "tests under wine $((tested - built)) s, zip and installer $((end - tested)) s," \
  "session end, DPI and installer tests $((checked - end)) s; velmora.exe" \
  "$(stat -c %s "$stage/velmora.exe") bytes, $name.zip $(stat -c %s "$build/$name.zip") bytes," \
  "$name-setup.exe $(stat -c %s "$build/$name-setup.exe") bytes."
exit "$status"
