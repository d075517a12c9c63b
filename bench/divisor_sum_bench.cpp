// Divisibility tests per nanosecond of the calculators' trial division: each
// loop next to a naive one that does the same tests with the 32-bit
// remainder operator, so the ratio of their counters is the speed-up. The
// counter `tests` is a rate per second, so "tests=12.3G/s" reads as 12.3
// tests per nanosecond.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "numeric/divisor_sum.h"
#include "numeric/next_divisor.h"

namespace {

// The sum is 64-bit: a check of 2147483646 adds up 3.9 billion.
std::int64_t naiveSum(std::int32_t k, std::int32_t last) {
  std::int64_t sum = 0;
  for (std::int32_t i = 1; i <= last; ++i) {
    if (k % i == 0) sum += i;
  }
  return sum;
}

void reportTests(benchmark::State& state, std::int64_t testsPerRun) {
  state.counters["tests"] =
      benchmark::Counter(static_cast<double>(testsPerRun), benchmark::Counter::kIsIterationInvariantRate);
}

std::int64_t perfectSearchTests(std::int64_t bound) {
  std::int64_t tests = 0;
  for (std::int64_t k = 1; k <= bound; ++k) tests += k / 2;
  return tests;
}

// The perfect-number search: every i up to k / 2 for every k up to the bound.
void BM_PerfectSearchNaive(benchmark::State& state) {
  const auto bound = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    std::int32_t found = 0;
    for (std::int32_t k = 1; k <= bound; ++k) {
      if (naiveSum(k, k / 2) == k) ++found;
    }
    benchmark::DoNotOptimize(found);
  }
  reportTests(state, perfectSearchTests(bound));
}

void BM_PerfectSearchFast(benchmark::State& state) {
  const std::int64_t bound = state.range(0);
  for (auto _ : state) {
    std::int32_t found = 0;
    for (std::int64_t k = 1; k <= bound; ++k) {
      if (numeric::divisorSumUpTo(k, k / 2) == k) ++found;
    }
    benchmark::DoNotOptimize(found);
  }
  reportTests(state, perfectSearchTests(bound));
}

std::int64_t amicableSearchTests(std::int32_t bound) {
  std::int64_t tests = 0;
  for (std::int32_t k = 2; k <= bound; ++k) {
    const auto s1 = static_cast<std::int32_t>(naiveSum(k, k - 1));
    tests += k - 1;
    if (s1 > 1) tests += s1 - 1;
  }
  return tests;
}

// The amicable-pair search: the sum s1 of k below k, then the sum of s1 below s1.
void BM_AmicableSearchNaive(benchmark::State& state) {
  const auto bound = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    std::int32_t hits = 0;
    for (std::int32_t k = 2; k <= bound; ++k) {
      const auto s1 = static_cast<std::int32_t>(naiveSum(k, k - 1));
      if (naiveSum(s1, s1 - 1) == k) ++hits;
    }
    benchmark::DoNotOptimize(hits);
  }
  reportTests(state, amicableSearchTests(bound));
}

void BM_AmicableSearchFast(benchmark::State& state) {
  const std::int64_t bound = state.range(0);
  for (auto _ : state) {
    std::int32_t hits = 0;
    for (std::int64_t k = 2; k <= bound; ++k) {
      const std::int64_t s1 = numeric::divisorSumUpTo(k, k - 1);
      if (numeric::divisorSumUpTo(s1, s1 - 1) == k) ++hits;
    }
    benchmark::DoNotOptimize(hits);
  }
  reportTests(state, amicableSearchTests(static_cast<std::int32_t>(bound)));
}

// The first 2^23 tests of the perfect-number check of one large number.
constexpr std::int32_t kCheckSlice = 1 << 23;

void BM_CheckNaive(benchmark::State& state) {
  const auto number = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(naiveSum(number, kCheckSlice));
  reportTests(state, kCheckSlice);
}

void BM_CheckFast(benchmark::State& state) {
  const std::int64_t number = state.range(0);
  for (auto _ : state) benchmark::DoNotOptimize(numeric::divisorSumUpTo(number, kCheckSlice));
  reportTests(state, kCheckSlice);
}

// The whole check of one large number: every i up to n / 2.
void BM_WholeCheckNaive(benchmark::State& state) {
  const auto number = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(naiveSum(number, number / 2));
  reportTests(state, number / 2);
}

void BM_WholeCheckFast(benchmark::State& state) {
  const std::int64_t number = state.range(0);
  for (auto _ : state) benchmark::DoNotOptimize(numeric::divisorSumUpTo(number, number / 2));
  reportTests(state, number / 2);
}

// The check as the program runs it: a walk through the divisors up to n / 2,
// asking nextDivisor for the next one a stretch of at most range(1)
// candidates at a time, so that the screen can be drawn between calls.
void BM_WholeCheckWalk(benchmark::State& state) {
  const std::int64_t number = state.range(0);
  const std::int64_t stretch = state.range(1);
  const std::int64_t half = number / 2;
  for (auto _ : state) {
    std::int64_t divisors = 0;
    for (std::int64_t from = 1; from <= half;) {
      const std::int64_t last = std::min(half, from + stretch - 1);
      const std::int64_t found = numeric::nextDivisor(number, from, last);
      if (found == 0) {
        from = last + 1;
      } else {
        ++divisors;
        from = found + 1;
      }
    }
    benchmark::DoNotOptimize(divisors);
  }
  reportTests(state, half);
}

}  // namespace

BENCHMARK(BM_PerfectSearchNaive)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerfectSearchFast)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AmicableSearchNaive)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AmicableSearchFast)->Arg(10000)->Unit(benchmark::kMillisecond);
// Below 2^24 and near 2^31.
BENCHMARK(BM_CheckNaive)->Arg(16777215)->Arg(2147483646)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckFast)->Arg(16777215)->Arg(2147483646)->Unit(benchmark::kMillisecond);
// 16777215 / 2 is about 2^23: its slice above is its whole check.
BENCHMARK(BM_WholeCheckNaive)->Arg(100000007)->Arg(2147483646)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeCheckFast)->Arg(16777215)->Arg(100000007)->Arg(2147483646)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeCheckWalk)
    ->ArgsProduct({{16777215, 100000007, 2147483646}, {1 << 16, 1 << 20}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
