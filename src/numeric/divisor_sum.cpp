/*
 * Settles the empty cases and caps the range, so a kernel gets 1 <= last <= n.
 */
#include "numeric/divisor_sum.h"

#include <algorithm>

#include "numeric/divisor_kernels.h"

namespace numeric {

std::int64_t divisorSumUpTo(std::int64_t n, std::int64_t limit) {
  if (n <= 0 || limit < 1) return 0;
  const std::int64_t last = std::min(limit, n);
  return kernels::kernelFor(n).sumUpTo(n, last);
}

}  // namespace numeric
