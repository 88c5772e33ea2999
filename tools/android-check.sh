#!/usr/bin/env bash
# Checks the Android project as far as this machine can: aapt packs its manifest and resources against the
# platform's framework resources, as the APK's build does, so a broken manifest, resource or reference
# fails here with its file and line; then the packed manifest must say what the game needs (its name in
# both languages, its icon, landscape, no permission). Java and native code for Android cannot be built
# here (no NDK, no android.jar): the README says how a machine with an NDK makes the APK.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh android
framework=/usr/share/android-framework-res/framework-res.apk
app=android/app
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# What the build merges into the manifest comes from app/build.gradle.
setting() {
  local v
  v=$(sed -n "s/^ *$1 ['\"]\{0,1\}\([^'\" ]*\)['\"]\{0,1\} *$/\1/p" "$app/build.gradle" | head -1)
  [ -n "$v" ] || { echo "android-check: $app/build.gradle sets no $1" >&2; exit 1; }
  echo "$v"
}
package=$(setting namespace)
# Added on the lines that are there, so that aapt's line numbers are the file's own.
sed -e "0,/<manifest /s//<manifest package=\"$package\" android:versionCode=\"$(setting versionCode)\" android:versionName=\"$(setting versionName)\" /" \
    -e "0,/<application/s//<uses-sdk android:minSdkVersion=\"$(setting minSdk)\" android:targetSdkVersion=\"$(setting targetSdk)\" \/><application/" \
    "$app/src/main/AndroidManifest.xml" > "$out/AndroidManifest.xml"
if ! aapt package -f -M "$out/AndroidManifest.xml" -S "$app/src/main/res" -I "$framework" -F "$out/app.apk" \
    2> "$out/errors"; then
  sed "s#$out/AndroidManifest.xml#$app/src/main/AndroidManifest.xml#g" "$out/errors" >&2
  exit 1
fi

badging=$(aapt dump badging "$out/app.apk")
fail=0
expect() {  # a fixed text the packed manifest must show, and what it means
  if ! grep -qF -- "$1" <<<"$2"; then
    echo "android-check: the packed manifest does not say $3 (no \"$1\")" >&2
    fail=1
  fi
}
expect "package: name='$package'" "$badging" "the package"
expect "application-label:'Ten Trials'" "$badging" "the game's English name"
expect "application-label-ru:'Десять испытаний'" "$badging" "the game's Russian name"
expect "application-icon-160:'res/mipmap" "$badging" "the icon"
expect "launchable-activity: name='$package.TenTrialsActivity'" "$badging" "the launcher activity"
expect "sdkVersion:'$(setting minSdk)'" "$badging" "the lowest Android version"
expect "uses-feature: name='android.hardware.screen.landscape'" "$badging" "landscape"
if grep -q "uses-permission" <<<"$badging"; then
  echo "android-check: the game asks for a permission it does not use:" >&2
  grep "uses-permission" <<<"$badging" >&2
  fail=1
fi
[ "$fail" -eq 0 ] || exit 1
echo "android-check: the manifest and resources pack ($(stat -c %s "$out/app.apk") bytes); name, icon, landscape, no permission"
