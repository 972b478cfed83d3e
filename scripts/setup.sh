#!/usr/bin/env bash
# Installs the build and run dependencies that are missing (Debian, as root), and any
# further packages named on the command line.
set -euo pipefail
packages=(cmake g++ make qt6-base-dev libgl1-mesa-dev libgtest-dev libgmock-dev
          libbenchmark-dev libfontconfig-dev fonts-liberation fonts-wine fonts-dejavu-core dpkg-dev
          desktop-file-utils qt6-translations-l10n qt6-l10n-tools "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages (${missing[*]}); run this script as root or install them." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
