#!/usr/bin/env bash
# Walks the game of a build tree through every screen in a virtual X display, as a player
# would with the mouse, presses the game's screenshot key (F12) on each and lays the pictures
# out in one sheet, so the look of the menus, the displays and the boards can be judged at a
# glance: the title, the main menu, the three how-to pages, the options, the level select with
# the details of a level and their back, the display in play in each mode, the pause, the
# debrief of a solved first level, the challenge menu, a lost Time challenge and the credits.
#
#   bash scripts/screen-tour.sh BUILD_TREE
#
# With TARN_TOUR_LANGUAGE=german (a folder of data/loc) the game plays in that language and the
# pictures go to BUILD_TREE/screen-tour-german/.
#
# With TARN_TOUR_SIZE=WxH (1920x1080, say) the game's window is that size and the pictures go to
# BUILD_TREE/screen-tour-WxH/ (after the language, when one is named).
#
# With TARN_TOUR_SOUND=1 the game's sound is written too, by OpenAL Soft's wave output, one
# file for each start of the game: BUILD_TREE/screen-tour/sound-N.wav, to be listened to or
# measured.
#
# The pictures go to BUILD_TREE/screen-tour/, the sheet to BUILD_TREE/screen-tour/tour.png. The
# tools of the tree say where each button and tile shows; the waits are generous, since this is
# for looking at, not a test.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 1 ]; then
  echo "usage: bash scripts/screen-tour.sh BUILD_TREE" >&2
  exit 2
