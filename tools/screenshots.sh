#!/usr/bin/env bash
# Renders every menu screen, the moments of the fights, both skill screens and every skill in a fight
# through the real renderer off-screen into out/screens/<shape>/ (both languages), at the four landscape
# shapes the game lays out for: a 4:3 tablet, a 16:9 phone and the long 20:9 and 21:9 ones.
# TT_SHAPES="16x9" (any of 4x3 16x9 20x9 21x9) renders only those.
set -euo pipefail
cd "$(dirname "$0")/.."
exe=${TT_EXE:-build/release/tentrials}
if [ ! -x "$exe" ]; then
  bash tools/setup.sh
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTT_TESTS=OFF -DTT_BENCH=OFF >/dev/null
  cmake --build build/release -j"${TT_JOBS:-$(nproc)}" --target tentrials
fi
declare -A sizes=([4x3]=1024x768 [16x9]=1280x720 [20x9]=1600x720 [21x9]=1680x720)
shapes=${TT_SHAPES:-4x3 16x9 20x9 21x9}
for shape in $shapes; do
  size=${sizes[$shape]:-}
  if [ -z "$size" ]; then
    echo "screenshots: unknown shape '$shape' (4x3, 16x9, 20x9 or 21x9)" >&2
    exit 2
  fi
  out=out/screens/$shape
  mkdir -p "$out"
  # Each script runs on a fresh save in each language: the menus, then the fights.
  for path in tools/screens*.txt; do
    script=$(basename "$path" .txt)
    for lang in en ru; do
      sed "s#@OUT@#$out/$lang#g" "$path" > "$out/$script-$lang.txt"
      if ! answers=$(SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$exe" --headless --strict --lang "$lang" \
                       --screen "$size" --script "$out/$script-$lang.txt"); then
        echo "$answers" | grep -v '^ok' >&2
        exit 1
      fi
    done
  done
  echo "$shape ($size): $(ls "$out"/*.png | wc -l) screens in $out/"
done
