#!/usr/bin/env bash
# Set up, build and run every test. --asan builds with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
dir=build/test
# The benchmarks are built and run by tools/bench.sh; the tests do not need them.
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTT_BENCH=OFF)
if [ "${1:-}" = "--asan" ]; then
  dir=build/asan
  flags=(-DCMAKE_BUILD_TYPE=Debug -DTT_SANITIZE=ON -DTT_BENCH=OFF)
fi
cmake -S . -B "$dir" "${flags[@]}" >/dev/null
cmake --build "$dir" -j"${TT_JOBS:-$(nproc)}"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
ctest --test-dir "$dir" --output-on-failure -j"${TT_JOBS:-$(nproc)}" --timeout 300
