# shellcheck shell=bash disable=SC2034,SC2154
# What the scripts share, sourced by them and never run: a scratch folder for the game's user
# folders, the solver's clicks and the tiles' places on the screen, the levels of the level
# lists as the tools read them, and the game started in a virtual X display and played there
# with the mouse and the screenshot key.
#
# The game's functions read what the sourcing script sets: tree (the build tree), out (where
# pictures go), log (the game's log file) and check (the script's name, for messages); with
# record_sound=1 each start of the game writes its sound to out/sound-N.wav through OpenAL
# Soft's wave output.

game=""
starts=0
shots=0

# Makes the script's scratch folder, $scratch, which goes when the script ends, after the game
# it started has been stopped.
make_scratch() {
  scratch=$(mktemp -d)
  trap 'stop_game; rm -rf "$scratch"' EXIT
}

# Points the game's settings and log, progress and screenshots into the folder, and its sound at
# OpenAL Soft's null output, so the game never touches the home folder and needs no sound card.
# Sets pictures (the folder the screenshots go to) and progress (the player's progress file).
use_user_folders() {
  export XDG_CONFIG_HOME="$1/config" XDG_DATA_HOME="$1/data" XDG_PICTURES_DIR="$1/pictures"
  export ALSOFT_DRIVERS=null
  pictures="$XDG_PICTURES_DIR/Tarn Vee"
  progress="$XDG_DATA_HOME/Ostrel Studios/Tarn Vee/playerInfo.dat"
}

# The game's window size for the pictures, WxH: TARN_TOUR_SIZE, else 640x480.
window_size() {
  echo "${TARN_TOUR_SIZE:-640x480}"
}

# The virtual display's screen for a game window of the size (WxH), as xvfb-run's -screen takes
# it: a little larger than the window, which keeps its decoration, and at least 1024 x 768.
display_screen() {
  local width=${1%x*} height=${1#*x}
  echo "$((width > 1024 ? width + 64 : 1024))x$((height > 768 ? height + 64 : 768))x24"
}

# Writes the game's settings into the configuration folder use_user_folders set: its window
# opens at the size (WxH), with the further lines given after it.
write_settings() {
  local size=$1 folder="$XDG_CONFIG_HOME/Ostrel Studios/Tarn Vee"
  shift
  mkdir -p "$folder"
  {
    echo "WindowWidth ${size%x*}"
    echo "WindowHeight ${size#*x}"
    for line in "$@"; do
      echo "$line"
    done
  } >"$folder/tarn.ini"
}

# The tile clicks of the shortest solution of the puzzle (a path from the game folder), as the
# build tree's tarn-solve finds them on its data folder, separated by spaces. When it finds
# none, prints the solver's answer instead and returns 1.
solution_clicks() {
  local tree=$1 puzzle=$2 answer
  answer=$(cd "$tree" && tools/tarn-solve --data . "$puzzle" | tail -n 1)
  if ! grep -q '"solved": true' <<<"$answer"; then
    echo "$answer"
    return 1
  fi
  sed -n 's/.*"clicks": \[\([0-9, ]*\)\].*/\1/p' <<<"$answer" | tr -d ','
}

# "X Y" of a pixel inside the clicked tile before each of the clicks on the puzzle, one line a
# click, in a game window of the size (WxH), as the build tree's tarn-inspect says.
tile_points() {
  local tree=$1 size=$2 puzzle=$3
  shift 3
  "$tree/tools/tarn-inspect" --data "$tree" --size "$size" --tile-points "$puzzle" "$@" |
    sed -n 's/.*"x": \([0-9]*\), "y": \([0-9]*\).*/\1 \2/p'
}

# "X Y" of a widget on a screen in a game window of the size (WxH), as the build tree's
# tarn-inspect walks there (extra options after the widget's name); nothing when it does not
# show.
widget_point() {
  local tree=$1 size=$2 screen=$3 widget=$4
  shift 4
  "$tree/tools/tarn-inspect" --data "$tree" --size "$size" --screen "$screen" "$@" "$widget" |
    sed -n 's/.*"x": \(-\?[0-9]*\), "y": \(-\?[0-9]*\).*/\1 \2/p' | tail -n 1
}

# Every level's puzzle, one a line in the order the game lists them: the English level list's,
# then each expansion pack's in name order, as the build tree's tarn-inspect reads them from its
# data folder.
listed_levels() {
  local tree=$1 list
  for list in "$tree"/data/loc/english/levelInfo.txt "$tree"/data/expansionPack*.txt; do
    [ -e "$list" ] || continue
    (cd "$tree" && tools/tarn-inspect --data . "${list#"$tree"/}") |
      sed -n 's/.*"puzzles": \[\([^]]*\)\].*/\1/p' | tr -d '" ' | tr ',' '\n' | sed '/^$/d'
  done
}

# Says what went wrong, with the end of the game's log, and ends the script with 1.
fail() {
  echo "$check: $*" >&2
  [ -f "$log" ] && tail -n 20 "$log" >&2
  exit 1
}

# Starts the game from the build tree, in verbose mode with its log in $log, and waits for its
# window.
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

# Stops the game when one runs.
stop_game() {
  if [ -n "$game" ]; then
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
  fi
  game=""
}

# Clicks the left button at the pixel X Y of the game's window.
click() {
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.3
  xdotool click 1
}

# Waits for a line of the game's log matching the pattern; fails after two minutes or when the
# game ends.
wait_for_log() {
  for _ in $(seq 600); do
    grep -q "$1" "$log" && return 0
    kill -0 "$game" 2>/dev/null || fail "the game ended while waiting for: $1"
    sleep 0.2
  done
  fail "the game never logged: $1"
}

# Moves the pointer out of the way, presses F12 and moves the picture the game wrote to the
# file; fails when none comes.
take_screenshot() {
  xdotool mousemove --window "$window" 2 2
  xdotool key F12
  local picture=""
  for _ in $(seq 100); do
    picture=$(find "$pictures" -name '*.png' | head -n 1)
    [ -n "$picture" ] && break
    sleep 0.1
  done
  [ -n "$picture" ] || fail "no screenshot for $(basename "$1")"
  # A picture is written whole before the game says so; give it a moment to finish.
  sleep 0.5
  mv "$picture" "$1"
  # The pictures are named by the second they were taken in.
  sleep 1.1
}

# Takes a screenshot into out/ under the next number and the name, and prints its path.
shot() {
  shots=$((shots + 1))
  local file
  file="$out/$(printf %02d "$shots")-$1.png"
  take_screenshot "$file"
  echo "$file"
}
