/*
 * Checks nextDivisor in two ways. Single calls are compared with a remainder loop over the same
 * range, with 0 standing for no divisor. Whole walks feed each result into the start of the next
 * call, and the list they collect must equal one built from divisor pairs, so a divisor that is
 * missed, repeated or out of order shows up.
 */
#include "numeric/next_divisor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using numeric::nextDivisor;

// nextDivisor's rules, the plain way: every i from `from` to last (taken no
// further than n), by the remainder operator.
std::int64_t remainderLoopNext(std::int64_t n, std::int64_t from, std::int64_t last) {
  // Stopping at n loses nothing, as no larger i divides it. The start must be at least 1, and a
  // start above the end gives 0, which cannot be mistaken for a divisor.
  for (std::int64_t i = from; i <= std::min(last, n); ++i) {
    if (n % i == 0) return i;
  }
  return 0;
}

struct NextCase {
  const char* name;
  std::int64_t n;
  std::int64_t from;
  std::int64_t last;
  friend void PrintTo(const NextCase& test, std::ostream* out) { *out << test.name; }
};

class NextDivisorCases : public ::testing::TestWithParam<NextCase> {};

// Both ends of the range count. For 720720 from 1002, last = 1008 must give 1008 (720720 = 1008 *
// 715), while last = 1007 must give 0.
TEST_P(NextDivisorCases, SameAsTheRemainderLoop) {
  const NextCase& test = GetParam();
  EXPECT_EQ(nextDivisor(test.n, test.from, test.last), remainderLoopNext(test.n, test.from, test.last));
}

constexpr std::int64_t kTwoTo16 = std::int64_t{1} << 16;
constexpr std::int64_t kTwoTo24 = std::int64_t{1} << 24;
constexpr std::int64_t kTwoTo53 = std::int64_t{1} << 53;

// 720720 = 2^4 * 3^2 * 5 * 7 * 11 * 13; 65521, 16777213, 2^31 - 1 and
// 100000007 are prime; 2^53 - 1 = 6361 * 69431 * 20394401.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextDivisorCases,
    ::testing::Values(NextCase{"OneItself", 1, 1, 1}, NextCase{"OneLastAboveN", 1, 1, 100},
                      NextCase{"OneFromAboveN", 1, 2, 100}, NextCase{"TwoFromOne", 2, 1, 2},
                      NextCase{"TwoFromTwo", 2, 2, 1000}, NextCase{"FromAboveLast", 720720, 11, 10},
                      NextCase{"FromIsLastAtDivisor", 720720, 1001, 1001},
                      NextCase{"FromIsLastNotDivisor", 720720, 1002, 1002},
                      NextCase{"FromAtDivisor", 720720, 1001, 5000},
                      NextCase{"LastAtDivisor", 720720, 1002, 1008},
                      NextCase{"LastJustBelowDivisor", 720720, 1002, 1007},
                      NextCase{"NoDivisorPastHalf", 720720, 360361, 720719},
                      NextCase{"LastAboveN", 720720, 360361, 10000000},
                      NextCase{"PrimeBelowTwoTo16", 65521, 2, 65520}, NextCase{"PrimeItself", 65521, 2, 65521},
                      NextCase{"BelowTwoTo16", kTwoTo16 - 1, 258, kTwoTo16 - 1},
                      NextCase{"TwoTo16", kTwoTo16, kTwoTo16 / 2 + 1, kTwoTo16},
                      NextCase{"TwoTo16PlusOne", kTwoTo16 + 1, 2, kTwoTo16},
                      NextCase{"PrimeBelowTwoTo24", 16777213, 2, 3000000},
                      NextCase{"TwoTo24", kTwoTo24, 4097, 1000000},
                      NextCase{"TwoTo24PlusOne", kTwoTo24 + 1, 98, 1000000},
                      NextCase{"PrimeAboveTwoTo24", 100000007, 2, 3000000},
                      NextCase{"Int32MaxPrime", 2147483647, 2, 3000000},
                      NextCase{"Int32MaxPrimeItself", 2147483647, 2147483000, 2147483647},
                      NextCase{"BelowInt32Max", 2147483646, 332, 3000000},
                      NextCase{"BelowInt32MaxHalf", 2147483646, 1073741000, 1073741823},
                      NextCase{"TwoTo31", 2147483648, 3, 3000000},
                      NextCase{"TwoTo53", kTwoTo53, (1 << 20) + 1, 1 << 22},
                      NextCase{"TwoTo53MinusOne", kTwoTo53 - 1, 6362, 100000},
                      NextCase{"AboveTwoTo53", kTwoTo53 + 2, 3, 1000000}),
    [](const auto& info) { return std::string(info.param.name); });

