#!/usr/bin/env bash
# Installs what is missing, builds, writes the sample game data and starts Velmora.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target velmora velmora_sampledata
data=build/data
mkdir -p "$data"
# The generator writes only game data; a saved VM-Chars.dat in the folder is left alone.
build/velmora_sampledata "$data"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "velmora: no display found (DISPLAY is not set); start it from a desktop session." >&2
  exit 1
fi
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/runtime-$(id -u)"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi
cd "$data"
exec ../velmora
