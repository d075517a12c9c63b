/*
 * Checks numeric::divisorSumUpTo(n, limit), which sums the divisors of n from 1 to limit, against
 * known values, limits outside the number and a plain trial loop.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "numeric/divisor_sum.h"

namespace {

std::int64_t plainSum(std::int64_t n, std::int64_t limit) {
  std::int64_t sum = 0;
  for (std::int64_t i = 1; i <= limit; ++i) {
    if (n % i == 0) sum += i;
  }
  return sum;
}

TEST(DivisorSum, ProperDivisorsOfKnownNumbers) {
  EXPECT_EQ(numeric::divisorSumUpTo(6, 3), 6);
  EXPECT_EQ(numeric::divisorSumUpTo(28, 14), 28);
  EXPECT_EQ(numeric::divisorSumUpTo(220, 219), 284);
  EXPECT_EQ(numeric::divisorSumUpTo(284, 283), 220);
  EXPECT_EQ(numeric::divisorSumUpTo(28, 13), 14);  // 27.5: the divisor 14 is never tried
  EXPECT_EQ(numeric::divisorSumUpTo(97, 48), 1);
}

TEST(DivisorSum, LimitsOutsideTheNumber) {
  EXPECT_EQ(numeric::divisorSumUpTo(6, 0), 0);
  EXPECT_EQ(numeric::divisorSumUpTo(6, -5), 0);
  // 1 + 2 + 3 + 6: a limit above the number lets the number itself in.
  EXPECT_EQ(numeric::divisorSumUpTo(6, 100), 12);
  // plainSum would give 55 here, as every i divides 0; the comparison below starts at 1.
  EXPECT_EQ(numeric::divisorSumUpTo(0, 10), 0);
}

TEST(DivisorSum, SameAsThePlainLoop) {
  for (std::int64_t n = 1; n <= 2000; ++n) {
    ASSERT_EQ(numeric::divisorSumUpTo(n, n / 2), plainSum(n, n / 2)) << n;
  }
  const std::int64_t beyond32 = 4294967311;  // a prime above 2^32
  // Cut to 32 bits the number would be 15, with a sum of 24.
  EXPECT_EQ(numeric::divisorSumUpTo(beyond32, 100000), 1);
}

}  // namespace
