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

# The game makes its own folders inside these, but a fresh account may not have them yet.
config_home=${XDG_CONFIG_HOME:-}
data_home=${XDG_DATA_HOME:-}
mkdir -p "${config_home:-$HOME/.config}" "${data_home:-$HOME/.local/share}"

exec "$build/src/app/tarnvee"