// The perfect-number check's walk: a bounded stretch at a time from 1 to
// n / 2, each call starting after the divisor before.
std::vector<std::int64_t> walkToHalf(std::int64_t n, std::int64_t stretch) {
  std::vector<std::int64_t> divisors;
  const std::int64_t half = n / 2;
  for (std::int64_t from = 1; from <= half;) {
    // A stretch of 33 from 1 ends at 33, because last is itself searched; the final stretch is cut
    // at half.
    const std::int64_t last = std::min(half, from + stretch - 1);
    const std::int64_t found = nextDivisor(n, from, last);
    if (found == 0) {
      from = last + 1;
    } else {
      divisors.push_back(found);
      // Goes on right after the divisor, not after the stretch, which may hold more. For 33550336
      // the first stretch of 33 holds 1, 2, 4, 8, 16 and 32, and a jump to 34 would lose all but
      // the first.
      from = found + 1;
    }
  }
  return divisors;
}

// The divisors up to n / 2 from the pairs i, n / i with i up to the square
// root: a different way to the same list, fast enough for every n here.
std::vector<std::int64_t> divisorsToHalf(std::int64_t n) {
  std::vector<std::int64_t> divisors;
  for (std::int64_t i = 1; i * i <= n; ++i) {
    if (n % i != 0) continue;
    divisors.push_back(i);
    // At a square root the two halves of the pair are the same number, such as 4096 for 2^24,
    // which must be listed once.
    if (i != n / i) divisors.push_back(n / i);
  }
  // The pairs come out of order, as 1, 6, 2, 3 for n = 6, and upper_bound needs them sorted. It
  // then cuts after n / 2 = 3, which leaves 1, 2, 3. For n = 1 the half is 0 and the list ends up
  // empty, like the walk's.
  std::sort(divisors.begin(), divisors.end());
  divisors.erase(std::upper_bound(divisors.begin(), divisors.end(), n / 2), divisors.end());
  return divisors;
}

struct WalkCase {
  const char* name;
  std::int64_t n;
  // How many candidates one call may search. With 1, every call tests a single number, so 720720
  // takes 360360 calls.
  std::int64_t stretch;
  friend void PrintTo(const WalkCase& test, std::ostream* out) { *out << test.name; }
};

class DivisorWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(DivisorWalk, FindsEveryDivisorUpToHalf) {
  const WalkCase& test = GetParam();
  EXPECT_EQ(walkToHalf(test.n, test.stretch), divisorsToHalf(test.n));
}

INSTANTIATE_TEST_SUITE_P(Walks, DivisorWalk,
                         ::testing::Values(WalkCase{"One", 1, 1}, WalkCase{"Six", 6, 1},
                                           WalkCase{"HighlyCompositeOneByOne", 720720, 1},
                                           WalkCase{"PerfectByThirtyThree", 33550336, 33},
                                           WalkCase{"BelowTwoTo16ByOne", 65534, 1},
                                           WalkCase{"TwoTo24ByThousand", kTwoTo24, 1000},
                                           WalkCase{"PrimeAboveTwoTo24By4099", 100000007, 4099},
                                           WalkCase{"HighlyCompositeByTwoTo16", 1102701600, 1 << 16},
                                           WalkCase{"Int32MaxPrimeByTwoTo16", 2147483647, 1 << 16},
                                           WalkCase{"BelowInt32MaxByTwoTo20", 2147483646, 1 << 20}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
