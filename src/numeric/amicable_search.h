#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace numeric {

// A number k whose proper-divisor sum has k again as its own proper-divisor
// sum: partner is that first sum, k itself for a perfect number.
struct AmicableHit {
  std::int64_t k = 0;
  std::int64_t partner = 0;
  friend bool operator==(const AmicableHit&, const AmicableHit&) = default;
};

// The bound of a search from the typed number: the nearest whole number,
// halves going to the even neighbour, as a 32-bit signed integer. No bound
// when that lies above 2^31 - 1 (plus infinity too). Any bound below 2 tries
// no number, so a hugely negative one is simply taken as -2^31.
std::optional<std::int32_t> amicableSearchBound(double typed);

// Every hit from 2 up to the bound, in increasing order. Both
// sums are taken by plain trial division over every i below the number: k's
// over 1 .. k - 1, then the first sum's over 1 .. s1 - 1. Sums are exact 64-bit
// integers: a proper-divisor sum stays below 4.24 times its number.
std::vector<AmicableHit> amicableHits(std::int64_t bound);

}  // namespace numeric
