#!/usr/bin/env bash
# Installs every Debian package that building, testing and playing Tarn Vee needs, or only the
# packages named on its command line (as the measuring scripts ask for their own tools).
# Works as root or through sudo; does nothing when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libglew-dev libgl-dev libgl1-mesa-dev libgl1-mesa-dri libglu1-mesa-dev
  libopenal-dev libopenal1 libogg-dev libvorbis-dev
  libfreetype-dev fonts-dejavu-core libsquish-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libpng-dev
  xvfb xauth x11-utils xdotool imagemagick libx11-dev libxfixes-dev
  desktop-file-utils appstream file dpkg-dev
)
if [ $# -gt 0 ]; then
  packages=("$@")
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install-deps: need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
