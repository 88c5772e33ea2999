#!/usr/bin/env bash
# Set up, build in Release and print the benchmark figures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DTT_TESTS=OFF >/dev/null
cmake --build build/bench -j"$(nproc)" --target tentrials_bench tentrials
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen ./build/bench/tentrials_bench "$@"
