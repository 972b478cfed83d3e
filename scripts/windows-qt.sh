#!/usr/bin/env bash
# Builds the static Qt for the Windows cross build once, from Debian's own qt6-base source (the
# same Qt version as the Linux build), and prints its prefix. The result is cached outside the
# checkout under a name made of the Qt version and a hash of the configure line, so a second run
# reuses it; a half-finished build is never taken for a finished one (the prefix appears only
# after the install succeeded). Nothing is installed into the system's Qt, and the machine's own
# apt sources are left untouched.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=${VELMORA_JOBS:-$(nproc)}
cache=${VELMORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmora}
bash scripts/setup.sh g++-mingw-w64-x86-64-posix ninja-build qt6-base-dev-tools xz-utils >&2

debianVersion=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${debianVersion%%+*}
upstream=${upstream#*:}
# Direct2D stays: Qt 6.4 builds the DirectWrite font database, which its Windows platform
# plugin needs, only with it.
configureLine=(-release -static -static-runtime -xplatform win32-g++ -opensource -confirm-license
  -nomake tests -nomake examples -no-opengl -no-dbus -no-icu
  -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-tabletevent
  -no-feature-concurrent -no-feature-xml -no-feature-vulkan
  -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype)
hash=$(printf '%s\n' "$debianVersion" "${configureLine[@]}" "$(cat cmake/mingw-w64.cmake)" |
  sha256sum | cut -c1-12)
prefix=$cache/qt-$upstream-mingw-$hash
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
exec 9>"$cache/qt-$hash.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
start=$(date +%s)

# The source package through a private apt configuration: a deb-src entry for every deb entry
# of the machine's own sources, so the installed version is found in whichever suite it came
# from (the release, its updates or its security suite).
src=$cache/src-$upstream
if [ ! -f "$src/.unpacked" ]; then
  apt=$cache/apt
  rm -rf "$apt" "$src"
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/download" \
    "$apt/sources.list.d" "$src"
  eval "$(apt-config shell sourceList Dir::Etc::SourceList/f sourceParts Dir::Etc::SourceParts/d)"
  # Apt reads only *.list and *.sources from the parts folder; anything else there is disabled.
  shopt -s nullglob
  oneLine=("$sourceParts"*.list)
  deb822=("$sourceParts"*.sources)
  shopt -u nullglob
  if [ -f "$sourceList" ]; then oneLine=("$sourceList" "${oneLine[@]}"); fi
  # One-line format: "deb [options] URI suite components" becomes the same line with deb-src.
  awk '$1 == "deb" { sub(/deb/, "deb-src"); print }' "${oneLine[@]}" /dev/null >"$apt/sources.list"
  # deb822 format: every stanza whose Types name deb, whole (URIs, Suites, Components, Signed-By,
  # Enabled), with Types deb-src; comment lines dropped, continuation lines kept.
  for file in "${deb822[@]}"; do
    awk '
      function flush() { if (isDeb) printf "%s\n", stanza; stanza = ""; isDeb = 0 }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      tolower($0) ~ /^types:/ {
        n = split(substr($0, 7), types, /[ \t]+/)
        for (i = 1; i <= n; i++) if (types[i] == "deb") isDeb = 1
        stanza = stanza "Types: deb-src\n"; next
      }
      { stanza = stanza $0 "\n" }
      END { flush() }
    ' "$file" >"$apt/sources.list.d/$(basename "$file")"
  done
  if ! grep -qs '^deb-src\|^Types: deb-src' "$apt/sources.list" \
      "$apt"/sources.list.d/*.sources; then
    echo "No deb entry in the apt sources ($sourceList, ${sourceParts}*.list, *.sources);" \
      "qt6-base's source cannot be fetched." >&2
    exit 1
  fi
  aptOptions=(-o Dir::Etc::SourceList="$apt/sources.list"
    -o Dir::Etc::SourceParts="$apt/sources.list.d" -o Dir::State::Lists="$apt/lists"
    -o Dir::Cache="$apt/cache" -o APT::Sandbox::User=root)
  # A repository without sources (many outside Debian's have none) fails its part of the
  # update; qt6-base is looked for in the others.
  apt-get "${aptOptions[@]}" update -qq >&2 ||
    echo "Not every source index could be fetched; qt6-base is looked for in the rest." >&2
  (cd "$apt/download" && apt-get "${aptOptions[@]}" source --download-only "qt6-base=$debianVersion" >&2)
  tar -xf "$apt"/download/qt6-base_*.orig.tar.* -C "$src" --strip-components=1
  touch "$src/.unpacked"
  rm -rf "$apt"
fi

build=$cache/build-qt-$hash
staging=$prefix.partial
rm -rf "$build" "$staging"
mkdir -p "$build"
hostCmake=$(dirname "$(dirname "$(dpkg -L qt6-base-dev | grep -m1 'Qt6HostInfo/Qt6HostInfoConfig.cmake$')")")
(
  cd "$build"
  "$src/configure" -prefix "$prefix" "${configureLine[@]}" -qt-host-path /usr \
    -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR="$hostCmake" >&2
  cmake --build . --parallel "$jobs" >&2
  DESTDIR="$staging" cmake --install . >&2
)
# Installed under a staging root first, and moved into place only once everything is there.
rm -rf "$prefix"
mv "$staging$prefix" "$prefix"
rm -rf "$staging"
touch "$prefix/.complete"
rm -rf "$build"
echo "Qt for Windows built in $(($(date +%s) - start)) s." >&2
echo "$prefix"
