#!/usr/bin/env bash
# Builds Sarvo into build/ and starts the full program; arguments are passed
# on to it. Without a display the program runs on a virtual X server.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/setup.sh

build_dir="${SARVO_BUILD_DIR:-build}"
cmake --preset release -B "$build_dir"
cmake --build "$build_dir" -j"$(nproc)"

if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
  XDG_RUNTIME_DIR=$(mktemp -d /tmp/sarvo-runtime.XXXXXX)
  chmod 700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
fi

program="$build_dir/editions/sarvo"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "run: no display set; starting on a virtual X server (xvfb-run)" >&2
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$program" "$@"
fi
exec "$program" "$@"
