# shellcheck shell=bash disable=SC2154
# The game's window for the scripts that play the game as a player would, in a virtual X
# display, with the mouse and the screenshot key. The sourcing script sets tree (the build
# tree), out (where pictures go), scratch (its temporary folder), log (the game's log file),
# pictures (the folder the game's screenshots go to) and check (its name, for messages); with
# record_sound=1 each start of the game writes its sound to out/sound-N.wav through OpenAL
# Soft's wave output.
shots=0
game=""

fail() {
  echo "$check: $*" >&2
  [ -f "$log" ] && tail -n 20 "$log" >&2
  exit 1
}

starts=0
start_game() {
  starts=$((starts + 1))
  if [ "${record_sound:-}" = 1 ]; then
    printf '[general]\ndrivers = wave\n[wave]\nfile = %s\n' "$out/sound-$starts.wav" \
      >"$scratch/alsoft.conf"
    export ALSOFT_CONF="$scratch/alsoft.conf" ALSOFT_DRIVERS=wave
  fi
  (cd "$tree" && TARN_VERBOSE=1 exec "$tree/src/app/tarnvee" 2>"$log") &
  game=$!
  window=$(xdotool search --sync --limit 1 --name "Tarn Vee")
}

stop_game() {
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=""
}

click() {
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.3
  xdotool click 1
}

# Waits for a line of the game's log matching the pattern.
wait_for_log() {
  for _ in $(seq 600); do
    grep -q "$1" "$log" && return 0
    kill -0 "$game" 2>/dev/null || fail "the game ended while waiting for: $1"
    sleep 0.2
  done
  fail "the game never logged: $1"
}

# Presses F12 and moves the picture the game wrote to the tour's folder under the name.
shot() {
  xdotool mousemove --window "$window" 2 2
  xdotool key F12
  local picture=""
  for _ in $(seq 100); do
    picture=$(find "$pictures" -name '*.png' | head -n 1)
    [ -n "$picture" ] && break
    sleep 0.1
  done
  [ -n "$picture" ] || fail "no screenshot for $1"
  # A picture is written whole before the game says so; give it a moment to finish.
  sleep 0.5
  shots=$((shots + 1))
  mv "$picture" "$out/$(printf %02d "$shots")-$1.png"
  echo "$out/$(printf %02d "$shots")-$1.png"
  # The pictures are named by the second they were taken in.
  sleep 1.1
}
