// Division lanes on AVX2: single precision for n up to 2^24, double
// precision for n up to 2^53.
//
// Let p be the precision (24 or 53 bits), 1 <= i <= n <= 2^p, so n and i are
// exact. Take q = fl(n / i), the correctly rounded quotient, and r = its
// nearest whole number; the test is fma(r, i, -n) == 0.
// - If i divides n, n / i is a whole number no larger than 2^p, which is
//   exact, so q = r = n / i and r * i - n = 0 exactly.
// - If not, r is a whole number and r * i != n, so r * i - n is a nonzero
//   whole number. The fma rounds that exact value once, and rounding takes
//   no value of magnitude 1 or more to 0 (and none to infinity: it is below
//   2^(2p+1)). So the test fails.
// Lanes past the last divisor compute whatever they compute and are masked.

#include "numeric/lanes_avx2.h"

#if NUMERIC_HAS_AVX2_KERNELS

#include <immintrin.h>

#include <cstdint>

namespace numeric::kernels {

namespace {

using lanes::lowBits;

struct FloatLanes {
  using Vector = __m256;
  static constexpr std::uint32_t kCount = 8;
  NUMERIC_AVX2_INLINE static __m256 broadcast(std::int64_t value) {
    return _mm256_set1_ps(static_cast<float>(value));
  }
  NUMERIC_AVX2_INLINE static __m256 firstDivisors() { return _mm256_setr_ps(1, 2, 3, 4, 5, 6, 7, 8); }
  NUMERIC_AVX2_INLINE static __m256 add(__m256 a, __m256 b) { return _mm256_add_ps(a, b); }
  NUMERIC_AVX2_INLINE static std::uint32_t hits(__m256 number, __m256 divisors) {
    const __m256 quotient =
        _mm256_round_ps(_mm256_div_ps(number, divisors), _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
    const __m256 remainder = _mm256_fmsub_ps(quotient, divisors, number);
    return static_cast<std::uint32_t>(
        _mm256_movemask_ps(_mm256_cmp_ps(remainder, _mm256_setzero_ps(), _CMP_EQ_OQ)));
  }
};

struct DoubleLanes {
  using Vector = __m256d;
  static constexpr std::uint32_t kCount = 4;
  NUMERIC_AVX2_INLINE static __m256d broadcast(std::int64_t value) {
    return _mm256_set1_pd(static_cast<double>(value));
  }
  NUMERIC_AVX2_INLINE static __m256d firstDivisors() { return _mm256_setr_pd(1, 2, 3, 4); }
  NUMERIC_AVX2_INLINE static __m256d add(__m256d a, __m256d b) { return _mm256_add_pd(a, b); }
  NUMERIC_AVX2_INLINE static std::uint32_t hits(__m256d number, __m256d divisors) {
    const __m256d quotient =
        _mm256_round_pd(_mm256_div_pd(number, divisors), _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
    const __m256d remainder = _mm256_fmsub_pd(quotient, divisors, number);
    return static_cast<std::uint32_t>(
        _mm256_movemask_pd(_mm256_cmp_pd(remainder, _mm256_setzero_pd(), _CMP_EQ_OQ)));
  }
};

// Hands the report the divisors of n from `from` to last until it says
// stop. Two vectors a round keep the divider busy while the rest of a round
// runs.
template <typename Kind, typename Report>
NUMERIC_AVX2_INLINE void divisionRounds(std::int64_t n, std::int64_t from, std::int64_t last, Report& report) {
  using Lanes = typename Kind::Vector;
  constexpr std::int64_t kCount = Kind::kCount;
  const Lanes number = Kind::broadcast(n);
  const Lanes step = Kind::broadcast(kCount);
  Lanes divisors = Kind::add(Kind::firstDivisors(), Kind::broadcast(from - 1));  // exact: whole numbers up to n
  std::int64_t first = from;
  for (; first + 2 * kCount - 1 <= last; first += 2 * kCount) {
    const Lanes divisors1 = Kind::add(divisors, step);
    const std::uint32_t mask = Kind::hits(number, divisors) | (Kind::hits(number, divisors1) << kCount);
    divisors = Kind::add(divisors1, step);
    if (mask != 0 && report(mask, first)) return;
  }
  for (; first <= last; first += kCount) {
    std::uint32_t mask = Kind::hits(number, divisors);
    divisors = Kind::add(divisors, step);
    if (last - first < kCount - 1) mask &= lowBits(static_cast<std::uint32_t>(last - first + 1));
    if (mask != 0 && report(mask, first)) return;
  }
}

template <typename Kind>
NUMERIC_AVX2_INLINE std::int64_t divisionSumUpTo(std::int64_t n, std::int64_t last) {
  lanes::SumReport report;
  divisionRounds<Kind>(n, 1, last, report);
  return report.sum;
}

template <typename Kind>
NUMERIC_AVX2_INLINE std::int64_t divisionFirstDivisor(std::int64_t n, std::int64_t from, std::int64_t last) {
  lanes::FirstReport report;
  divisionRounds<Kind>(n, from, last, report);
  return report.divisor;
}

}  // namespace

NUMERIC_AVX2 std::int64_t floatLanesSumUpTo(std::int64_t n, std::int64_t last) {
  return divisionSumUpTo<FloatLanes>(n, last);
}

NUMERIC_AVX2 std::int64_t floatLanesFirstDivisor(std::int64_t n, std::int64_t from, std::int64_t last) {
  return divisionFirstDivisor<FloatLanes>(n, from, last);
}

NUMERIC_AVX2 std::int64_t doubleLanesSumUpTo(std::int64_t n, std::int64_t last) {
  return divisionSumUpTo<DoubleLanes>(n, last);
}

NUMERIC_AVX2 std::int64_t doubleLanesFirstDivisor(std::int64_t n, std::int64_t from, std::int64_t last) {
  return divisionFirstDivisor<DoubleLanes>(n, from, last);
}

}  // namespace numeric::kernels

#endif  // NUMERIC_HAS_AVX2_KERNELS
