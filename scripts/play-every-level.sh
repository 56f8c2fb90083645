#!/usr/bin/env bash
# Plays every level of the level list and of the expansion packs through the game's window in a
# virtual X display, as a player would: the game opens the level (TARN_PUZZLE), the solver's
# clicks are sent as mouse clicks on the tiles, and the level must end won, its result saved.
# F12 takes a picture of each level as its last move lands and of its result board, for looking
# at; a table says which levels were won.
#
#   bash scripts/play-every-level.sh BUILD_TREE
#
# With TARN_TOUR_SIZE=WxH (1920x1080, say) the game's window is that size and the pictures go to
# BUILD_TREE/every-level-WxH/.
#
# The pictures go to BUILD_TREE/every-level/. The script ends with 1 when a level was not won.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 1 ]; then
  echo "usage: bash scripts/play-every-level.sh BUILD_TREE" >&2
  exit 2
fi
# shellcheck source=scripts/common.sh
source scripts/common.sh
size=$(window_size)
if [ -z "${TARN_PLAY_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 $(display_screen "$size")" env TARN_PLAY_DISPLAY=1 bash "$0" "$@"
fi

tree=$(cd "$1" && pwd)
out="$tree/every-level${TARN_TOUR_SIZE:+-$TARN_TOUR_SIZE}"
rm -rf "$out"
mkdir -p "$out"
make_scratch
log="$scratch/game.log"
check=play-every-level

# Plays one level from fresh user folders; true when its win was saved.
play_level() {
  local level=$1 name
  name=$(basename "$level" .puzzle)
  use_user_folders "$scratch/$name"
  export TARN_PUZZLE=$level
  mkdir -p "$pictures"
  write_settings "$size"
  local clicks tiles
  clicks=$(solution_clicks "$tree" "$level") || return 1
  # shellcheck disable=SC2086
  tiles=$(tile_points "$tree" "$size" "$level" $clicks)
  start_game
  wait_for_log "^Loading puzzle $level"
  # The iris opens and the display swings in before the first click.
  sleep 4
  while read -r tileX tileY; do
    click "$tileX" "$tileY"
    sleep 1.5
  done <<<"$tiles"
  shot "$name-played" >/dev/null
  local won=1
  for _ in $(seq 300); do
    [ -f "$progress" ] && won=0 && break
    sleep 0.2
  done
  if [ "$won" -eq 0 ]; then
    sleep 3
    shot "$name-result" >/dev/null
  fi
  stop_game
  return "$won"
}

levels=$(listed_levels "$tree")
lost=0
printf '%-40s %s\n' level result
for level in $levels; do
  if play_level "$level"; then
    printf '%-40s %s\n' "$level" won
  else
    printf '%-40s %s\n' "$level" "NOT WON"
    lost=1
  fi
done
echo "pictures: $out"
exit "$lost"
