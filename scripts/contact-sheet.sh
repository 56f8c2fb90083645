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
tree=$(cd "$1" && pwd)
size=${2:-800x600}
out="$tree/screenshots"
rm -rf "$out"
mkdir -p "$out"

# The game's own folders for settings and pictures live in a scratch folder, never the home.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export XDG_PICTURES_DIR="$scratch/pictures" ALSOFT_DRIVERS=null

for puzzle in $(bash scripts/example-puzzles.sh); do
  name=$(basename "$puzzle" .puzzle)
  xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
    cd "$1"
    TARN_PUZZLE="$2" src/app/tarnvee 2>/dev/null &
    game=$!
    sleep 4
    window=$(xdotool search --sync --limit 1 --name "Tarn Vee")
    xdotool key --window "$window" F12
    sleep 1
    kill "$game"
    wait "$game" 2>/dev/null || true
  ' sheet "$tree" "$puzzle"
  picture=$(ls -t "$XDG_PICTURES_DIR/Tarn Vee/"*.png | head -n 1)
  mv "$picture" "$out/$name.png"
  echo "$out/$name.png"
done

montage -font DejaVu-Sans -label '%t' "$out"/*.png -geometry 400x300+4+4 -tile 4x "$out/contact-sheet.png"
echo "$out/contact-sheet.png"
