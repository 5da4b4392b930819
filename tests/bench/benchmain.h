#pragma once

// main() of a benchmark program: the heap is set up as the programs set it
// up at start, then the benchmarks run.

#include "platform/heap.h"

#include <benchmark/benchmark.h>

#define SARVO_BENCHMARK_MAIN()                                                                                         \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        sarvo::KeepFreedMemoryForReuse();                                                                              \
        benchmark::Initialize(&argc, argv);                                                                            \
        benchmark::RunSpecifiedBenchmarks();                                                                           \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }
