/*
 * Checks the sum of proper divisors of a number held as a double, the test for whether such a
 * number can be calculated, and the comparison of a double with a whole number. The table ties the
 * first two together: a number counts as calculable exactly when it has a sum. The plain tests
 * then probe the limits of the 32-bit range and of exact comparison.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "numeric/typed_divisor_sum.h"

namespace {

struct TypedSumCase {
  const char* name;
  double typed;
  // 0 is a calculated sum without any divisor; std::nullopt means that nothing was calculated.
  std::optional<std::int64_t> sum;
  friend void PrintTo(const TypedSumCase& test, std::ostream* out) { *out << test.name; }
};

class TypedProperDivisorSum : public ::testing::TestWithParam<TypedSumCase> {};

TEST_P(TypedProperDivisorSum, TriesEveryWholeUpToHalf) {
  EXPECT_EQ(numeric::typedProperDivisorSum(GetParam().typed), GetParam().sum);
  EXPECT_EQ(numeric::isCalculable(GetParam().typed), GetParam().sum.has_value());
}

const double kInfinity = std::numeric_limits<double>::infinity();

// The number is rounded for the division, but the divisors stop at half of the unrounded value.
// 1.99 rounds to 2, yet its half is 0.995, so not even 1 is tried and the sum is 0. For 2.5 the
// half is 1.25, so 1 is tried and the sum is 1.
INSTANTIATE_TEST_SUITE_P(
    Numbers, TypedProperDivisorSum,
    ::testing::Values(TypedSumCase{"Two", 2, 1}, TypedSumCase{"Six", 6, 6}, TypedSumCase{"Pair220", 220, 284},
                      TypedSumCase{"Pair284", 284, 220}, TypedSumCase{"Prime", 97, 1},
                      // 27.5 rounds to 28, but 14 is beyond 27.5 / 2 and never tried.
                      TypedSumCase{"HalfRoundsUp", 27.5, 14},
                      // 220.5 rounds to the even 220; 110 is within 220.5 / 2.
                      TypedSumCase{"HalfRoundsDown", 220.5, 284},
                      TypedSumCase{"JustBelowTwo", 1.99, 0}, TypedSumCase{"TwoAndAHalf", 2.5, 1},
                      TypedSumCase{"Zero", 0, 0}, TypedSumCase{"Negative", -220, 0},
                      TypedSumCase{"HugeNegative", -1e300, 0},
                      // Nearest whole numbers beyond 2^31 - 1: not calculated.
                      TypedSumCase{"HalfAboveLargest", 2147483647.5, std::nullopt},
                      TypedSumCase{"ThreeBillion", 3e9, std::nullopt},
                      TypedSumCase{"TwoToTheFiftyThreeAndOne", 9007199254740993.0, std::nullopt},
                      TypedSumCase{"Infinity", kInfinity, std::nullopt},
                      TypedSumCase{"NegativeInfinity", -kInfinity, 0},
                      TypedSumCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IsCalculable, UpToTheLargestThirtyTwoBitWhole) {
  EXPECT_TRUE(numeric::isCalculable(2147483647.0));
  EXPECT_TRUE(numeric::isCalculable(std::nextafter(2147483647.5, 0.0)));  // rounds down to 2^31 - 1
  EXPECT_FALSE(numeric::isCalculable(2147483647.5));                      // rounds to the even 2^31
  EXPECT_FALSE(numeric::isCalculable(2147483648.0));
  // The limit holds upwards only: this lies below the 32-bit range and is still calculable, with
  // no divisors to try.
  EXPECT_TRUE(numeric::isCalculable(-3e9));
}

TEST(EqualsWhole, OnlyTheSameWholeNumber) {
  EXPECT_TRUE(numeric::equalsWhole(284.0, 284));
  EXPECT_TRUE(numeric::equalsWhole(-0.0, 0));
  EXPECT_TRUE(numeric::equalsWhole(9007199254740992.0, std::int64_t{1} << 53));
  EXPECT_FALSE(numeric::equalsWhole(284.5, 284));
  // This is the closest double below 284, so a comparison with a tolerance or after rounding would
  // fail here.
  EXPECT_FALSE(numeric::equalsWhole(283.99999999999994, 284));
  EXPECT_FALSE(numeric::equalsWhole(-1e300, 0));
  // The double is 2^63, one more than the integer. Converting the integer to double rounds it up
  // to 2^63, so comparing the two as doubles would wrongly find them equal.
  EXPECT_FALSE(numeric::equalsWhole(9223372036854775808.0, std::numeric_limits<std::int64_t>::max()));
  EXPECT_FALSE(numeric::equalsWhole(std::numeric_limits<double>::quiet_NaN(), 0));
}

}  // namespace
