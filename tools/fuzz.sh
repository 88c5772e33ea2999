#!/usr/bin/env bash
# One of the four harnesses, built and run: kill | console | data | soak.
#   bash tools/fuzz.sh kill            the short form (CI runs it)
#   bash tools/fuzz.sh kill --long     the long form
#   bash tools/fuzz.sh kill --asan     against the sanitizer build (with or without --long)
# Other options go to the driver: --seed N, --runs N, --only N (rerun one case), --verbose,
# and for data: --ranges (only numbers out of their sound range, failing on any that pass the
# start-up check and fail later) and --late-fail.
set -euo pipefail
cd "$(dirname "$0")/.."
what="${1:-}"
case "$what" in kill|console|data|soak) shift ;; *) echo "usage: bash tools/fuzz.sh kill|console|data|soak [--long] [--asan] [options]" >&2; exit 2 ;; esac
dir=build/test
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTT_BENCH=OFF)
args=()
for a in "$@"; do
  if [ "$a" = "--asan" ]; then
    dir=build/asan
    flags=(-DCMAKE_BUILD_TYPE=Debug -DTT_SANITIZE=ON -DTT_BENCH=OFF)
  else
    args+=("$a")
  fi
done
bash tools/setup.sh
cmake -S . -B "$dir" "${flags[@]}" >/dev/null
cmake --build "$dir" -j"${TT_JOBS:-$(nproc)}" --target tentrials tentrials_fuzz >/dev/null
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
exec "$dir/tentrials_fuzz" "$what" ${args[@]+"${args[@]}"}
