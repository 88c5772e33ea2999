#include <benchmark/benchmark.h>

// The one main of tentrials_bench: the target links benchmark::benchmark, which brings none.
BENCHMARK_MAIN();
