// Each kernel's first divisor from any start, against the remainder loop.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "kernels_under_test.h"
#include "numeric/divisor_kernels.h"

namespace {

using kernel_tests::KernelCase;
using kernel_tests::kernelNamed;
using kernel_tests::laneKernelsFor;
using numeric::kernels::DivisorKernel;

// The first divisor of n from `from` to last by the remainder operator; 0 when none.
std::int64_t remainderLoopFirst(std::int64_t n, std::int64_t from, std::int64_t last) {
  for (std::int64_t i = from; i <= last; ++i) {
    if (n % i == 0) return i;
  }
  return 0;
}

class EachKernelFirst : public ::testing::TestWithParam<KernelCase> {
 protected:
  void SetUp() override {
    kernel_ = kernelNamed(GetParam().name);
    if (kernel_ == nullptr) GTEST_SKIP() << "not in this build or not run by this processor";
  }
  const DivisorKernel* kernel_ = nullptr;
};

// For every k, from each divisor's successor on: the next divisor with the
// whole rest of k to search, nothing in the stretch up to just below it, and
// the stretches of a single i at the divisor and just below it. The starts
// fall at every position of a round, and for the running remainders also
// past the division lanes.
TEST_P(EachKernelFirst, FindsEachDivisorOfEveryNumberTo10000) {
  const auto top = static_cast<std::int64_t>(std::min<std::int64_t>(10000, kernel_->largestNumber));
  for (std::int64_t k = 1; k <= top; ++k) {
    std::int64_t previous = 0;
    for (std::int64_t d = 1; d <= k; ++d) {
      if (k % d != 0) continue;
      const std::int64_t from = previous + 1;
      ASSERT_EQ(kernel_->firstDivisor(k, from, k), d) << "k = " << k << " from " << from;
      ASSERT_EQ(kernel_->firstDivisor(k, d, d), d) << "k = " << k << " at " << d;
      if (from < d) {
        ASSERT_EQ(kernel_->firstDivisor(k, from, d - 1), 0) << "k = " << k << " from " << from << " to " << d - 1;
        ASSERT_EQ(kernel_->firstDivisor(k, d - 1, d - 1), 0) << "k = " << k << " at " << d - 1;
      }
      previous = d;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kernels, EachKernelFirst,
                         ::testing::Values(KernelCase{"Plain"}, KernelCase{"Lanes16"}, KernelCase{"FloatLanes"},
                                           KernelCase{"RemainderLanes"}, KernelCase{"DoubleLanes"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Stretches of large numbers, for every lane kernel that takes the number.
// Divisors: 16777217 = 97 * 257 * 673, 2147483646 = 2 * 3^2 * 7 * 11 * 31 *
// 151 * 331, 1102701600 = 2^5 * 3^4 * 5^2 * 7 * 11 * 13 * 17, 2^53 - 1 =
// 6361 * 69431 * 20394401; 2^31 - 1 is prime. The running remainders start at
// the first i whose square exceeds 8 n: 131073 for 2^31 - 2.
struct StretchCase {
  const char* name;
  std::int64_t n;
  std::int64_t from;
  std::int64_t last;
  friend void PrintTo(const StretchCase& test, std::ostream* out) { *out << test.name; }
};

class LargeStretches : public ::testing::TestWithParam<StretchCase> {};

TEST_P(LargeStretches, EveryLaneKernelThatTakesTheNumber) {
  const StretchCase& test = GetParam();
  const auto kernels = laneKernelsFor(test.n);
  if (kernels.empty()) GTEST_SKIP() << "no lane kernel takes this number here";
  const std::int64_t expected = remainderLoopFirst(test.n, test.from, test.last);
  for (const DivisorKernel* kernel : kernels) {
    EXPECT_EQ(kernel->firstDivisor(test.n, test.from, test.last), expected) << kernel->name;
  }
}

constexpr std::int64_t kTwoTo24 = std::int64_t{1} << 24;
constexpr std::int64_t kTwoTo53 = std::int64_t{1} << 53;

INSTANTIATE_TEST_SUITE_P(
    Numbers, LargeStretches,
    ::testing::Values(StretchCase{"Lanes16TopItself", 65535, 32768, 65535},
                      StretchCase{"TwoTo24PastHalf", kTwoTo24, kTwoTo24 / 2 + 1, kTwoTo24},
                      StretchCase{"AboveTwoTo24PastSmallFactors", kTwoTo24 + 1, 674, 30000},
                      StretchCase{"AboveTwoTo24BetweenDivisors", kTwoTo24 + 1, 24930, 65280},
                      StretchCase{"Int32MaxPrimeNoDivisor", 2147483647, 2, 2000000},
                      StretchCase{"Int32MaxPrimeItself", 2147483647, 2147483647 - 1000, 2147483647},
                      StretchCase{"BelowInt32MaxAcrossRunningStart", 2147483646, 120000, 300000},
                      StretchCase{"BelowInt32MaxAtRunningStart", 2147483646, 131073, 300000},
                      StretchCase{"BelowInt32MaxHalf", 2147483646, 1073741823 - 1000, 2147483646},
                      StretchCase{"BelowInt32MaxHalfAsLast", 2147483646, 1073741823 - 77, 1073741823},
                      StretchCase{"BelowInt32MaxPastHalf", 2147483646, 1073741824, 1073741824 + 3000},
                      StretchCase{"BelowInt32MaxItself", 2147483646, 2147483646 - 100, 2147483646},
                      StretchCase{"HighlyCompositeNearTwoTo20", 1102701600, 1000001, 1100000},
                      StretchCase{"HighlyCompositeAtASeventh", 1102701600, 157528800, 157528800},
                      StretchCase{"HighlyCompositeBelowASeventh", 1102701600, 157528800 - 33, 157528799},
                      StretchCase{"TwoTo31", 2147483648, 3, 1000000},
                      StretchCase{"TwoTo53", kTwoTo53, (1 << 20) + 1, 1 << 22},
                      StretchCase{"TwoTo53MinusOne", kTwoTo53 - 1, 6362, 100000}),
    [](const auto& info) { return std::string(info.param.name); });

// Every start over a stretch, each with a window of a few rounds, so that
// a call starts and ends at every lane; the first running rounds are among
// them for the numbers above 2^16.
struct StartsCase {
  const char* name;
  std::int64_t n;
  std::int64_t firstFrom;
  std::int64_t lastFrom;
  std::int64_t window;
  friend void PrintTo(const StartsCase& test, std::ostream* out) { *out << test.name; }
};

class EveryStart : public ::testing::TestWithParam<StartsCase> {};

TEST_P(EveryStart, EveryLaneKernelThatTakesTheNumber) {
  const StartsCase& test = GetParam();
  const auto kernels = laneKernelsFor(test.n);
  if (kernels.empty()) GTEST_SKIP() << "no lane kernel takes this number here";
  for (std::int64_t from = test.firstFrom; from <= test.lastFrom; ++from) {
    const std::int64_t last = std::min(test.n, from + test.window);
    const std::int64_t expected = remainderLoopFirst(test.n, from, last);
    for (const DivisorKernel* kernel : kernels) {
      ASSERT_EQ(kernel->firstDivisor(test.n, from, last), expected) << kernel->name << " from " << from;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stretches, EveryStart,
                         ::testing::Values(StartsCase{"Lanes16Top", 65520, 65300, 65520, 150},
                                           StartsCase{"AboveTwoTo24", kTwoTo24 + 1, 11500, 11700, 70},
                                           StartsCase{"HighlyComposite", 735134400, 76600, 76800, 100},
                                           StartsCase{"BelowInt32Max", 2147483646, 131000, 131200, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