fi
# shellcheck source=scripts/common.sh
source scripts/common.sh
size=$(window_size)
if [ -z "${TARN_TOUR_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 $(display_screen "$size")" env TARN_TOUR_DISPLAY=1 bash "$0" "$@"
fi

tree=$(cd "$1" && pwd)
inspect="$tree/tools/tarn-inspect"
out="$tree/screen-tour${TARN_TOUR_LANGUAGE:+-$TARN_TOUR_LANGUAGE}${TARN_TOUR_SIZE:+-$TARN_TOUR_SIZE}"
rm -rf "$out"
mkdir -p "$out"

# The game's own folders for settings, progress and pictures live in a scratch folder.
make_scratch
use_user_folders "$scratch"
mkdir -p "$pictures"
write_settings "$size" "Language ${TARN_TOUR_LANGUAGE:-english}"
log="$scratch/game.log"
check="screen-tour"
record_sound=${TARN_TOUR_SOUND:-}

# "X Y" of a widget on a screen, as the inspector walks there (extra options after the name).
at() {
  local screen=$1 widget=$2
  shift 2
  widget_point "$tree" "$size" "$screen" "$widget" "$@" | grep . ||
    fail "$widget does not show on $screen"
}

# Where the first level's tiles show before each click of its shortest solution.
level=$(listed_levels "$tree" | sed -n 1p)
clicks=$(solution_clicks "$tree" "$level") || fail "$level has no solution"
# shellcheck disable=SC2086
tiles=$(tile_points "$tree" "$size" "$level" $clicks)

read -r playX playY <<<"$(at main-menu title.play)"
read -r howtoX howtoY <<<"$(at main-menu title.howto)"
read -r optionsX optionsY <<<"$(at main-menu title.options)"
read -r challengeX challengeY <<<"$(at main-menu title.challenge)"
read -r quitX quitY <<<"$(at main-menu title.quit)"
read -r nextX nextY <<<"$(at howto-one howto.next)"
read -r nextPageTwoX nextPageTwoY <<<"$(at howto-two howto.nextPageTwo)"
read -r howtoBackX howtoBackY <<<"$(at howto-three howto.backPageThree)"
read -r optionsBackX optionsBackY <<<"$(at options options.back)"
read -r selectPlayX selectPlayY <<<"$(at level-select levelSelect.play)"
read -r selectBackX selectBackY <<<"$(at level-select levelSelect.back)"
read -r flipX flipY <<<"$(at level-select sharedInventorDetails.frontFlip)"
read -r pauseX pauseY <<<"$(at playing hud.pause)"
read -r resumeX resumeY <<<"$(at paused hud.resume)"
read -r hudQuitX hudQuitY <<<"$(at paused hud.quit)"

start_game
wait_for_log "Starting main render loop"
sleep 1.5
shot title
sleep 3
shot main-menu
# The keyboard's focus: the pointer rests where no widget is, and Down lights the next button.
xdotool mousemove --window "$window" 2 2
sleep 0.5
xdotool windowfocus "$window"
xdotool key Down
sleep 1
shot main-menu-focus

click "$howtoX" "$howtoY"
sleep 4
shot howto-page-one
click "$nextX" "$nextY"
sleep 3
shot howto-page-two
click "$nextPageTwoX" "$nextPageTwoY"
sleep 3
shot howto-page-three
click "$howtoBackX" "$howtoBackY"
sleep 4

click "$optionsX" "$optionsY"
sleep 4
shot options
click "$optionsBackX" "$optionsBackY"
sleep 4

click "$playX" "$playY"
sleep 4
shot level-select
click "$flipX" "$flipY"
sleep 3
shot level-details-back
click "$selectPlayX" "$selectPlayY"
wait_for_log "^Loading puzzle $level"
sleep 4
shot hud-inventor
click "$pauseX" "$pauseY"
sleep 4
shot pause
click "$resumeX" "$resumeY"
sleep 4
while read -r tileX tileY; do
  click "$tileX" "$tileY"
  sleep 1.5
done <<<"$tiles"
for _ in $(seq 600); do
  [ -f "$progress" ] && break
  sleep 0.2
done
[ -f "$progress" ] || fail "the first level was not recorded as won"
record=$("$inspect" --data "$tree" "$progress")
seconds=$(sed -n 's/.*"bestTime": \([0-9]*\).*/\1/p' <<<"$record" | head -n 1)
moves=$(sed -n 's/.*"bestMoves": \([0-9]*\).*/\1/p' <<<"$record" | head -n 1)
read -r continueX continueY <<<"$(at debrief debrief.continueButton --won "$seconds,$moves")"
sleep 6
shot debrief
click "$continueX" "$continueY"
sleep 4
click "$selectBackX" "$selectBackY"
sleep 4
click "$quitX" "$quitY"
for _ in $(seq 100); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.2
done
stop_game

# The challenges open with the stars of the won level, and a new run selects the first level
# again (the debrief's Continue went on to the next one); a short time limit loses the first
# challenge.
read -r timeX timeY <<<"$(at challenge-menu title.timeChallenge --progress "$progress")"
read -r moveX moveY <<<"$(at challenge-menu title.moveChallenge --progress "$progress")"
read -r failureBackX failureBackY <<<"$(at failure challengeResult.failureBack --progress "$progress")"
start_game
wait_for_log "Starting main render loop"
sleep 5
click "$challengeX" "$challengeY"
sleep 4
shot challenge-menu
xdotool type --delay 50 sprintcap10
click "$timeX" "$timeY"
sleep 4
shot level-select-time
click "$selectPlayX" "$selectPlayY"
wait_for_log "^Loading puzzle $level"
sleep 4
shot hud-time
sleep 16
shot failure
click "$failureBackX" "$failureBackY"
sleep 4
click "$selectBackX" "$selectBackY"
sleep 4
click "$moveX" "$moveY"
sleep 4
click "$selectPlayX" "$selectPlayY"
sleep 6
shot hud-move
click "$pauseX" "$pauseY"
sleep 4
click "$hudQuitX" "$hudQuitY"
sleep 4
stop_game

# The credits are the last level, locked behind many stars: the developer's way in opens them.
export TARN_PUZZLE=data/puzzles/credits.puzzle
start_game
wait_for_log "^Loading puzzle data/puzzles/credits.puzzle"
sleep 6
shot credits
stop_game

montage -font DejaVu-Sans -label '%t' "$out"/*.png -geometry 320x240+4+4 -tile 4x "$out/tour.png"
echo "$out/tour.png"
