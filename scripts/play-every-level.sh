#!/usr/bin/env bash
# Plays every level of the level list and of the expansion packs through the game's window in a
# virtual X display, as a player would: the game opens the level (TARN_PUZZLE), the solver's
# clicks are sent as mouse clicks on the tiles, and the level must end won, its result saved.
# F12 takes a picture of each level as its last move lands and of its result board, for looking
# at; a table says which levels were won.
#
#   bash scripts/play-every-level.sh BUILD_TREE
#
# The pictures go to BUILD_TREE/every-level/. The script ends with 1 when a level was not won.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 1 ]; then
  echo "usage: bash scripts/play-every-level.sh BUILD_TREE" >&2
  exit 2
fi
if [ -z "${TARN_PLAY_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" env TARN_PLAY_DISPLAY=1 bash "$0" "$@"
fi

tree=$(cd "$1" && pwd)
inspect="$tree/tools/tarn-inspect"
solve="$tree/tools/tarn-solve"
out="$tree/every-level"
size=640x480
rm -rf "$out"
mkdir -p "$out"
scratch=$(mktemp -d)
cleanup() {
  stop_game
  rm -rf "$scratch"
}
trap cleanup EXIT
log="$scratch/game.log"
check=play-every-level
# shellcheck source=scripts/game-window.sh
source scripts/game-window.sh

# Plays one level from fresh user folders; true when its win was saved.
play_level() {
  local level=$1 name
  name=$(basename "$level" .puzzle)
  export XDG_CONFIG_HOME="$scratch/$name/config" XDG_DATA_HOME="$scratch/$name/data"
  export XDG_PICTURES_DIR="$scratch/$name/pictures" ALSOFT_DRIVERS=null TARN_PUZZLE=$level
  pictures="$XDG_PICTURES_DIR/Tarn Vee"
  mkdir -p "$pictures"
  local progress="$XDG_DATA_HOME/Ostrel Studios/Tarn Vee/playerInfo.dat"
  local clicks tiles
  clicks=$("$solve" --data "$tree" "$level" | sed -n 's/.*"clicks": \[\([0-9, ]*\)\].*/\1/p' |
    tr -d ,)
  [ -n "$clicks" ] || return 1
  # shellcheck disable=SC2086
  tiles=$("$inspect" --data "$tree" --size "$size" --tile-points "$level" $clicks |
    sed -n 's/.*"x": \([0-9]*\), "y": \([0-9]*\).*/\1 \2/p')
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

levels=$(cd "$tree" && grep -ho 'data/puzzles/[^" ]*\.puzzle' data/loc/english/levelInfo.txt \
  data/expansionPack*.txt)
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
