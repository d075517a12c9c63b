/*
 * Compares the hits found up to a bound with exact lists, in ascending order of the first number,
 * and checks how a double becomes a 32-bit search bound.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "numeric/amicable_search.h"

namespace {

using numeric::AmicableHit;

TEST(AmicableHits, PerfectNumbersAndBothMembersOfEachPairUpToTenThousand) {
  const std::vector<AmicableHit> expected{
      {6, 6},       {28, 28},     {220, 284},   {284, 220},   {496, 496},   {1184, 1210}, {1210, 1184},
      {2620, 2924}, {2924, 2620}, {5020, 5564}, {5564, 5020}, {6232, 6368}, {6368, 6232}, {8128, 8128}};
  EXPECT_EQ(numeric::amicableHits(10000), expected);
}

TEST(AmicableHits, APartnerMayLieBeyondTheBound) {
  // Only the first number of a hit is held to the bound: 220 is below 283, so 284 appears as its
  // partner while {284, 220} does not.
  EXPECT_EQ(numeric::amicableHits(283), (std::vector<AmicableHit>{{6, 6}, {28, 28}, {220, 284}}));
  EXPECT_TRUE(numeric::amicableHits(5).empty());
  EXPECT_TRUE(numeric::amicableHits(std::numeric_limits<std::int64_t>::min()).empty());
}

TEST(AmicableSearchBound, RoundsHalvesToEvenWithinThirtyTwoBits) {
  constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
  const double infinity = std::numeric_limits<double>::infinity();
  EXPECT_EQ(numeric::amicableSearchBound(2.5), 2);
  EXPECT_EQ(numeric::amicableSearchBound(5.5), 6);
  EXPECT_EQ(numeric::amicableSearchBound(6.5), 6);
  EXPECT_EQ(numeric::amicableSearchBound(-0.5), 0);
  // This tie goes down to the even 2147483646, but 2147483647.5 ties up to 2147483648, one past
  // the top, and so gives no bound.
  EXPECT_EQ(numeric::amicableSearchBound(2147483646.5), 2147483646);
  EXPECT_EQ(numeric::amicableSearchBound(2147483647.0), 2147483647);
  EXPECT_EQ(numeric::amicableSearchBound(-1e300), lowest);
  EXPECT_EQ(numeric::amicableSearchBound(-infinity), lowest);
  // Beyond 2^31 - 1 there is no bound.
  EXPECT_EQ(numeric::amicableSearchBound(2147483647.5), std::nullopt);
  EXPECT_EQ(numeric::amicableSearchBound(3e9), std::nullopt);
  EXPECT_EQ(numeric::amicableSearchBound(infinity), std::nullopt);
}

}  // namespace
