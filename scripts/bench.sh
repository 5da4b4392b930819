#!/usr/bin/env bash
# Builds the benchmarks (Release) into build-bench/ and runs them: the reader
# and writer, the editor's save, the row, grid and timing commands, and the
# tools, the translation loaders and the film's time tables;
# arguments go to each benchmark program (e.g. --benchmark_filter=BM_Read).
# The memory and open drivers are built beside them: build-bench/tests/bench/read_memory,
# build-bench/tests/bench/open_timing and build-bench/tests/bench/longcue_timing.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/setup.sh

build_dir="${SARVO_BENCH_BUILD_DIR:-build-bench}"
cmake --preset bench -B "$build_dir"
cmake --build "$build_dir" --target sarvo_benchmarks -j"$(nproc)"
benches=(reader_bench editor_bench rowcommands_bench grid_bench secondcolumn_bench cleanup_bench searchtools_bench timing_bench overlaplist_bench cdsplit_bench translation_bench film_bench)
for bench in "${benches[@]}"; do
  "$build_dir/tests/bench/$bench" "$@"
done
