#pragma once

// The ways of trying divisors that divisorSumUpTo and nextDivisor choose
// from. Each one still tries every i in its range; they differ only in what
// one divisibility test costs and in the numbers it is exact for.

#include <cstdint>
#include <span>

// The vector kernels need x86-64 with GCC or Clang. GCC cannot keep the
// 32-byte stack alignment that spilled AVX registers need on Windows, so
// they stay out of Windows builds.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(_WIN32)
#define NUMERIC_HAS_AVX2_KERNELS 1
#else
#define NUMERIC_HAS_AVX2_KERNELS 0
#endif

namespace numeric::kernels {

// Sums every i from 1 to last that divides n; needs 1 <= last <= n <= largestNumber.
using DivisorSumKernel = std::int64_t (*)(std::int64_t n, std::int64_t last);
// The smallest i from `from` to last that divides n, or 0 when none does;
// needs 1 <= from <= last <= n <= largestNumber.
using FirstDivisorKernel = std::int64_t (*)(std::int64_t n, std::int64_t from, std::int64_t last);

struct DivisorKernel {
  const char* name;
  std::int64_t largestNumber;
  DivisorSumKernel sumUpTo;
  FirstDivisorKernel firstDivisor;
};

// The kernels that this build has and this processor runs, by increasing
// largestNumber, which is also decreasing speed; the last one, plain trial
// division with the remainder operator, takes every positive n.
std::span<const DivisorKernel> availableKernels();

// The fastest available kernel that takes n.
const DivisorKernel& kernelFor(std::int64_t n);

std::int64_t plainSumUpTo(std::int64_t n, std::int64_t last);
std::int64_t plainFirstDivisor(std::int64_t n, std::int64_t from, std::int64_t last);

#if NUMERIC_HAS_AVX2_KERNELS
// True when the processor (and the system) can run the AVX2 and FMA kernels.
bool processorRunsAvx2Kernels();

// 16 lanes of 16-bit multiplications by tabulated inverses; n below 2^16.
std::int64_t lanes16SumUpTo(std::int64_t n, std::int64_t last);
std::int64_t lanes16FirstDivisor(std::int64_t n, std::int64_t from, std::int64_t last);
// 8 lanes of single-precision division; n up to 2^24.
std::int64_t floatLanesSumUpTo(std::int64_t n, std::int64_t last);
std::int64_t floatLanesFirstDivisor(std::int64_t n, std::int64_t from, std::int64_t last);
// 32 lanes of 32-bit remainders updated by subtraction, after division
// lanes for the small divisors; n below 2^31.
std::int64_t remainderLanesSumUpTo(std::int64_t n, std::int64_t last);
std::int64_t remainderLanesFirstDivisor(std::int64_t n, std::int64_t from, std::int64_t last);
// 4 lanes of double-precision division; n up to 2^53.
std::int64_t doubleLanesSumUpTo(std::int64_t n, std::int64_t last);
std::int64_t doubleLanesFirstDivisor(std::int64_t n, std::int64_t from, std::int64_t last);
#endif

}  // namespace numeric::kernels
