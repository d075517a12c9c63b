#include "numeric/perfect_search.h"

#include <cmath>

#include "numeric/divisor_sum.h"
#include "numeric/whole.h"

namespace numeric {

std::optional<std::vector<std::int64_t>> perfectNumbersUpTo(double bound) {
  // k <= bound reaches beyond the largest calculated number once the bound
  // is 2^31; minus infinity is a bound below 1 like any other negative number.
  if (std::isnan(bound) || bound >= kLargestCalculated + 1.0) return std::nullopt;
  std::vector<std::int64_t> found;
  if (bound < 1.0) return found;
  // k <= bound for a whole k is k <= floor(bound).
  const auto last = static_cast<std::int64_t>(std::floor(bound));
  for (std::int64_t k = 1; k <= last; ++k) {
    // i runs while i <= k / 2, which for a whole i is i <= floor(k / 2).
    if (divisorSumUpTo(k, k / 2) == k) found.push_back(k);
  }
  return found;
}

}  // namespace numeric
