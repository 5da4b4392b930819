#!/usr/bin/env bash
# Takes the README's screenshots and the pictures to look the windows over:
# both programs under a virtual X server with the openbox window manager (as
# on a user's desktop: title bars and their buttons) at 1024x768 and at
# 800x600, once started with docs/minta.srt on the command line (the editor
# opens with the subtitle loaded), once more with the overlap check opened
# over it (Ctrl+B), and once without (the main menu).
#
# Writes build/screenshots/<program>-<editor|overlap|mainmenu>-<W>x<H>.png and
# copies the full program's editor pictures to docs/editor-1024x768.png and
# docs/editor-800x600.png. SARVO_BUILD_DIR chooses the build folder (build/);
# a folder that is already configured keeps its configuration.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
build=${SARVO_BUILD_DIR:-build}
shots="$root/build/screenshots"

bash scripts/setup.sh
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake --preset release -B "$build" >/dev/null
fi
cmake --build "$build" --target sarvo sarvo-tx -j"$(nproc)"
mkdir -p "$shots"

runtime_dir=$(mktemp -d /tmp/sarvo-shot.XXXXXX)
trap 'rm -rf "$runtime_dir"' EXIT
chmod 700 "$runtime_dir"
cp docs/minta.srt "$runtime_dir/"

# shoot PROGRAM WIDTH HEIGHT WHAT [FILE [KEYS]]: one picture of the whole
# screen, after the keys (xdotool key names) were pressed.
shoot() {
  local program=$1 width=$2 height=$3 what=$4 file=${5:-} keys=${6:-}
  local picture="$shots/$program-$what-${width}x$height.png"
  # A sanitizer build reports its leaks at the end; they say nothing here.
  ASAN_OPTIONS=detect_leaks=0 tests/gui/xrun.sh "${width}x$height" bash -c '
    set -e
    cd "$1"
    "$2" ${5:+"$5"} &
    program=$!
    sleep 4
    for key in $6; do
      xdotool key "$key"
      sleep 1
    done
    ffmpeg -loglevel error -y -f x11grab -draw_mouse 0 -video_size "$3" -i "$DISPLAY" -frames:v 1 "$4"
    kill "$program"
  ' _ "$runtime_dir" "$root/$build/editions/$program" "${width}x$height" "$picture" "$file" "$keys"
  echo "$picture"
}

for program in sarvo sarvo-tx; do
  for size in 1024x768 800x600; do
    shoot "$program" "${size%x*}" "${size#*x}" editor minta.srt
    shoot "$program" "${size%x*}" "${size#*x}" overlap minta.srt ctrl+b
    shoot "$program" "${size%x*}" "${size#*x}" mainmenu
  done
done

cp "$shots/sarvo-editor-1024x768.png" docs/editor-1024x768.png
cp "$shots/sarvo-editor-800x600.png" docs/editor-800x600.png
echo "docs/editor-1024x768.png and docs/editor-800x600.png written"
