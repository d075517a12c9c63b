#pragma once

#include <cstdint>
#include <optional>

namespace numeric {

// The largest number that the calculators take: their divisibility tests
// work on 32-bit signed whole numbers. Beyond it a click changes nothing.
inline constexpr std::int32_t kLargestCalculated = 2147483647;

// The nearest whole number, halves going to the even neighbour (2.5 gives 2,
// 3.5 gives 4), whatever the floating-point rounding mode. Not finite gives
// no result.
std::optional<double> nearestWholeHalfEven(double value);

// The nearest whole number (halves to even) as a 32-bit signed integer; no
// result outside -2^31 .. 2^31 - 1 or for a value that is not finite.
std::optional<std::int32_t> toInt32HalfEven(double value);

}  // namespace numeric
