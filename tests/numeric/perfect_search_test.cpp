/*
 * Runs the search for perfect numbers with bounds given as doubles and compares the whole result
 * with a table. The result has two ways of holding no numbers: an empty list says that the search
 * found none, and an empty optional says that the bound was refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "numeric/perfect_search.h"

namespace {

using Found = std::optional<std::vector<std::int64_t>>;

struct SearchCase {
  const char* name;
  double bound;
  // List{} and std::nullopt are unequal here, so a case must name the right one.
  Found found;
  friend void PrintTo(const SearchCase& test, std::ostream* out) { *out << test.name; }
};

class PerfectNumbers : public ::testing::TestWithParam<SearchCase> {};

TEST_P(PerfectNumbers, UpToTheBound) { EXPECT_EQ(numeric::perfectNumbersUpTo(GetParam().bound), GetParam().found); }

const double kInfinity = std::numeric_limits<double>::infinity();
using List = std::vector<std::int64_t>;

// The bound must not be rounded up: 5.999 gives nothing, though 6 is its nearest whole number.
// Size alone does not refuse a bound, as -1e300 and negative infinity simply lie below the first
// candidate.
INSTANTIATE_TEST_SUITE_P(
    Bounds, PerfectNumbers,
    ::testing::Values(SearchCase{"BelowOne", 0.999, List{}}, SearchCase{"OneIsNeverPerfect", 1, List{}},
                      SearchCase{"FarNegative", -1e300, List{}}, SearchCase{"JustBelowSix", 5.999, List{}},
                      SearchCase{"BoundItselfIsTested", 496, List{6, 28, 496}},
                      SearchCase{"Fractional", 8128.5, List{6, 28, 496, 8128}},
                      // k would pass 2^31 - 1: nothing is searched.
                      SearchCase{"TwoToTheThirtyOne", 2147483648.0, std::nullopt},
                      SearchCase{"ThreeBillion", 3e9, std::nullopt},
                      SearchCase{"TwoToTheFiftyThree", 9007199254740992.0, std::nullopt},
                      SearchCase{"Infinity", kInfinity, std::nullopt},
                      SearchCase{"NegativeInfinity", -kInfinity, List{}},
                      SearchCase{"NotANumber", std::nan(""), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
