#!/usr/bin/env bash
# Shows every steam level of a build tree as a player sees it, with the colour shapes off and
# on, and as eyes without red (protanopia) or green (deuteranopia) cones see it, so that one can
# check that every pair of steam colours is told apart by the marks where the colours run
# together. Each level is started on its own, photographed as it opens and again once the
# solver's clicks have solved it (when its gauges show the steam they get), and each picture is
# passed through the two colour matrices (Machado, Oliveira and Fernandes, 2009, full severity).
#
#   bash scripts/steam-colour-check.sh BUILD_TREE [data/puzzles/LEVEL.puzzle ...]
#
# Without levels named, every listed level with a gauge is shown.
# TARN_TOUR_SIZE=WxH (640x480 unless given) sets the window's size and TARN_TOUR_LANGUAGE a
# language of data/loc. The pictures go to BUILD_TREE/steam-colours-WxH/, a sheet of each level
# to LEVEL-sheet.png there: a row for each moment, a column for each of shapes off, shapes on,
# protanopia and deuteranopia (the last two with the shapes on).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ]; then
  echo "usage: bash scripts/steam-colour-check.sh BUILD_TREE [LEVEL...]" >&2
  exit 2
fi
# shellcheck source=scripts/common.sh
source scripts/common.sh
size=$(window_size)
if [ -z "${TARN_TOUR_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 $(display_screen "$size")" env TARN_TOUR_DISPLAY=1 bash "$0" "$@"
fi

tree=$(cd "$1" && pwd)
shift
out="$tree/steam-colours-$size${TARN_TOUR_LANGUAGE:+-$TARN_TOUR_LANGUAGE}"
rm -rf "$out"
mkdir -p "$out"
make_scratch
log="$scratch/game.log"
check=steam-colour-check

protanopia="0.152286 1.052583 -0.204868 0.114503 0.786281 0.099216 -0.003882 -0.048116 1.051998"
deuteranopia="0.367322 0.860646 -0.227968 0.280085 0.672501 0.047413 -0.011820 0.042940 0.968881"

# Plays the level from fresh user folders with the shapes switched as asked, taking a picture
# as it opens and one when the solver's clicks have solved it.
photograph_level() {
  local level=$1 shapes=$2 name clicks tiles
  name=$(basename "$level" .puzzle)
  use_user_folders "$scratch/$name-$shapes"
  mkdir -p "$pictures"
  write_settings "$size" "Language ${TARN_TOUR_LANGUAGE:-english}" "ColourShapes $shapes"
  export TARN_PUZZLE=$level
  clicks=$(solution_clicks "$tree" "$level") || fail "no solution for $level"
  # shellcheck disable=SC2086
  tiles=$(tile_points "$tree" "$size" "$level" $clicks)
  start_game
  wait_for_log "^Loading puzzle $level"
  sleep 4
  take_screenshot "$out/$name-opening-$shapes.png"
  while read -r tileX tileY; do
    click "$tileX" "$tileY"
    sleep 1.5
  done <<<"$tiles"
  take_screenshot "$out/$name-solved-$shapes.png"
  stop_game
}

levels=("$@")
[ ${#levels[@]} -gt 0 ] || mapfile -t levels < <(listed_levels "$tree")
for level in "${levels[@]}"; do
  grep -q "GADGET gauge" "$tree/$level" || continue
  name=$(basename "$level" .puzzle)
  photograph_level "$level" false
  photograph_level "$level" true
  rows=()
  for moment in opening solved; do
    picture="$out/$name-$moment"
    convert "$picture-true.png" -color-matrix "$protanopia" "$picture-protanopia.png"
    convert "$picture-true.png" -color-matrix "$deuteranopia" "$picture-deuteranopia.png"
    rows+=("$picture-false.png" "$picture-true.png" "$picture-protanopia.png"
      "$picture-deuteranopia.png")
  done
  montage "${rows[@]}" -tile 4x -geometry +4+4 -background '#202020' "$out/$name-sheet.png"
  echo "$out/$name-sheet.png"
done
