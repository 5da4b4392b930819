#!/usr/bin/env bash
# Builds the benchmarks (Release) into build-bench/ and runs them: the reader
# and writer, the editor's save, then the row, grid and timing commands;
# arguments go to each benchmark program (e.g. --benchmark_filter=BM_Read).
# The memory driver is built beside them: build-bench/tests/bench/read_memory.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/setup.sh

build_dir="${SARVO_BENCH_BUILD_DIR:-build-bench}"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DSARVO_BENCH=ON -DSARVO_TESTS=OFF
cmake --build "$build_dir" --target reader_bench read_memory editor_bench rowcommands_bench grid_bench film_bench -j"$(nproc)"
"$build_dir/tests/bench/reader_bench" "$@"
"$build_dir/tests/bench/editor_bench" "$@"
"$build_dir/tests/bench/rowcommands_bench" "$@"
"$build_dir/tests/bench/grid_bench" "$@"
"$build_dir/tests/bench/film_bench" "$@"
