// The perfect-number search beside a naive loop of 32-bit remainders, on the
// same bounds, so the ratio of their divisibility tests per second can be
// read from one run.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "numeric/perfect_search.h"
#include "peak_memory.h"

namespace {

// floor(N / 2) * ceil(N / 2): every i up to k / 2 for every k up to N.
double divisibilityTests(std::int64_t bound) { return static_cast<double>((bound / 2) * ((bound + 1) / 2)); }

void countTests(benchmark::State& state) {
  state.counters["tests/s"] =
      benchmark::Counter(divisibilityTests(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

void perfectSearch(benchmark::State& state) {
  const PeakMemory memory;
  const auto bound = static_cast<double>(state.range(0));
  for (auto _ : state) {
    auto found = numeric::perfectNumbersUpTo(bound);
    benchmark::DoNotOptimize(found);
  }
  countTests(state);
  memory.report(state);
}

// The plain loop written out: k % i on 32-bit integers, no shortcut.
void naiveReference(benchmark::State& state) {
  const auto bound = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    std::int32_t found = 0;
    for (std::int32_t k = 1; k <= bound; ++k) {
      std::int32_t sum = 0;
      for (std::int32_t i = 1; i <= k / 2; ++i) {
        if (k % i == 0) sum += i;
      }
      if (sum == k) ++found;
    }
    benchmark::DoNotOptimize(found);
  }
  countTests(state);
}

}  // namespace

BENCHMARK(perfectSearch)->Arg(1000)->Arg(10000)->Arg(20000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(naiveReference)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
