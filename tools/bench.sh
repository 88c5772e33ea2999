#!/usr/bin/env bash
# Set up, build in Release and print the benchmark figures, then the table of start-up and frame figures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DTT_TESTS=OFF >/dev/null
cmake --build build/bench -j"${TT_JOBS:-$(nproc)}" --target tentrials_bench tentrials tentrials_frame_probe tentrials_peak_memory
# The window figures need a display: a virtual one when there is none.
run=(./build/bench/tentrials_bench "$@")
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then run=(xvfb-run -a "${run[@]}"); fi
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen "${run[@]}"
