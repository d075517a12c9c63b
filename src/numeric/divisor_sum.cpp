#include "numeric/divisor_sum.h"

#include <algorithm>
#include <array>
#include <limits>

#include "numeric/divisor_kernels.h"

namespace numeric {

namespace kernels {

std::int64_t plainSumUpTo(std::int64_t n, std::int64_t last) {
  std::int64_t sum = 0;
  // A 32-bit remainder costs far less than a 64-bit one.
  if (n <= std::numeric_limits<std::uint32_t>::max()) {
    const auto number = static_cast<std::uint32_t>(n);
    const auto lastDivisor = static_cast<std::uint32_t>(last);
    for (std::uint32_t i = 1; i <= lastDivisor && i != 0; ++i) {
      if (number % i == 0) sum += i;
    }
    return sum;
  }
  for (std::int64_t i = 1; i <= last; ++i) {
    if (n % i == 0) sum += i;
  }
  return sum;
}

namespace {

constexpr DivisorKernel kPlainKernel{"Plain", std::numeric_limits<std::int64_t>::max(), plainSumUpTo};

#if NUMERIC_HAS_AVX2_KERNELS
constexpr std::array kAvx2Kernels{
    DivisorKernel{"Lanes16", (std::int64_t{1} << 16) - 1, lanes16SumUpTo},
    DivisorKernel{"FloatLanes", std::int64_t{1} << 24, floatLanesSumUpTo},
    DivisorKernel{"RemainderLanes", (std::int64_t{1} << 31) - 1, remainderLanesSumUpTo},
    DivisorKernel{"DoubleLanes", std::int64_t{1} << 53, doubleLanesSumUpTo},
    kPlainKernel,
};
#endif
constexpr std::array kPortableKernels{kPlainKernel};

}  // namespace

std::span<const DivisorKernel> availableKernels() {
#if NUMERIC_HAS_AVX2_KERNELS
  static const bool avx2 = processorRunsAvx2Kernels();
  if (avx2) return kAvx2Kernels;
#endif
  return kPortableKernels;
}

}  // namespace kernels

std::int64_t divisorSumUpTo(std::int64_t n, std::int64_t limit) {
  if (n <= 0 || limit < 1) return 0;
  const std::int64_t last = std::min(limit, n);
  for (const kernels::DivisorKernel& kernel : kernels::availableKernels()) {
    if (n <= kernel.largestNumber) return kernel.sumUpTo(n, last);
  }
  return kernels::plainSumUpTo(n, last);  // not reached: the plain kernel takes every n
}

}  // namespace numeric
