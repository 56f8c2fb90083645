#!/usr/bin/env bash
# CPack makes the Debian package of a Release build: its dependencies come from the libraries
# the programs link, it holds the programs, the data, the desktop entry, the icons and the
# metainfo. Run as root, the package is installed with dpkg, its game found where the package
# put it, and the package removed again; a tarnvee package already installed is left alone.
#   bash tests/install/check-package.sh BUILD_TREE
set -euo pipefail
check=check-package
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
installed_here=""
cleanup() {
  if [ -n "$installed_here" ]; then
    dpkg --purge tarnvee >/dev/null || echo "$check: could not remove the package" >&2
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "$check: $*" >&2
  exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" ||
  fail "cpack failed: $(cat "$scratch/cpack.log")"
package=$(find "$scratch" -maxdepth 1 -name 'tarnvee_*.deb')
[ -f "$package" ] || fail "cpack made no tarnvee_*.deb: $(cat "$scratch/cpack.log")"

depends=$(dpkg-deb -f "$package" Depends)
for library in libsdl2 libopenal libvorbisfile libglew libc6; do
  [[ "$depends" == *"$library"* ]] || fail "the package does not depend on $library: $depends"
done
[ "$(dpkg-deb -f "$package" Section)" = games ] || fail "the package is not in the games section"
summary=$(sed -n 's/^Comment=//p' "$(dirname "$0")/../../packaging/com.ostrelstudios.tarnvee.desktop")
[[ "$(dpkg-deb -f "$package" Description)" == "$summary"* ]] ||
  fail "the package's summary is not the desktop entry's comment"

dpkg-deb -c "$package" | awk '{print $6}' | sed 's|^\./|/|' >"$scratch/contents"
for file in /usr/bin/tarnvee /usr/bin/tarn-sim /usr/bin/tarn-solve /usr/bin/tarn-inspect \
  /usr/bin/tarn-make-content /usr/share/tarnvee/data/assetLibrary.txt \
  /usr/share/tarnvee/data/puzzles/first-turn.puzzle /usr/share/tarnvee/data/icons/tarnvee-64.bmp \
  /usr/share/applications/com.ostrelstudios.tarnvee.desktop \
  /usr/share/metainfo/com.ostrelstudios.tarnvee.metainfo.xml /usr/share/man/man6/tarnvee.6 \
  /usr/share/icons/hicolor/48x48/apps/tarnvee.png /usr/share/icons/hicolor/64x64/apps/tarnvee.png \
  /usr/share/icons/hicolor/128x128/apps/tarnvee.png \
  /usr/share/icons/hicolor/256x256/apps/tarnvee.png; do
  grep -qxF "$file" "$scratch/contents" || fail "the package lacks $file"
done
# Everything of the assembled data folder is in the package.
expected=$(cd "$build" && find data -type f | wc -l)
packaged=$(grep -c '^/usr/share/tarnvee/data/.*[^/]$' "$scratch/contents")
[ "$packaged" -eq "$expected" ] || fail "the package holds $packaged data files, the build $expected"
echo "$check: $(basename "$package"), $(du -k "$package" | cut -f1) KiB, holds what it should"

if [ "$(id -u)" -ne 0 ]; then
  echo "$check: not root, so the package is not installed"
  exit 0
fi
if dpkg-query -W -f='${Status}' tarnvee 2>/dev/null | grep -q 'installed'; then
  echo "$check: a tarnvee package is installed already; it is left as it is"
  exit 0
fi
installed_here=yes
dpkg -i "$package" >"$scratch/dpkg.log" 2>&1 || fail "dpkg -i failed: $(cat "$scratch/dpkg.log")"
/usr/bin/tarn-inspect --version | grep -q "^tarn-inspect (Tarn Vee) " ||
  fail "the installed tarn-inspect does not answer --version"
/usr/bin/tarn-solve --data /usr/share/tarnvee data/puzzles/first-turn.puzzle |
  grep -q '"solved": true' || fail "the installed tools cannot solve an installed puzzle"
dpkg --purge tarnvee >"$scratch/dpkg.log" 2>&1 || fail "dpkg --purge failed: $(cat "$scratch/dpkg.log")"
installed_here=""
[ ! -e /usr/bin/tarnvee ] && [ ! -e /usr/share/tarnvee ] || fail "removing left files behind"
echo "$check: installed with dpkg and removed again"
