#pragma once

#include <cstdint>
#include <optional>

namespace numeric {

// Whether the calculators take a typed number: its divisibility tests work on
// 32-bit signed whole numbers, so its nearest whole number (halves to even)
// must be at most 2^31 - 1. Negative numbers of any size qualify, minus
// infinity too, since no divisor is tried below 2 and their sum is 0.
bool isCalculable(double typed);

// The proper-divisor sum of a number as typed (it may be fractional), as the
// checks find it: every whole i from 1 while i <= typed / 2 that divides the
// number rounded to the nearest whole, halves to even. Below 2 no i is tried
// and the sum is 0, so 27.5 gives 14 (the divisors of 28 up to 13) and 220.5
// gives 284. No result for a number that is not calculable.
std::optional<std::int64_t> typedProperDivisorSum(double typed);

// Whether a typed number equals a whole number exactly, with no rounding on
// either side: a fractional number never does.
bool equalsWhole(double typed, std::int64_t whole);

}  // namespace numeric
