#!/usr/bin/env bash
# Runs one fuzz harness over its seed folders for a while.
#   bash fuzz/run.sh BUILD_FOLDER HARNESS [SECONDS] [extra libFuzzer flags...]
# HARNESS is the part after "fuzz_" (puzzle, wav, ...); SECONDS defaults to 180. New inputs the
# fuzzer finds go to BUILD_FOLDER/fuzz-corpus/HARNESS, crashes to BUILD_FOLDER/fuzz-crashes/.
set -euo pipefail

if [[ $# -lt 2 ]]; then
  echo "usage: $0 BUILD_FOLDER HARNESS [SECONDS] [libFuzzer flags...]" >&2
  exit 2
fi
build=$(realpath "$1")
harness=$2
seconds=${3:-180}
shift $(( $# < 3 ? $# : 3 ))

here=$(cd "$(dirname "$0")" && pwd)
fixtures=$here/../tests/fixtures

case $harness in
  puzzle|puzzle_play) seeds=("$fixtures/puzzles" "$fixtures/mechanisms" "$fixtures/runtime"
                         "$fixtures/chimes" "$fixtures/audio/puzzles") ;;
  asset_library)  seeds=("$here/seeds/asset_library") ;;
  strip_mesh)     seeds=("$here/seeds/strip_mesh") ;;
  obj_mesh|font_map|font_image|dds) seeds=("$fixtures/assets") ;;
  tga)            seeds=("$fixtures/assets" "$fixtures/particles") ;;
  string_library) seeds=("$fixtures/puzzles") ;;
  level_list)     seeds=("$fixtures/levels") ;;
  progress)       seeds=("$fixtures/progress") ;;
  preferences)    seeds=("$here/seeds/preferences") ;;
  wav|ogg)        seeds=("$fixtures/audio") ;;
  animation)      seeds=("$here/seeds/animation") ;;
  *) echo "unknown harness $harness" >&2; exit 2 ;;
esac

# The playing harness reads the same puzzle files, so it shares the puzzle dictionary.
dictionary=()
words=$here/dictionaries/${harness%_play}.dict
if [[ -f $words ]]; then
  dictionary=("-dict=$words")
fi

corpus=$build/fuzz-corpus/$harness
crashes=$build/fuzz-crashes/$harness
mkdir -p "$corpus" "$crashes"
# Leaks inside the system's Vorbis library are its own (see lsan.supp); ours still fail.
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# The seed folders come after the corpus folder, so libFuzzer reads them but never writes there.
cd "$crashes"
exec "$build/fuzz/fuzz_$harness" "$corpus" "${seeds[@]}" "${dictionary[@]}" \
  -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=512 -max_len=65536 \
  -timeout=20 -close_fd_mask=3 -artifact_prefix="$crashes/" -print_final_stats=1 "$@"
