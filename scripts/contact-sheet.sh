#!/usr/bin/env bash
# Starts the game of a build tree on every puzzle in a virtual X display, presses the game's
# screenshot key (F12) once the puzzle has faded in, and lays the pictures out in one contact
# sheet, so the whole look can be judged at a glance.
#
#   bash scripts/contact-sheet.sh BUILD_TREE [WIDTHxHEIGHT]
#
# The pictures go to BUILD_TREE/screenshots/, the sheet to BUILD_TREE/screenshots/contact-sheet.png.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: bash scripts/contact-sheet.sh BUILD_TREE [WIDTHxHEIGHT]" >&2
  exit 2
fi
size=${2:-800x600}
if [ -z "${TARN_SHEET_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 ${size}x24" env TARN_SHEET_DISPLAY=1 bash "$0" "$@"
fi

# shellcheck source=scripts/common.sh
source scripts/common.sh
tree=$(cd "$1" && pwd)
out="$tree/screenshots"
rm -rf "$out"
mkdir -p "$out"

# The game's own folders for settings and pictures live in a scratch folder, never the home.
make_scratch
use_user_folders "$scratch"
mkdir -p "$pictures"
log="$scratch/game.log"
check=contact-sheet

for puzzle in $(bash scripts/example-puzzles.sh); do
  name=$(basename "$puzzle" .puzzle)
  export TARN_PUZZLE=$puzzle
  start_game
  sleep 4
  take_screenshot "$out/$name.png"
  stop_game
  echo "$out/$name.png"
done

montage -font DejaVu-Sans -label '%t' "$out"/*.png -geometry 400x300+4+4 -tile 4x "$out/contact-sheet.png"
echo "$out/contact-sheet.png"
