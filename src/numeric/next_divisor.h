#pragma once

#include <cstdint>

namespace numeric {

// The smallest i with from <= i <= last that divides n, trying every i in turn
// (several at a time on vector lanes where the processor has them); 0 when none does.
// n >= 1, 1 <= from; last may be below from (then 0). last above n is taken as n.
// A call costs little beyond its tests, so a walk through the divisors of n
// may ask for them a bounded stretch at a time.
std::int64_t nextDivisor(std::int64_t n, std::int64_t from, std::int64_t last);

}  // namespace numeric
