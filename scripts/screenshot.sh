#!/usr/bin/env bash
# Takes the README's screenshots and the pictures to look the windows over:
# both programs under a virtual X server with the openbox window manager (as
# on a user's desktop: title bars and their buttons) at 1024x768 and at
# 800x600, once started with docs/minta.srt on the command line (the editor
# opens with the subtitle loaded), once more with the overlap check opened
# over it (Ctrl+B), once without (the main menu), and the full program once
# more with a test film (made by ffmpeg) opened beside the subtitle.
#
# Writes build/screenshots/<program>-<editor|overlap|mainmenu|film>-<W>x<H>.png
# and copies the full program's editor pictures to docs/editor-1024x768.png and
# docs/editor-800x600.png, and its film pictures to docs/film-1024x768.png and
# docs/film-800x600.png.
# SARVO_BUILD_DIR chooses the build folder (build/); a folder that is already
# configured keeps its configuration.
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
ffmpeg -loglevel error -y -f lavfi -i testsrc=size=320x240:rate=25 -t 20 -c:v mjpeg "$runtime_dir/film.avi"

# shoot PROGRAM WIDTH HEIGHT WHAT [FILE [KEYS [FILM]]]: one picture of the
# whole screen, after the keys (xdotool key names) were pressed; with FILM set,
# after "Film betöltése" at that place of the editor window (x,y below its top
# edge, the menu bar included) was clicked and the film double-clicked in the
# window that opens.
shoot() {
  local program=$1 width=$2 height=$3 what=$4 file=${5:-} keys=${6:-} film=${7:-}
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
    if [[ -n $7 ]]; then
      editor=$(xdotool search --onlyvisible --name "^Felirat megnyitása\$" | head -n1)
      xdotool mousemove --window "$editor" ${7%,*} ${7#*,} click 1
      sleep 1
      films=$(xdotool search --onlyvisible --name "^Film megnyitása\$" | head -n1)
      xdotool mousemove --window "$films" 320 42 click --repeat 2 --delay 80 1
      sleep 3
      xdotool mousemove 0 0
    fi
    ffmpeg -loglevel error -y -f x11grab -draw_mouse 0 -video_size "$3" -i "$DISPLAY" -frames:v 1 "$4"
    kill "$program"
  ' _ "$runtime_dir" "$root/$build/editions/$program" "${width}x$height" "$picture" "$file" "$keys" "$film"
  echo "$picture"
}

for program in sarvo sarvo-tx; do
  for size in 1024x768 800x600; do
    shoot "$program" "${size%x*}" "${size#*x}" editor minta.srt
    shoot "$program" "${size%x*}" "${size#*x}" overlap minta.srt ctrl+b
    shoot "$program" "${size%x*}" "${size#*x}" mainmenu
  done
done
shoot sarvo 1024 768 film minta.srt "" 854,36
shoot sarvo 800 600 film minta.srt "" 744,36

cp "$shots/sarvo-editor-1024x768.png" docs/editor-1024x768.png
cp "$shots/sarvo-editor-800x600.png" docs/editor-800x600.png
cp "$shots/sarvo-film-1024x768.png" docs/film-1024x768.png
cp "$shots/sarvo-film-800x600.png" docs/film-800x600.png
echo "docs/editor-*.png and docs/film-*.png written"
