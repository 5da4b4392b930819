#!/usr/bin/env bash
# Takes the README's screenshot: sarvo under a virtual X server (1024x768),
# started with docs/minta.srt on its command line, so the editor opens with
# the subtitle loaded. Writes docs/screenshot.png.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSARVO_TESTS=OFF >/dev/null
cmake --build build --target sarvo -j"$(nproc)"

runtime_dir=$(mktemp -d /tmp/sarvo-shot.XXXXXX)
trap 'rm -rf "$runtime_dir"' EXIT
chmod 700 "$runtime_dir"
cp docs/minta.srt "$runtime_dir/"

XDG_RUNTIME_DIR="$runtime_dir" xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -e
  cd "$1"
  "$2/build/editions/sarvo" minta.srt &
  program=$!
  sleep 4
  ffmpeg -loglevel error -y -f x11grab -video_size 1024x768 -i "$DISPLAY" -frames:v 1 "$2/docs/screenshot.png"
  kill "$program"
' _ "$runtime_dir" "$root"
echo "docs/screenshot.png written"
