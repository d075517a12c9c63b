/*
 * Compares the divisor kernels' sumUpTo with sums got another way: from a remainder loop for small
 * numbers and short stretches, and from literal values for large ones. Kernels are looked up at
 * run time, by name or by the largest number they take, and a test that finds none is skipped, not
 * failed. One table of reference sums is built on first use and shared by the per-kernel runs. The
 * last suite calls divisorSumUpTo instead, with numbers around 2^16, 2^24, 2^31 and 2^53.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "kernels_under_test.h"
#include "numeric/divisor_kernels.h"
#include "numeric/divisor_sum.h"

namespace {

using kernel_tests::KernelCase;
using kernel_tests::kernelNamed;
using kernel_tests::laneKernelsFor;
using numeric::kernels::availableKernels;
using numeric::kernels::DivisorKernel;

// The divisors of n from first to last, added up with the remainder operator.
std::int64_t remainderLoopSum(std::int64_t n, std::int64_t first, std::int64_t last) {
  std::int64_t sum = 0;
  // Both ends are included, and first must be at least 1 because a remainder by 0 is undefined. An
  // empty range, with last below first, gives 0.
  for (std::int64_t i = first; i <= last; ++i) {
    if (n % i == 0) sum += i;
  }
  return sum;
}

TEST(DivisorKernels, PlainLoopComesLastAndTakesEveryNumber) {
  const auto kernels = availableKernels();
  ASSERT_FALSE(kernels.empty());
  EXPECT_STREQ(kernels.back().name, "Plain");
  // Ascending order means that the first kernel whose largestNumber is at least n is also the one
  // with the narrowest sufficient range. Equal ranges may stand side by side, since the comparison
  // is strict.
  EXPECT_TRUE(std::is_sorted(kernels.begin(), kernels.end(),
                             [](const auto& a, const auto& b) { return a.largestNumber < b.largestNumber; }));
}

class EachKernel : public ::testing::TestWithParam<KernelCase> {
 protected:
  void SetUp() override {
    kernel_ = kernelNamed(GetParam().name);
    // A skip in SetUp keeps the test body from running, so the bodies use kernel_ without a null
    // check of their own.
    if (kernel_ == nullptr) GTEST_SKIP() << "not in this build or not run by this processor";
  }
  const DivisorKernel* kernel_ = nullptr;
};

// The remainder loop's sums for every k up to 20000, once for all kernels.
struct ReferenceSums {
  std::int64_t toHalf;  // limit k / 2, as the perfect-number search
  std::int64_t belowK;  // limit k - 1, as the amicable-pair search
  std::int64_t all;     // limit k
};

constexpr std::uint32_t kEveryNumberTop = 20000;

const std::vector<ReferenceSums>& referenceSums() {
  // A local static is filled once, on the first call, however many kernels ask for it. That
  // matters because the two loops take about 200 million remainders. Index 0 is left at zeros so
  // that result[k] belongs to k itself.
  static const std::vector<ReferenceSums> sums = [] {
    std::vector<ReferenceSums> result(kEveryNumberTop + 1);
    for (std::uint32_t k = 1; k <= kEveryNumberTop; ++k) {
      std::int64_t running = 0;
      for (std::uint32_t i = 1; i <= k; ++i) {
        // The order of these three steps decides what each sum holds: belowK is taken before k
        // itself is added, toHalf after k / 2 has been. For k = 6, toHalf is 1 + 2 + 3 = 6 at i =
        // 3, belowK is still 6 at i = 6, and all ends at 12. For k = 1 no i equals k / 2 = 0, so
        // toHalf stays 0.
        if (i == k) result[k].belowK = running;
        if (k % i == 0) running += i;
        if (i == k / 2) result[k].toHalf = running;
      }
      result[k].all = running;
    }
    return result;
  }();
  return sums;
}

// Every i for every k, with the searches' limits and the whole range, so each
// position of the last partial vector is met many times.
TEST_P(EachKernel, SameAsTheRemainderLoopForEveryNumberTo20000) {
  // The minimum is taken in 64 bits and only then narrowed, so a largestNumber beyond 32 bits is
  // not cut short; the result is at most 20000.
  const auto top =
      static_cast<std::uint32_t>(std::min<std::int64_t>(kEveryNumberTop, kernel_->largestNumber));
  const auto& reference = referenceSums();
  for (std::uint32_t k = 1; k <= top; ++k) {
    // For k = 1 both of these limits would be 0. The kernels are called here only with limits of
    // at least 1; the limit 0 is tried through divisorSumUpTo further down.
    if (k >= 2) {
      ASSERT_EQ(kernel_->sumUpTo(k, k / 2), reference[k].toHalf) << "k = " << k << ", limit k / 2";
      ASSERT_EQ(kernel_->sumUpTo(k, k - 1), reference[k].belowK) << "k = " << k << ", limit k - 1";
    }
    ASSERT_EQ(kernel_->sumUpTo(k, k), reference[k].all) << "k = " << k << ", limit k";
  }
}

INSTANTIATE_TEST_SUITE_P(Kernels, EachKernel,
                         ::testing::Values(KernelCase{"Plain"}, KernelCase{"Lanes16"},
                                           KernelCase{"FloatLanes"}, KernelCase{"RemainderLanes"},
                                           KernelCase{"DoubleLanes"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Numbers at the top of each lane kernel's range, and numbers with many
// divisors; the sums come from the numbers' factorisations:
// 2147483646 = 2 * 3^2 * 7 * 11 * 31 * 151 * 331, 2147483644 = 2^2 * 233 *
// 1103 * 2089, 1102701600 = 2^5 * 3^4 * 5^2 * 7 * 11 * 13 * 17, 735134400 =
// 2^6 * 3^3 * 5^2 * 7 * 11 * 13 * 17, 16777217 = 97 * 257 * 673, 8589934590
// = 2 * 3 * 5 * 17 * 257 * 65537.
struct LargeCase {
  // Becomes part of the test's name, so it must be unique within its table and made of letters and
  // digits.
  const char* name;
  std::int64_t n;
  // Divisors up to and including this one count. For 2^53 - 1 with limit 2^24 they are 1, 6361 and
  // 69431, which gives 75793; the next prime factor, 20394401, is already past 16777216.
  std::int64_t limit;
  // Needs 64 bits even where n fits in 31: all the divisors of 2147483646 add up to 6045990912,
  // which is more than 2^32.
  std::int64_t sum;
  // GoogleTest finds this friend through the argument's type and prints the name in messages,
  // instead of the bytes of the struct.
  friend void PrintTo(const LargeCase& test, std::ostream* out) { *out << test.name; }
};

class LargeNumbers : public ::testing::TestWithParam<LargeCase> {};

TEST_P(LargeNumbers, EveryLaneKernelThatTakesTheNumber) {
  const LargeCase& test = GetParam();
  const auto kernels = laneKernelsFor(test.n);
  // Without this skip the loop below would check nothing and the test would pass on a processor
  // that runs no suitable kernel.
  if (kernels.empty()) GTEST_SKIP() << "no lane kernel takes this number here";
  for (const DivisorKernel* kernel : kernels) {
    EXPECT_EQ(kernel->sumUpTo(test.n, test.limit), test.sum) << kernel->name;
  }
}

// Up to 2^24 a float holds every whole number exactly, and up to 2^53 a double does. 2^24 + 1 is
// the first whole number that a float cannot hold, hence the cases on both sides.
constexpr std::int64_t kTwoTo24 = std::int64_t{1} << 24;
constexpr std::int64_t kTwoTo53 = std::int64_t{1} << 53;

INSTANTIATE_TEST_SUITE_P(
    Tops, LargeNumbers,
    ::testing::Values(LargeCase{"Lanes16TopEveryDivisor", 65535, 65535, 111456},  // 3 * 5 * 17 * 257
                      LargeCase{"Lanes16TopPrime", 65521, 65521, 65522},
                      LargeCase{"Lanes16TopEvenToHalf", 65534, 32767, 51202},  // 2 * 7 * 31 * 151
                      LargeCase{"TwoTo24EveryDivisor", kTwoTo24, kTwoTo24, 2 * kTwoTo24 - 1},
                      LargeCase{"BelowTwoTo24EveryDivisor", kTwoTo24 - 1, kTwoTo24 - 1, 38054016},
                      LargeCase{"PrimeBelowTwoTo24", 16777213, 16777213, 16777214},
                      LargeCase{"AboveTwoTo24ToHalf", kTwoTo24 + 1, kTwoTo24 / 2, 264199},
                      LargeCase{"PrimeAboveTwoTo24EveryDivisor", 16777259, 16777259, 16777260},
                      LargeCase{"HighlyCompositeEveryDivisor", 735134400, 735134400, 3809756160},
                      LargeCase{"HighlyCompositeToHalf", 1102701600, 551350800, 4614182496},
                      LargeCase{"HighlyCompositeToTwoTo20", 1102701600, 1 << 20, 133185858},
                      LargeCase{"FourTimesThreePrimesToHalf", 2147483644, 1073741822, 1631972036},
                      LargeCase{"Int32MaxPrimeToHalf", 2147483647, 1073741823, 1},
                      LargeCase{"Int32MaxPrimeEveryDivisor", 2147483647, 2147483647, 2147483648},
                      LargeCase{"BelowInt32MaxToHalf", 2147483646, 1073741823, 3898507266},
                      LargeCase{"BelowInt32MaxEveryDivisor", 2147483646, 2147483646, 6045990912},
                      LargeCase{"BelowInt32MaxLimitOne", 2147483646, 1, 1},
                      LargeCase{"TwoTo31ToHalf", 2147483648, 1073741824, 2147483647},
                      LargeCase{"PrimeBeyondTwoTo32", 4294967311, std::int64_t{1} << 26, 1},
                      LargeCase{"TwiceTwoTo32MinusOne", 8589934590, kTwoTo24, 51846450},
                      LargeCase{"TwoTo53", kTwoTo53, kTwoTo24, 2 * kTwoTo24 - 1},
                      LargeCase{"TwoTo53MinusOne", kTwoTo53 - 1, kTwoTo24, 75793},  // 6361 * 69431 * 20394401
                      LargeCase{"PrimeBelowTwoTo53", kTwoTo53 - 111, kTwoTo24, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The running remainders, tried where their rounds start and end: the sums
// of windows first..last (as the difference of two sums) against the
// remainder loop over the window alone, so that windows far up a large
// number cost little.
struct WindowCase {
  const char* name;
  std::int64_t n;
  std::int64_t first;
  std::int64_t last;
  friend void PrintTo(const WindowCase& test, std::ostream* out) { *out << test.name; }
};

// The fixture is a template so that the window and sweep suites, whose parameters differ in type,
// share one lookup and skip. The aliases below give each suite a plain name, which TEST_P needs.
template <typename Case>
class RemainderLanes : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    kernel_ = kernelNamed("RemainderLanes");
    if (kernel_ == nullptr) GTEST_SKIP() << "not in this build or not run by this processor";
  }
  const DivisorKernel* kernel_ = nullptr;
};

using RemainderLanesWindows = RemainderLanes<WindowCase>;

TEST_P(RemainderLanesWindows, SameAsTheRemainderLoop) {
  const WindowCase& test = GetParam();
  // sumUpTo starts at 1, so the part below the window is taken off again. A window that starts at
  // 1 has nothing below it, and the kernel is then not called with limit 0.
  const std::int64_t below = test.first > 1 ? kernel_->sumUpTo(test.n, test.first - 1) : 0;
  EXPECT_EQ(kernel_->sumUpTo(test.n, test.last) - below, remainderLoopSum(test.n, test.first, test.last));
}

// The rounds start at the first i whose square exceeds 8 n: 131073 for
// 2^31 - 2, 11586 for 2^24 + 1.
INSTANTIATE_TEST_SUITE_P(
    Windows, RemainderLanesWindows,
    ::testing::Values(WindowCase{"BelowInt32MaxFromOne", 2147483646, 1, 300000},
                      WindowCase{"HighlyCompositeFromOne", 1102701600, 1, 200000},
                      WindowCase{"AboveTwoTo24FromOne", kTwoTo24 + 1, 1, 100000},
                      WindowCase{"BelowInt32MaxAroundHalf", 2147483646, 1073741823 - 1000, 1073741823 + 1000},
                      WindowCase{"BelowInt32MaxAroundThird", 2147483646, 715827882 - 77, 715827882 + 1000},
                      WindowCase{"BelowInt32MaxLastRounds", 2147483646, 2147483646 - 100, 2147483646},
                      WindowCase{"Int32MaxPrimeLastRounds", 2147483647, 2147483647 - 100, 2147483647},
                      WindowCase{"HighlyCompositeDivisorsNearTwoTo20", 1102701600, 1000000, 1100000},
                      WindowCase{"HighlyCompositeAroundASeventh", 1102701600, 157528800 - 33, 157528800 + 31}),
    [](const auto& info) { return std::string(info.param.name); });

// Every limit over a stretch that holds the first running rounds, so each
// of them is cut after every lane.
struct SweepCase {
  const char* name;
  std::int64_t n;
  std::int64_t firstLimit;
  std::int64_t lastLimit;
  friend void PrintTo(const SweepCase& test, std::ostream* out) { *out << test.name; }
};

using RemainderLanesSweep = RemainderLanes<SweepCase>;

TEST_P(RemainderLanesSweep, EveryLimitSameAsTheRemainderLoop) {
  const SweepCase& test = GetParam();
  // Starts with the divisors below the first limit, and the loop then needs a single remainder per
  // limit instead of a new sum. For 2^24 + 1 this is 1 + 97 + 257 + 673 = 1028, and it stays so up
  // to 11700 because the next divisor is 24929.
  std::int64_t expected = remainderLoopSum(test.n, 1, test.firstLimit - 1);
  for (std::int64_t limit = test.firstLimit; limit <= test.lastLimit; ++limit) {
    // The limit is inclusive, so a divisor has to be added before the comparison at that same
    // limit.
    if (test.n % limit == 0) expected += limit;
    ASSERT_EQ(kernel_->sumUpTo(test.n, limit), expected) << "limit " << limit;
  }
}

// Each stretch has limits on both sides of the first i whose square exceeds 8 n. For 735134400
// that is 76689: 8 n is 5881075200, and 76688 squared is 5881049344, just short of it.
INSTANTIATE_TEST_SUITE_P(Sweeps, RemainderLanesSweep,
                         ::testing::Values(SweepCase{"BelowInt32Max", 2147483646, 131000, 131200},
                                           SweepCase{"HighlyComposite", 735134400, 76600, 76800},
                                           SweepCase{"AboveTwoTo24", kTwoTo24 + 1, 11500, 11700}),
                         [](const auto& info) { return std::string(info.param.name); });

// divisorSumUpTo hands each number to a kernel that is exact for it, right
// up to the edge of each range, and keeps its rules for the limit there.
struct DispatchCase {
  const char* name;
  std::int64_t n;
  std::int64_t limit;
  friend void PrintTo(const DispatchCase& test, std::ostream* out) { *out << test.name; }
};

class KernelBoundaries : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(KernelBoundaries, SameAsTheRemainderLoop) {
  const DispatchCase& test = GetParam();
  // A limit below 1 takes in no divisor, so the sum is 0. Capping the limit at n changes no sum,
  // since no i above n divides it, but spares the loop: for 65535 with limit 1000000 it ends at
  // 65535.
  const std::int64_t expected = test.limit < 1 ? 0 : remainderLoopSum(test.n, 1, std::min(test.limit, test.n));
  EXPECT_EQ(numeric::divisorSumUpTo(test.n, test.limit), expected);
}

INSTANTIATE_TEST_SUITE_P(Ranges, KernelBoundaries,
                         ::testing::Values(DispatchCase{"Lanes16LastBeyondN", 65535, 1000000},
                                           DispatchCase{"FirstAboveLanes16BeyondN", 65536, 1000000},
                                           DispatchCase{"FirstAboveLanes16LimitOne", 65536, 1},
                                           DispatchCase{"FirstAboveLanes16LimitZero", 65536, 0},
                                           DispatchCase{"FloatLastLimitOne", kTwoTo24, 1},
                                           DispatchCase{"FirstAboveFloatBeyondN", kTwoTo24 + 1, 2 * kTwoTo24},
                                           DispatchCase{"RemainderLanesLast", 2147483647, 300000},
                                           DispatchCase{"FirstAboveRemainderLanes", 2147483648, 300000},
                                           DispatchCase{"DoubleLast", kTwoTo53, 100000},
                                           DispatchCase{"FirstAboveDouble", kTwoTo53 + 2, 100000},
                                           DispatchCase{"FirstAboveDoubleLimitZero", kTwoTo53 + 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
