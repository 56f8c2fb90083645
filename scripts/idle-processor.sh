#!/usr/bin/env bash
# Measures the processor time the game takes while the player does nothing, in a virtual X
# display with Mesa's software renderer: over 20 seconds at the title and over 20 seconds in the
# first level, paused, and, where Debian's neverball is installed, over 20 seconds of Neverball
# at its title in a window of the same size, for comparison. Each is printed in cores (processor
# seconds a second, utime and stime from /proc/PID/stat), threads and all.
#
#   bash scripts/idle-processor.sh BUILD_TREE [WxH]
#
# The game's window is WxH, 1024x768 when left out. scripts/memory-figures.sh prints these figures
# beside its own.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: bash scripts/idle-processor.sh BUILD_TREE [WxH]" >&2
  exit 2
fi
# shellcheck source=scripts/common.sh
source scripts/common.sh
size=${2:-1024x768}
if [ -z "${TARN_IDLE_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 $(display_screen "$size")" env TARN_IDLE_DISPLAY=1 bash "$0" "$@"
fi

tree=$(cd "$1" && pwd)
seconds=20
make_scratch
use_user_folders "$scratch"
export LIBGL_ALWAYS_SOFTWARE=1
write_settings "$size"
log="$scratch/game.log"
check=idle-processor

# The processor time the process (a PID) has taken so far, in clock ticks.
processor_ticks() {
  awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# The process's processor use (the game's when no PID is given) over the next $seconds seconds,
# in cores.
cores_over_a_while() {
  local pid=${1:-$game} before after
  before=$(processor_ticks "$pid")
  sleep "$seconds"
  after=$(processor_ticks "$pid")
  awk -v ticks=$((after - before)) -v second="$(getconf CLK_TCK)" -v seconds="$seconds" \
    'BEGIN { printf "%.2f", ticks / second / seconds }'
}

point() {
  widget_point "$tree" "$size" "$@" | grep . || fail "$2 does not show on $1"
}
level=$(listed_levels "$tree" | sed -n 1p)
read -r playX playY <<<"$(point main-menu title.play)"
read -r selectPlayX selectPlayY <<<"$(point level-select levelSelect.play)"
read -r pauseX pauseY <<<"$(point playing hud.pause)"

start_game
wait_for_log "Starting main render loop"
# The boards swing in and come to rest first.
sleep 6
title=$(cores_over_a_while)
click "$playX" "$playY"
sleep 4
click "$selectPlayX" "$selectPlayY"
wait_for_log "^Loading puzzle $level"
sleep 5
click "$pauseX" "$pauseY"
sleep 4
paused=$(cores_over_a_while)
stop_game

echo "game-title-cores: $title (${size}, ${seconds} s)"
echo "game-paused-puzzle-cores: $paused (${size}, ${seconds} s, $level)"

if [ -x /usr/games/neverball ]; then
  mkdir -p "$scratch/home/.neverball"
  printf 'fullscreen 0\nwidth %d\nheight %d\n' "${size%x*}" "${size#*x}" \
    >"$scratch/home/.neverball/neverballrc"
  HOME="$scratch/home" SDL_AUDIODRIVER=dummy /usr/games/neverball >"$scratch/neverball.log" 2>&1 &
  neverball=$!
  sleep 6
  neverballCores=$(cores_over_a_while "$neverball")
  kill "$neverball" 2>/dev/null || true
  wait "$neverball" 2>/dev/null || true
  echo "neverball-title-cores: $neverballCores (${size}, ${seconds} s)"
fi
