#include "numeric/divisor_sum.h"

#include <algorithm>
#include <limits>

namespace numeric {

std::int64_t divisorSumUpTo(std::int64_t n, std::int64_t limit) {
  if (n <= 0 || limit < 1) return 0;
  limit = std::min(limit, n);
  std::int64_t sum = 0;
  if (n <= std::numeric_limits<std::uint32_t>::max()) {
    const auto k = static_cast<std::uint32_t>(n);
    const auto last = static_cast<std::uint32_t>(limit);
    for (std::uint32_t i = 1; i <= last && i != 0; ++i) {
      if (k % i == 0) sum += i;
    }
    return sum;
  }
  for (std::int64_t i = 1; i <= limit; ++i) {
    if (n % i == 0) sum += i;
  }
  return sum;
}

}  // namespace numeric
