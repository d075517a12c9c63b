/*
 * Finds numbers that return to themselves after two divisor sums.
 */
#include "numeric/amicable_search.h"

#include <algorithm>
#include <limits>

#include "numeric/divisor_sum.h"
#include "numeric/whole.h"

namespace numeric {

std::optional<std::int32_t> amicableSearchBound(double typed) {
  // The clamp catches minus infinity too.
  constexpr auto lowest = static_cast<double>(std::numeric_limits<std::int32_t>::min());
  return toInt32HalfEven(std::max(typed, lowest));
}

std::vector<AmicableHit> amicableHits(std::int64_t bound) {
  std::vector<AmicableHit> hits;
  for (std::int64_t k = 2; k <= bound; ++k) {
    const std::int64_t s1 = divisorSumUpTo(k, k - 1);
    const std::int64_t s2 = divisorSumUpTo(s1, s1 - 1);
    // For k = 220, s1 is 284 and s2 is 220: a hit. 284 is reported separately.
    if (s2 == k) hits.push_back({k, s1});
  }
  return hits;
}

}  // namespace numeric
