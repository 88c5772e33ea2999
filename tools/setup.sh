#!/usr/bin/env bash
# Installs what the build needs on Debian 12 (only what is missing). `android` also installs what the
# check of the Android project needs (tools/android-check.sh).
set -euo pipefail
pkgs=(build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libbox2d-dev libsqlite3-dev
      zlib1g-dev fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth)
if [ "${1:-}" = "android" ]; then
  pkgs+=(aapt android-framework-res)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  echo "Installing: ${missing[*]}"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}" >/dev/null
fi
