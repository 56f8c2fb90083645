#!/usr/bin/env bash
# Checks one level of the level list with tarn-solve, run from the game folder, in each mode
# from that mode's start layout: the level is solved in every mode and not already solved at
# the start; the Move layout within the ten moves of a Move challenge; the Time layout within
# 20 s at a steady pace of 2 s a move plus the machine's settling time, well inside the 30 s of
# a Time challenge; the Inventor optimum between 3 and 25 moves (the credits excepted) and
# equal to the level's gold move award.
#
#   check-level.sh TARN_SOLVE GAME_FOLDER PUZZLE MOVES_GOLD
set -euo pipefail
solve=$1 game=$2 puzzle=$3 gold=$4
cd "$game"
fail() {
  echo "check-level: $puzzle: $*" >&2
  exit 1
}
for mode in inventor time move; do
  answer=$("$solve" --mode "$mode" --max-moves 25 --data . "$puzzle" | tail -n 1)
  echo "$mode: $answer"
  echo "$answer" | grep -q '"solved": true' || fail "no solution in $mode mode"
  moves=$(echo "$answer" | sed -n 's/.*"moves": \([0-9]*\).*/\1/p')
  settle=$(echo "$answer" | sed -n 's/.*"settleMs": \([0-9]*\).*/\1/p')
  [ "$moves" -ge 1 ] || fail "the $mode layout is solved before a move"
  case $mode in
    inventor)
      [ "$moves" -eq "$gold" ] || fail "Inventor optimum $moves, gold move award $gold"
      if [ "$puzzle" != data/puzzles/credits.puzzle ]; then
        [ "$moves" -ge 3 ] && [ "$moves" -le 25 ] || fail "Inventor optimum $moves not in 3..25"
      fi
      ;;
    time)
      [ $((moves * 2000 + settle)) -le 20000 ] ||
        fail "Time layout needs $moves moves and $settle ms of settling"
      ;;
    move)
      [ "$moves" -le 10 ] || fail "Move layout needs $moves moves"
      ;;
  esac
done
