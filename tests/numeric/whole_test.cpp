/*
 * Checks the conversions from double to whole numbers, the 32-bit remainder and the test for
 * countable numbers. One table feeds both conversions, each value carrying its int32 result and
 * its exact result, which reaches to 2^53. A value outside the target's range, an infinity or a
 * NaN gives nullopt rather than a clamped number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "numeric/whole.h"

namespace {

struct RoundCase {
  const char* name;
  double value;
  std::optional<std::int32_t> int32;
  std::optional<std::int64_t> exact;
  friend void PrintTo(const RoundCase& test, std::ostream* out) { *out << test.name; }
};

class HalfEven : public ::testing::TestWithParam<RoundCase> {};

TEST_P(HalfEven, RoundsToTheEvenNeighbour) {
  EXPECT_EQ(numeric::toInt32HalfEven(GetParam().value), GetParam().int32);
  EXPECT_EQ(numeric::toExactWholeHalfEven(GetParam().value), GetParam().exact);
}

const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

// Halves go to the even neighbour: 2.5 to 2, 3.5 to 4. 0.49999999999999994 is the largest double
// below a half; adding 0.5 and cutting the fraction would wrongly make it 1. The int32 range
// applies to the rounded value: 2147483647.4 still fits, while 2147483647.5 becomes 2147483648 and
// does not.
INSTANTIATE_TEST_SUITE_P(
    Values, HalfEven,
    ::testing::Values(RoundCase{"TwoAndAHalf", 2.5, 2, 2}, RoundCase{"ThreeAndAHalf", 3.5, 4, 4},
                      RoundCase{"SixAndAHalf", 6.5, 6, 6}, RoundCase{"SevenAndAHalf", 7.5, 8, 8},
                      RoundCase{"MinusHalf", -0.5, 0, 0}, RoundCase{"MinusOneAndAHalf", -1.5, -2, -2},
                      RoundCase{"JustBelowHalf", 0.49999999999999994, 0, 0}, RoundCase{"Whole", 28, 28, 28},
                      RoundCase{"Int32Max", 2147483647.0, 2147483647, 2147483647},
                      RoundCase{"RoundsToInt32Max", 2147483647.4, 2147483647, 2147483647},
                      RoundCase{"HalfAboveInt32Max", 2147483647.5, std::nullopt, 2147483648},
                      RoundCase{"Int32Min", -2147483648.0, -2147483648, -2147483648},
                      RoundCase{"BelowInt32Min", -2147483649.0, std::nullopt, -2147483649},
                      RoundCase{"ThreeBillion", 3e9, std::nullopt, 3000000000},
                      RoundCase{"ExactLimit", 9007199254740992.0, std::nullopt, 9007199254740992},
                      RoundCase{"BeyondExactLimit", 9007199254740994.0, std::nullopt, std::nullopt},
                      RoundCase{"Infinity", kInfinity, std::nullopt, std::nullopt},
                      RoundCase{"NotANumber", kNan, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Remainder, KeepsTheSignOfTheDividend) {
  EXPECT_EQ(numeric::remainder32(28, 7), 0);
  // Division truncates towards zero: -7 = -3 * 2 - 1.
  EXPECT_EQ(numeric::remainder32(-7, 2), -1);
  EXPECT_EQ(numeric::remainder32(7, -2), 1);
  // The quotient 2147483648 does not fit in an int32, which makes the plain % operator undefined
  // for this pair.
  EXPECT_EQ(numeric::remainder32(std::numeric_limits<std::int32_t>::min(), -1), 0);
}

TEST(Countable, OnlyExactWholeRange) {
  EXPECT_TRUE(numeric::isCountable(9007199254740992.0));
  // The next double after 2^53, since doubles are 2 apart from there on.
  EXPECT_FALSE(numeric::isCountable(9007199254740994.0));
  EXPECT_FALSE(numeric::isCountable(kInfinity));
  EXPECT_FALSE(numeric::isCountable(kNan));
}

}  // namespace
