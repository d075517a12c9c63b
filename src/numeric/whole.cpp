/*
 * Rounds a finite double to a whole one, then range-checks the rounded value before narrowing.
 */
#include "numeric/whole.h"

#include <cmath>

namespace numeric {

std::optional<double> nearestWholeHalfEven(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double below = std::floor(value);
  const double fraction = value - below;  // exact: both share one binade
  if (fraction > 0.5) return below + 1.0;
  if (fraction < 0.5) return below;
  // A tie: 2.5 stays at 2, 3.5 goes to 4, and -1.5 to -2.
  return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

std::optional<std::int32_t> toInt32HalfEven(double value) {
  const std::optional<double> whole = nearestWholeHalfEven(value);
  // 2147483647.5 has become 2^31 by here, so it gives no result.
  if (!whole || *whole < -2147483648.0 || *whole > 2147483647.0) return std::nullopt;
  return static_cast<std::int32_t>(*whole);
}

}  // namespace numeric
