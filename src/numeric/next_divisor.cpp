#include "numeric/next_divisor.h"

#include <algorithm>

namespace numeric {

std::int64_t nextDivisor(std::int64_t n, std::int64_t from, std::int64_t last) {
  for (std::int64_t i = from; i <= std::min(last, n); ++i) {
    if (n % i == 0) return i;
  }
  return 0;
}

}  // namespace numeric
