#!/usr/bin/env bash
# Installs what Tarn Vee needs, builds the release build in build/release (which assembles the
# game's data folder in build/release/data) and starts the game from build/release, the folder
# holding data/, where the game looks for it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARN_BUILD_TESTS=OFF \
  -DTARN_BUILD_BENCHMARKS=OFF
cmake --build "$build" -j "$(nproc)"

cd "$build"
exec src/app/tarnvee
