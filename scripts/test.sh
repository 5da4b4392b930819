#!/usr/bin/env bash
# Builds Sarvo with AddressSanitizer and UndefinedBehaviorSanitizer, runs the
# test suite, then builds the reader fuzzer with clang and replays its seed
# corpus. Any failure ends the script with a non-zero status. The builds are
# the presets ci and fuzz of CMakePresets.json.
#
# SARVO_BUILD_DIR       build folder of the test suite (default build-ci)
# SARVO_FUZZ_BUILD_DIR  build folder of the fuzzer (default build-fuzz)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/setup.sh

build_dir="${SARVO_BUILD_DIR:-build-ci}"
fuzz_dir="${SARVO_FUZZ_BUILD_DIR:-build-fuzz}"
jobs=$(nproc)

runtime_dir=$(mktemp -d /tmp/sarvo-test-runtime.XXXXXX)
trap 'rm -rf "$runtime_dir"' EXIT
chmod 700 "$runtime_dir"
export XDG_RUNTIME_DIR="$runtime_dir"
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

echo "== test suite ($build_dir)"
cmake --preset ci -B "$build_dir"
cmake --build "$build_dir" -j"$jobs"
ctest --test-dir "$build_dir" --output-on-failure -j"$jobs"

echo "== fuzzer corpora ($fuzz_dir)"
cmake --preset fuzz -B "$fuzz_dir"
cmake --build "$fuzz_dir" --target sarvo_fuzzers -j"$jobs"
ctest --test-dir "$fuzz_dir" --output-on-failure

echo "== all passed"
