#!/usr/bin/env bash
# Draws the program's pictures into resources/pictures/: builds the generator
# (target make_pictures, not part of the normal build) and runs it offscreen.
#
# SARVO_PICTURES_BUILD_DIR  build folder of the generator (default build-pictures)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

build_dir="${SARVO_PICTURES_BUILD_DIR:-build-pictures}"
cmake --preset pictures -B "$build_dir" >/dev/null
cmake --build "$build_dir" --target make_pictures -j"$(nproc)"

runtime_dir=$(mktemp -d /tmp/sarvo-pictures-runtime.XXXXXX)
trap 'rm -rf "$runtime_dir"' EXIT
chmod 700 "$runtime_dir"
XDG_RUNTIME_DIR="$runtime_dir" QT_QPA_PLATFORM=offscreen \
  "$build_dir/resources/make_pictures" resources/pictures
