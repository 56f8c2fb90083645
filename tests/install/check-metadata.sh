#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo of a staged installation pass the validators
# that desktops and software centres use, and every file they name is installed.
#   bash tests/install/check-metadata.sh BUILD_TREE
set -euo pipefail
check=check-metadata
source "$(dirname "$0")/stage-install.sh"
stage_install "$1"

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is missing (bash scripts/install-deps.sh)"
done
id=com.ostrelstudios.tarnvee
desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$metainfo" || fail "the metainfo does not validate"

# What the desktop entry names: the program it starts and the icon at every size.
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$prefix/bin/$program" ] || fail "the desktop entry starts $program, which is not installed"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png"
  [ -f "$png" ] || fail "no ${size}px icon $png"
  # A PNG's header holds its width and height from byte 16, four bytes each, big-endian.
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$width x $height" = "$size x $size" ] || fail "$png is $width x $height, not $size x $size"
done
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"

# Every tool has its man page, and the game has its own.
for page in man6/tarnvee.6 man1/tarn-tools.1 man1/tarn-sim.1 man1/tarn-solve.1 \
  man1/tarn-inspect.1 man1/tarn-make-content.1; do
  [ -f "$prefix/share/man/$page" ] || fail "no man page $page"
done
echo "$check: the desktop entry, the metainfo, the icons and the man pages are in place"
