#!/usr/bin/env bash
# Measures in one run, under one virtual X display with Mesa's software renderer and windows of
# the same size, the peak resident memory of an empty GL window (glxgears), of Neverball at its
# title and of the game at its title and after playing The Works (the frame benchmark's --game
# run), and prints each with what it takes above the empty window and the game's share of
# Neverball's; then the game's processor use at the title and in a paused puzzle
# (scripts/idle-processor.sh, in a 1024x768 window of a display of its own).
#
#   bash scripts/memory-figures.sh BUILD_TREE
#
# BUILD_TREE is a Release tree built with the benchmarks. Debian's mesa-utils, neverball and
# time are installed when missing (as root or through sudo): the game needs none of them to
# build, test or play. Settings, scores and caches of all three go to a scratch folder.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 1 ]; then
  echo "usage: bash scripts/memory-figures.sh BUILD_TREE" >&2
  exit 2
fi
tree=$(cd "$1" && pwd)
bench="$tree/bench/tarn-bench-frame"
if [ ! -x "$bench" ]; then
  echo "memory-figures: $bench is missing; build the tree with -DTARN_BUILD_BENCHMARKS=ON" >&2
  exit 1
fi

if [ -z "${TARN_MEMORY_DISPLAY:-}" ]; then
  bash scripts/install-deps.sh mesa-utils neverball time
  exec xvfb-run -a -s "-screen 0 1280x1024x24" env TARN_MEMORY_DISPLAY=1 bash "$0" "$@"
fi

# shellcheck source=scripts/common.sh
source scripts/common.sh
width=640
height=480
make_scratch
use_user_folders "$scratch"
export HOME="$scratch/home" XDG_CACHE_HOME="$scratch/cache" XDG_STATE_HOME="$scratch/state"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
mkdir -p "$HOME/.neverball"
printf 'fullscreen 0\nwidth %d\nheight %d\n' "$width" "$height" >"$HOME/.neverball/neverballrc"

# The peak resident memory in MB of a program run for that many seconds and then stopped, as
# GNU time reports it (its last line; the line before tells of the stop).
peak_mb_after() {
  local seconds=$1
  shift
  /usr/bin/time -f '%M' -o "$scratch/time" timeout -s TERM "$seconds" "$@" \
    >"$scratch/program.log" 2>&1 || true
  local kilobytes
  kilobytes=$(tail -n 1 "$scratch/time")
  if ! [[ "$kilobytes" =~ ^[0-9]+$ ]]; then
    echo "memory-figures: no figure from $1:" >&2
    tail -n 5 "$scratch/program.log" >&2
    exit 1
  fi
  awk -v kb="$kilobytes" 'BEGIN { printf "%.1f", kb / 1024 }'
}

echo "load: $(uptime | sed 's/.*load average: //')"
echo "window: ${width}x${height}, renderer: $(glxinfo -B 2>/dev/null |
  sed -n 's/.*OpenGL renderer string: //p')"
empty=$(peak_mb_after 5 glxgears -geometry "${width}x${height}")
neverball=$(peak_mb_after 8 /usr/games/neverball)

(cd "$tree" && "$bench" --game --size "${width}x${height}" data/puzzles/the-works.puzzle) \
  >"$scratch/bench.log" 2>&1 || {
  echo "memory-figures: the frame benchmark failed:" >&2
  tail -n 5 "$scratch/bench.log" >&2
  exit 1
}
title=$(sed -n 's/^peak-resident-mb-at-title: //p' "$scratch/bench.log")
puzzle=$(sed -n 's/^peak-resident-mb-after-puzzle: //p' "$scratch/bench.log")

awk -v empty="$empty" -v neverball="$neverball" -v title="$title" -v puzzle="$puzzle" 'BEGIN {
  printf "empty-gl-window-mb: %.1f (glxgears)\n", empty
  printf "neverball-title-mb: %.1f\n", neverball
  printf "game-title-mb: %.1f\n", title
  printf "game-after-puzzle-mb: %.1f (The Works)\n", puzzle
  above = neverball - empty
  printf "neverball-above-empty-mb: %.1f\n", above
  printf "game-title-above-empty-mb: %.1f\n", title - empty
  printf "game-after-puzzle-above-empty-mb: %.1f\n", puzzle - empty
  printf "game-title-to-neverball-above-empty: %.2f\n", (title - empty) / above
  printf "game-after-puzzle-to-neverball-above-empty: %.2f (goal: at most 0.50)\n", \
    (puzzle - empty) / above
}'
bash scripts/idle-processor.sh "$tree"
