#!/usr/bin/env bash
# Builds the game, its binary and its tests for 64-bit ARM Linux with Debian's cross compilers, and runs
# every test under qemu user-mode emulation. Installs what is missing first (Debian 12, multiarch).
# Build folder: build/arm64 (TT_ARM64_DIR overrides it).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${TT_ARM64_DIR:-build/arm64}
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"

bash tools/setup.sh
# The arm64 builds of the dependencies. SDL_mixer's MIDI support reaches a JACK library; naming JACK 2
# lets apt pick one that both architectures can share.
pkgs=(crossbuild-essential-arm64 qemu-user-static libsdl2-dev:arm64 libsdl2-ttf-dev:arm64
      libsdl2-mixer-dev:arm64 libjack-jackd2-0:arm64 libbox2d-dev:arm64 libsqlite3-dev:arm64 zlib1g-dev:arm64
      libgtest-dev:arm64 libgmock-dev:arm64 libegl-mesa0:arm64 libgl1-mesa-dri:arm64)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  dpkg --print-foreign-architectures | grep -qx arm64 || $sudo_cmd dpkg --add-architecture arm64
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# Release without debug information: the tests need speed under the emulator, not a debugger. No benchmarks and no per-test CTest registration: the test binary runs once, directly.
cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DCMAKE_BUILD_TYPE=Release \
  -DTT_BENCH=OFF -DTT_CTEST=OFF >/dev/null
cmake --build "$dir" -j"${TT_JOBS:-$(nproc)}" --target tentrials tentrials_tests
readelf -h "$dir/tentrials" | grep -q "AArch64" || { echo "$dir/tentrials is not an arm64 binary" >&2; exit 1; }

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
# Multiarch installed the arm64 C library and dynamic loader in the usual places, so no -L prefix is needed.
# The emulator runs one thread: one shard of the suite per core, each its own process, all to pass.
shards=${TT_JOBS:-$(nproc)}
pids=()
for ((i = 0; i < shards; ++i)); do
  GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i qemu-aarch64-static "$dir/tentrials_tests" --gtest_brief=1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
