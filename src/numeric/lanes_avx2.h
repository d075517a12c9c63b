#pragma once

// What the AVX2 kernel files share. Only functions marked with the avx2/fma
// target use those instructions, so these files build for any x86-64 and
// the kernels run only after processorRunsAvx2Kernels() has said yes.
//
// A kernel walks its divisors in rounds and hands each round's hits to a
// report, as a bit mask whose bit b stands for the divisor first + b. The
// report adds them up (sums) or keeps the lowest and stops the walk (the
// first divisor): one loop for both, inlined, so neither pays for the other.

#include "numeric/divisor_kernels.h"

#if NUMERIC_HAS_AVX2_KERNELS

#include <bit>
#include <cstdint>

#define NUMERIC_AVX2 __attribute__((target("avx2,fma")))
#define NUMERIC_AVX2_INLINE __attribute__((target("avx2,fma"), always_inline)) inline

namespace numeric::kernels::lanes {

// The low `bits` bits set, for 0 < bits <= 32.
inline std::uint32_t lowBits(std::uint32_t bits) {
  return static_cast<std::uint32_t>((std::uint64_t{1} << bits) - 1);
}

// Adds up every divisor of a round; never stops.
struct SumReport {
  std::int64_t sum = 0;
  bool operator()(std::uint32_t mask, std::int64_t first) {
    for (; mask != 0; mask &= mask - 1) sum += first + std::countr_zero(mask);
    return false;
  }
};

// Keeps the lowest divisor of the first round that has any, and stops.
struct FirstReport {
  std::int64_t divisor = 0;  // none yet
  bool operator()(std::uint32_t mask, std::int64_t first) {
    if (mask == 0) return false;
    divisor = first + std::countr_zero(mask);
    return true;
  }
};

}  // namespace numeric::kernels::lanes

#endif  // NUMERIC_HAS_AVX2_KERNELS
