#!/usr/bin/env bash
# The game staged under DESTDIR, started from a folder that holds no data/, finds the data
# installed beside its own bin/ (relative to the program, so the staged prefix serves), loads a
# shipped puzzle with no missing file and shows its window with the game's icon; a program with
# no data anywhere says so in one message. Needs an X display (the test command gives one).
#   bash tests/install/check-installed-game.sh BUILD_TREE [LEAK_SUPPRESSIONS]
set -euo pipefail
check=check-installed-game
source "$(dirname "$0")/stage-install.sh"
if [ -z "${DISPLAY:-}" ]; then
  echo "$check: no X display" >&2
  exit 77
fi
stage_install "$1"
if [ $# -gt 1 ]; then
  export LSAN_OPTIONS="suppressions=$2"
fi
export ALSOFT_DRIVERS=null XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"

elsewhere="$scratch/elsewhere"
mkdir -p "$elsewhere"
log="$scratch/game.log"
cd "$elsewhere"
TARN_VERBOSE=1 TARN_PUZZLE=data/puzzles/first-turn.puzzle "$prefix/bin/tarnvee" >"$log" 2>&1 &
game=$!
# A game that has not ended ten seconds after being asked is stopped outright, so a hung game
# fails this check instead of holding it until the test's own time runs out.
stop_game() {
  kill -TERM "$game" 2>/dev/null || true
  for _ in $(seq 100); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
}
# However the check ends, the game goes with it: a game left running would keep the test's
# output open, and the test would wait for it until its time ran out.
trap 'stop_game; rm -rf "$scratch"' EXIT

# The game's own window: other tests may show windows of the same title meanwhile.
window=""
for _ in $(seq 600); do
  kill -0 "$game" 2>/dev/null || fail "the game ended early: $(cat "$log")"
  if grep -q "^Loading puzzle data/puzzles/first-turn.puzzle" "$log"; then
    for candidate in $(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Tarn Vee".*/\1/p'); do
      if xprop -id "$candidate" _NET_WM_PID 2>/dev/null | grep -q "= $game\$"; then
        window=$candidate
      fi
    done
  fi
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { stop_game; fail "no window of the game's: $(cat "$log")"; }
# sed reads the whole list of icons: a reader that stopped at the first line would cut xprop
# off with SIGPIPE, which fails the pipeline.
icon=$(xprop -id "$window" -notype _NET_WM_ICON | sed -n 1p)
# The puzzle loads within one frame; a few more let any late file be asked for.
sleep 2
stop_game

data="$prefix/share/tarnvee"
grep -qxF "Data folder: $data (the installed game)" "$log" ||
  fail "the game did not say it uses $data: $(cat "$log")"
if grep -E "^(Error|ERROR|Warning)|No window icon" "$log"; then
  fail "the installed game missed files"
fi
grep -q "Successfully loaded texture" "$log" || fail "the game loaded no texture: $(cat "$log")"
[[ "$icon" == *"Icon (64 x 64)"* ]] || fail "the window has no 64 x 64 icon: $icon"

# The program on its own, with no data beside it, in the start folder or in TARN_DATA.
mkdir -p "$scratch/lone/bin"
cp "$prefix/bin/tarnvee" "$scratch/lone/bin/"
for named in "" "$scratch/empty"; do
  status=0
  env -u DISPLAY TARN_DATA="$named" timeout 30 "$scratch/lone/bin/tarnvee" 2>"$log" || status=$?
  [ "$status" -eq 1 ] || fail "with no data the game ended with $status, not 1: $(cat "$log")"
  [ "$(grep -c "^No game data: " "$log")" -eq 1 ] ||
    fail "with no data the game did not say so once: $(cat "$log")"
done
echo "$check: the installed game plays from $data, its window has its icon"
