/*
 * Checks the rounding of a double to a 32-bit integer, where a tie goes to the even neighbour and
 * a result outside the range gives an empty optional. One table covers ties, both ends of the
 * range and values that are not finite.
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
  friend void PrintTo(const RoundCase& test, std::ostream* out) { *out << test.name; }
};

class HalfEven : public ::testing::TestWithParam<RoundCase> {};

TEST_P(HalfEven, RoundsToTheEvenNeighbour) {
  EXPECT_EQ(numeric::toInt32HalfEven(GetParam().value), GetParam().int32);
}

const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

// The range applies to the rounded value: 2147483647.4 exceeds the largest integer but rounds down
// into range, while 2147483647.5 ties to the even 2^31 and is refused. For 0.49999999999999994,
// adding 0.5 and cutting off the fraction would give 1, because the addition itself rounds up to
// 1.0.
INSTANTIATE_TEST_SUITE_P(
    Values, HalfEven,
    ::testing::Values(RoundCase{"TwoAndAHalf", 2.5, 2}, RoundCase{"ThreeAndAHalf", 3.5, 4},
                      RoundCase{"SixAndAHalf", 6.5, 6}, RoundCase{"SevenAndAHalf", 7.5, 8},
                      RoundCase{"MinusHalf", -0.5, 0}, RoundCase{"MinusOneAndAHalf", -1.5, -2},
                      RoundCase{"JustBelowHalf", 0.49999999999999994, 0}, RoundCase{"Whole", 28, 28},
                      RoundCase{"Int32Max", 2147483647.0, 2147483647},
                      RoundCase{"RoundsToInt32Max", 2147483647.4, 2147483647},
                      RoundCase{"HalfAboveInt32Max", 2147483647.5, std::nullopt},
                      RoundCase{"Int32Min", -2147483648.0, -2147483648},
                      RoundCase{"BelowInt32Min", -2147483649.0, std::nullopt},
                      RoundCase{"ThreeBillion", 3e9, std::nullopt},
                      RoundCase{"Infinity", kInfinity, std::nullopt},
                      RoundCase{"NotANumber", kNan, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
