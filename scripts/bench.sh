#!/usr/bin/env bash
# Builds the reader and writer benchmarks and the editor's save benchmark
# (Release) into build-bench/ and runs them; arguments go to the benchmark
# programs (e.g. --benchmark_filter=BM_Read).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/setup.sh

build_dir="${SARVO_BENCH_BUILD_DIR:-build-bench}"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DSARVO_BENCH=ON -DSARVO_TESTS=OFF
cmake --build "$build_dir" --target reader_bench editor_bench -j"$(nproc)"
"$build_dir/tests/bench/reader_bench" "$@"
"$build_dir/tests/bench/editor_bench" "$@"
