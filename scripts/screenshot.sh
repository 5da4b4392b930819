#!/usr/bin/env bash
# Takes the README's screenshots and the pictures to look the windows over:
# both programs under a virtual X server at 1024x768 and at 800x600, once
# started with docs/minta.srt on the command line (the editor opens with the
# subtitle loaded) and once without (the main menu).
#
# Writes build/screenshots/<program>-<editor|mainmenu>-<W>x<H>.png and copies
# the full program's editor pictures to docs/editor-1024x768.png and
# docs/editor-800x600.png. SARVO_BUILD_DIR chooses the build folder (build/).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
build=${SARVO_BUILD_DIR:-build}
shots="$root/build/screenshots"

bash scripts/setup.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSARVO_TESTS=OFF >/dev/null
cmake --build "$build" --target sarvo sarvo-tx -j"$(nproc)"
mkdir -p "$shots"

runtime_dir=$(mktemp -d /tmp/sarvo-shot.XXXXXX)
trap 'rm -rf "$runtime_dir"' EXIT
chmod 700 "$runtime_dir"
cp docs/minta.srt "$runtime_dir/"

# shoot PROGRAM WIDTH HEIGHT WHAT [FILE]: one picture of the whole screen.
shoot() {
  local program=$1 width=$2 height=$3 what=$4 file=${5:-}
  local picture="$shots/$program-$what-${width}x$height.png"
  XDG_RUNTIME_DIR="$runtime_dir" xvfb-run -a -s "-screen 0 ${width}x${height}x24" bash -c '
    set -e
    cd "$1"
    "$2" ${5:+"$5"} &
    program=$!
    sleep 4
    ffmpeg -loglevel error -y -f x11grab -video_size "$3" -i "$DISPLAY" -frames:v 1 "$4"
    kill "$program"
  ' _ "$runtime_dir" "$root/$build/editions/$program" "${width}x$height" "$picture" "$file"
  echo "$picture"
}

for program in sarvo sarvo-tx; do
  for size in 1024x768 800x600; do
    shoot "$program" "${size%x*}" "${size#*x}" editor minta.srt
    shoot "$program" "${size%x*}" "${size#*x}" mainmenu
  done
done

cp "$shots/sarvo-editor-1024x768.png" docs/editor-1024x768.png
cp "$shots/sarvo-editor-800x600.png" docs/editor-800x600.png
echo "docs/editor-1024x768.png and docs/editor-800x600.png written"
