#!/usr/bin/env bash
# Set up, build and start the game in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTT_TESTS=OFF -DTT_BENCH=OFF >/dev/null
cmake --build build/release -j"${TT_JOBS:-$(nproc)}" --target tentrials
exec ./build/release/tentrials "$@"
