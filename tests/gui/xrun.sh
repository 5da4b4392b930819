#!/usr/bin/env bash
# Runs one command under a virtual X server of its own with a window manager,
# as a user's desktop has one: windows get title bars, close buttons and Alt+F4,
# and become active only when the window manager says so.
#
#   xrun.sh WIDTHxHEIGHT COMMAND [ARGS...]
#
# The server takes the first free display, so several runs can go at once.
set -euo pipefail

size=$1
shift

work=$(mktemp -d /tmp/sarvo-xrun.XXXXXX)
chmod 700 "$work"
server=
manager=
cleanup() {
  [[ -n "$manager" ]] && kill "$manager" 2>/dev/null || true
  [[ -n "$server" ]] && kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# -displayfd writes the number of the display it found free once it listens.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" \
  2>"$work/xvfb.log" &
server=$!
for _ in $(seq 1 200); do
  [[ -s "$work/display" ]] && break
  sleep 0.05
done
if [[ ! -s "$work/display" ]]; then
  echo "xrun: the X server did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"

HOME="$work" openbox --sm-disable >"$work/openbox.log" 2>&1 &
manager=$!
# The manager is ready once it owns the screen's manager selection.
for _ in $(seq 1 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done

export QT_QPA_PLATFORM=xcb
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/x11-leaks.supp:print_suppressions=0"
export XDG_RUNTIME_DIR="$work"
"$@"
