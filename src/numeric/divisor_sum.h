#pragma once

#include <cstdint>

namespace numeric {

// The sum of every i from 1 to limit that divides n, by trial division: every
// i is tried, with no shortcut, several at a time on vector lanes where the
// processor has them (for n up to 2^53; beyond, the plain remainder loop).
// n below 1 or a limit below 1 gives 0, and a limit above n is taken as n.
std::int64_t divisorSumUpTo(std::int64_t n, std::int64_t limit);

}  // namespace numeric
