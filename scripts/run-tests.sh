#!/usr/bin/env bash
# Builds everything twice, with warnings as errors: with AddressSanitizer and
# UndefinedBehaviorSanitizer, and as a Release build (with the benchmarks, so they at least
# compile). Runs every test in both: unit tests, GL tests (in a virtual X display with Mesa's
# software renderer) and the end-to-end tests. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

sanitize=build/sanitize
release=build/release-tests
jobs=$(nproc)
cmake -S . -B "$sanitize" -DCMAKE_BUILD_TYPE=Debug -DTARN_SANITIZE=ON -DTARN_BUILD_BENCHMARKS=OFF \
  -DTARN_WERROR=ON
cmake --build "$sanitize" -j "$jobs"
cmake -S . -B "$release" -DCMAKE_BUILD_TYPE=Release -DTARN_BUILD_BENCHMARKS=ON -DTARN_WERROR=ON
cmake --build "$release" -j "$jobs"

# Tests never touch the real home folder and never need a sound card.
# shellcheck source=scripts/common.sh
source scripts/common.sh
make_scratch
use_user_folders "$scratch"
export LIBGL_ALWAYS_SOFTWARE=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1

for build in "$sanitize" "$release"; do
  xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600
done
