#!/usr/bin/env bash
# Prints every example puzzle of data/puzzles, one a line, by the path the game and the tools
# name it with from a game folder (data/puzzles/NAME.puzzle), in name order. For scripts that
# visit each puzzle, such as the screenshots.
#
#   bash scripts/example-puzzles.sh [--solutions BUILD_TREE]
#
# With --solutions, each path is followed by a tab and the tile clicks of its shortest solution
# as tarn-solve of that build tree finds them on its assembled data folder (for example
# "data/puzzles/first-turn.puzzle<TAB>5 3 4"); a puzzle it cannot solve ends the script with an
# error.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/common.sh
source scripts/common.sh

tree=""
if [ $# -gt 0 ]; then
  if [ "$1" != "--solutions" ] || [ $# -ne 2 ]; then
    echo "usage: bash scripts/example-puzzles.sh [--solutions BUILD_TREE]" >&2
    exit 2
  fi
  tree=$(cd "$2" && pwd)
fi

for file in $(cd data/puzzles && LC_ALL=C ls -- *.puzzle); do
  path="data/puzzles/$file"
  if [ -z "$tree" ]; then
    echo "$path"
    continue
  fi
  if ! clicks=$(solution_clicks "$tree" "$path"); then
    echo "example-puzzles: $path has no solution: $clicks" >&2
    exit 1
  fi
  printf '%s\t%s\n' "$path" "$clicks"
done
