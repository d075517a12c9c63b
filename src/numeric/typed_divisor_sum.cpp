#include "numeric/typed_divisor_sum.h"

#include <cmath>

#include "numeric/divisor_sum.h"
#include "numeric/whole.h"

namespace numeric {

bool isCalculable(double typed) {
  // Not a number never comes from text; 2^31 - 0.5 is the first number whose
  // nearest whole (halves to even) is 2^31.
  return !std::isnan(typed) && typed < kLargestCalculated + 0.5;
}

std::optional<std::int64_t> typedProperDivisorSum(double typed) {
  if (!isCalculable(typed)) return std::nullopt;
  if (typed < 2.0) return 0;
  const std::optional<std::int32_t> rounded = toInt32HalfEven(typed);
  if (!rounded) return std::nullopt;  // not after the test above
  // typed / 2 is exact, so its floor is the last whole i with i <= typed / 2.
  const auto lastDivisor = static_cast<std::int64_t>(std::floor(typed / 2.0));
  return divisorSumUpTo(*rounded, lastDivisor);
}

bool equalsWhole(double typed, std::int64_t whole) {
  // Within +-2^63 the cast is exact for a whole double; beyond it no int64 can be equal.
  constexpr double kInt64Bound = 9223372036854775808.0;  // 2^63
  if (!std::isfinite(typed) || std::trunc(typed) != typed) return false;
  if (typed < -kInt64Bound || typed >= kInt64Bound) return false;
  return static_cast<std::int64_t>(typed) == whole;
}

}  // namespace numeric
