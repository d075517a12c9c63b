#pragma once

#include <cstdint>
#include <optional>

namespace numeric {

// The largest whole number below which every whole double is exact: 2^53.
inline constexpr std::int64_t kExactWholeLimit = std::int64_t{1} << 53;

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

// The nearest whole number (halves to even) as a 64-bit integer, while it
// lies within -2^53 .. 2^53, where every whole double is exact.
std::optional<std::int64_t> toExactWholeHalfEven(double value);

// True when a double holds a whole number that counts exactly: finite and
// within -2^53 .. 2^53.
bool isCountable(double value);

// The remainder of dividend / divisor with the sign of the dividend. The
// divisor is never 0; INT32_MIN % -1 gives 0 instead of trapping.
std::int32_t remainder32(std::int32_t dividend, std::int32_t divisor);

}  // namespace numeric
