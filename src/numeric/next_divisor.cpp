#include "numeric/next_divisor.h"

#include <algorithm>

#include "numeric/divisor_kernels.h"

namespace numeric {

std::int64_t nextDivisor(std::int64_t n, std::int64_t from, std::int64_t last) {
  // No number below 1 has a divisor, and none is below 1.
  if (n < 1) return 0;
  const std::int64_t first = std::max<std::int64_t>(from, 1);
  const std::int64_t end = std::min(last, n);
  if (first > end) return 0;
  return kernels::kernelFor(n).firstDivisor(n, first, end);
}

}  // namespace numeric
