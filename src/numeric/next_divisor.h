#pragma once

#include <cstdint>

namespace numeric {

// The smallest i with from <= i <= last that divides n, trying every i in
// turn; 0 when none does. n >= 1, from >= 1; a last above n is taken as n.
std::int64_t nextDivisor(std::int64_t n, std::int64_t from, std::int64_t last);

}  // namespace numeric
