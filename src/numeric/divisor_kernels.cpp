// The plain kernel, and the list of kernels this build and processor run.

#include "numeric/divisor_kernels.h"

#include <array>
#include <limits>

namespace numeric::kernels {

// A 32-bit remainder costs far less than a 64-bit one. The 32-bit loops stop
// at 2^32 - 1 before their counter wraps.
std::int64_t plainSumUpTo(std::int64_t n, std::int64_t last) {
  std::int64_t sum = 0;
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

std::int64_t plainFirstDivisor(std::int64_t n, std::int64_t from, std::int64_t last) {
  if (n <= std::numeric_limits<std::uint32_t>::max()) {
    const auto number = static_cast<std::uint32_t>(n);
    const auto lastDivisor = static_cast<std::uint32_t>(last);
    for (auto i = static_cast<std::uint32_t>(from); i <= lastDivisor && i != 0; ++i) {
      if (number % i == 0) return i;
    }
    return 0;
  }
  for (std::int64_t i = from; i <= last; ++i) {
    if (n % i == 0) return i;
  }
  return 0;
}

#if NUMERIC_HAS_AVX2_KERNELS
bool processorRunsAvx2Kernels() {
  // libgcc's and compiler-rt's checks include the system's support for the
  // 256-bit registers (XSAVE state), not only the processor's.
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0 && __builtin_cpu_supports("fma") != 0;
}
#endif

namespace {

constexpr DivisorKernel kPlainKernel{"Plain", std::numeric_limits<std::int64_t>::max(), plainSumUpTo,
                                     plainFirstDivisor};

#if NUMERIC_HAS_AVX2_KERNELS
constexpr std::array kAvx2Kernels{
    DivisorKernel{"Lanes16", (std::int64_t{1} << 16) - 1, lanes16SumUpTo, lanes16FirstDivisor},
    DivisorKernel{"FloatLanes", std::int64_t{1} << 24, floatLanesSumUpTo, floatLanesFirstDivisor},
    DivisorKernel{"RemainderLanes", (std::int64_t{1} << 31) - 1, remainderLanesSumUpTo,
                  remainderLanesFirstDivisor},
    DivisorKernel{"DoubleLanes", std::int64_t{1} << 53, doubleLanesSumUpTo, doubleLanesFirstDivisor},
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

const DivisorKernel& kernelFor(std::int64_t n) {
  for (const DivisorKernel& kernel : availableKernels()) {
    if (n <= kernel.largestNumber) return kernel;
  }
  return kPlainKernel;  // not reached: the plain kernel, last in every list, takes every n
}

}  // namespace numeric::kernels
