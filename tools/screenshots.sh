#!/usr/bin/env bash
# Renders every menu screen, the moments of the fights, both skill screens and every skill in a fight
# through the real renderer off-screen into out/screens/ (both languages).
set -euo pipefail
cd "$(dirname "$0")/.."
exe=${TT_EXE:-build/release/tentrials}
if [ ! -x "$exe" ]; then
  bash tools/setup.sh
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTT_TESTS=OFF -DTT_BENCH=OFF >/dev/null
  cmake --build build/release -j"${TT_JOBS:-$(nproc)}" --target tentrials
fi
mkdir -p out/screens
# Each script runs on a fresh save in each language: the menus, then the fights.
for path in tools/screens*.txt; do
  script=$(basename "$path" .txt)
  for lang in en ru; do
    sed "s#@OUT@#out/screens/$lang#g" "tools/$script.txt" > "out/screens/$script-$lang.txt"
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$exe" --headless --strict --lang "$lang" \
      --script "out/screens/$script-$lang.txt"
  done
done
echo "screens written to out/screens/"
