#!/usr/bin/env bash
# Installs what Tarn Vee needs, builds the release build in build/release and starts the game
# from the top of the repository, where it finds its data/ folder.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARN_BUILD_TESTS=OFF \
  -DTARN_BUILD_BENCHMARKS=OFF
cmake --build "$build" -j "$(nproc)"

exec "$build/src/app/tarnvee"
