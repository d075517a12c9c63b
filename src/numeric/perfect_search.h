#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace numeric {

// Every perfect number k with 1 <= k <= bound, in increasing order, found by
// plain trial division: for each k every i up to k / 2 is tried, with no
// shortcut and no early exit. The bound may be fractional, zero or negative.
// A bound that reaches beyond the largest calculated number (2^31 or more,
// plus infinity) gives no result, and nothing is searched.
std::optional<std::vector<std::int64_t>> perfectNumbersUpTo(double bound);

}  // namespace numeric
