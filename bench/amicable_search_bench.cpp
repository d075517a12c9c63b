// The amicable-pair search beside a naive loop of 32-bit `%` tests, both
// trying every i below k and below k's divisor sum. Each reports its
// divisibility tests per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "numeric/amicable_search.h"

namespace {

// How many divisibility tests a search to the bound makes: k - 1 for each k,
// then s1 - 1 for its divisor sum s1 (found here by a sieve, untimed).
double divisibilityTests(std::int64_t bound) {
  std::vector<std::int64_t> sums(static_cast<std::size_t>(bound) + 1, 0);
  for (std::int64_t d = 1; d <= bound / 2; ++d) {
    for (std::int64_t multiple = 2 * d; multiple <= bound; multiple += d) sums[static_cast<std::size_t>(multiple)] += d;
  }
  double tests = 0;
  for (std::int64_t k = 2; k <= bound; ++k) {
    const std::int64_t s1 = sums[static_cast<std::size_t>(k)];
    tests += static_cast<double>(k - 1) + static_cast<double>(s1 > 1 ? s1 - 1 : 0);
  }
  return tests;
}

// The reference: the search as a plain loop of 32-bit remainders.
int naiveHits(std::int32_t bound) {
  int hits = 0;
  for (std::int32_t k = 2; k <= bound; ++k) {
    std::int32_t s1 = 0;
    for (std::int32_t i = 1; i <= k - 1; ++i) {
      if (k % i == 0) s1 += i;
    }
    std::int32_t s2 = 0;
    for (std::int32_t i = 1; i <= s1 - 1; ++i) {
      if (s1 % i == 0) s2 += i;
    }
    if (s2 == k) ++hits;
  }
  return hits;
}

void setRate(benchmark::State& state, std::int64_t bound) {
  state.counters["tests/s"] = benchmark::Counter(divisibilityTests(bound) * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}

void BM_AmicableSearch(benchmark::State& state) {
  const std::int64_t bound = state.range(0);
  std::size_t hits = 0;
  for (auto _ : state) {
    hits = numeric::amicableHits(bound).size();
    benchmark::DoNotOptimize(hits);
  }
  if (static_cast<int>(hits) != naiveHits(static_cast<std::int32_t>(bound))) {
    state.SkipWithError("the search and the naive loop disagree");
  }
  setRate(state, bound);
}

void BM_NaiveAmicableSearch(benchmark::State& state) {
  const auto bound = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    int hits = naiveHits(bound);
    benchmark::DoNotOptimize(hits);
  }
  setRate(state, bound);
}

BENCHMARK(BM_AmicableSearch)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NaiveAmicableSearch)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
