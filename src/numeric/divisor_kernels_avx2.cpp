// Divisor sums on AVX2 lanes: 16-bit lanes and division lanes.

#include "numeric/lanes_avx2.h"

#if NUMERIC_HAS_AVX2_KERNELS

#include <immintrin.h>

#include <array>
#include <bit>
#include <cstdint>

namespace numeric::kernels {

bool processorRunsAvx2Kernels() {
  // libgcc's and compiler-rt's checks include the system's support for the
  // 256-bit registers (XSAVE state), not only the processor's.
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0 && __builtin_cpu_supports("fma") != 0;
}

namespace {

// Adds first + lane for every lane whose bit is set in mask.
inline void addLaneDivisors(std::uint32_t mask, std::int64_t first, std::int64_t& sum) {
  for (; mask != 0; mask &= mask - 1) sum += first + std::countr_zero(mask);
}

using lanes::lowBits;

// ---- 16-bit lanes: n below 2^16 -------------------------------------------
//
// Write a divisor candidate d = o * 2^t with o odd. Because o is odd it has an
// inverse w modulo 2^16, and x -> x * w (mod 2^16) is a one-to-one map of the
// 16-bit numbers onto themselves that takes the multiple q * o, for
// q = 0 .. 0xFFFF / o, to q. So for 0 <= n < 2^16:
//   o divides n  <=>  (n * w mod 2^16) <= 0xFFFF / o
// (if n * w = q <= 0xFFFF / o then n = q * o mod 2^16 = q * o exactly). As o
// and 2^t are coprime, d divides n exactly when o does and 2^t does, and 2^t
// divides n when the lowest set bit of d is no higher than that of n, that is
// when d & (n ^ (n - 1)) != 0. A lane computes both tests with one
// multiplication and five cheap operations, and the tables take 4 bytes a
// divisor: a search streams them from the second-level cache for every k.

constexpr std::uint32_t kLanes16 = 16;
// Room past the last divisor for the last partial round to read.
constexpr std::size_t kLanes16TableSize = (std::size_t{1} << 16) + std::size_t{4} * kLanes16;

struct Lanes16Tables {
  std::array<std::uint16_t, kLanes16TableSize> inverse{};          // w of the odd part o
  std::array<std::uint16_t, kLanes16TableSize> largestQuotient{};  // 0xFFFF / o

  Lanes16Tables() {
    for (std::uint32_t d = 1; d < (1u << 16); ++d) {
      const std::uint32_t odd = d >> std::countr_zero(d);
      std::uint32_t w = odd;  // right modulo 2^3 already; each step doubles the right bits
      for (int step = 0; step < 3; ++step) w *= 2 - odd * w;
      inverse[d] = static_cast<std::uint16_t>(w);
      largestQuotient[d] = static_cast<std::uint16_t>(0xFFFFu / odd);
    }
  }
};

// Built on the first call of a run and shared by every later one.
const Lanes16Tables& lanes16Tables() {
  static const Lanes16Tables tables;
  return tables;
}

NUMERIC_AVX2_INLINE __m256i loadLanes16(const std::uint16_t* from) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
}

// Zero in each lane whose divisor (16 consecutive ones from `first`, given
// both in `divisors` and as the table index) divides the number, nonzero in
// the others: m -sat (0xFFFF / o) is zero when m <= 0xFFFF / o, and the
// all-ones mark of a divisor with too many factors 2 is not.
NUMERIC_AVX2_INLINE __m256i lanes16Misses(const Lanes16Tables& tables, std::uint32_t first, __m256i number,
                                          __m256i lowestBitMask, __m256i divisors) {
  const __m256i product = _mm256_mullo_epi16(number, loadLanes16(&tables.inverse[first]));
  const __m256i tooEven =
      _mm256_cmpeq_epi16(_mm256_and_si256(divisors, lowestBitMask), _mm256_setzero_si256());
  return _mm256_or_si256(_mm256_subs_epu16(product, loadLanes16(&tables.largestQuotient[first])), tooEven);
}

// The divisors in the lanes without a miss, widened to 8 lanes of 32 bits.
NUMERIC_AVX2_INLINE __m256i hitDivisors32(__m256i misses, __m256i divisors) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i found = _mm256_and_si256(_mm256_cmpeq_epi16(misses, zero), divisors);
  return _mm256_add_epi32(_mm256_unpacklo_epi16(found, zero), _mm256_unpackhi_epi16(found, zero));
}

NUMERIC_AVX2_INLINE std::int64_t laneTotal32(__m256i sums) {
  const __m128i half = _mm_add_epi32(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1));
  const __m128i quarter = _mm_add_epi32(half, _mm_unpackhi_epi64(half, half));
  const __m128i eighth = _mm_add_epi32(quarter, _mm_shuffle_epi32(quarter, 1));
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(eighth));
}

}  // namespace

// Hits are few, but they cluster among the small divisors and each one would
// cost a mispredicted branch, so they are added up on the vector lanes: the
// sums per lane stay below the divisor sum of n, under 2^19.
NUMERIC_AVX2 std::int64_t lanes16SumUpTo(std::int64_t n, std::int64_t last) {
  const Lanes16Tables& tables = lanes16Tables();
  const auto number16 = static_cast<std::uint16_t>(n);
  const __m256i number = _mm256_set1_epi16(static_cast<std::int16_t>(number16));
  const __m256i lowestBitMask =
      _mm256_set1_epi16(static_cast<std::int16_t>(static_cast<std::uint16_t>(number16 ^ (number16 - 1))));
  const __m256i step = _mm256_set1_epi16(static_cast<std::int16_t>(kLanes16));
  __m256i divisors = _mm256_setr_epi16(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
  __m256i sums = _mm256_setzero_si256();
  const auto lastDivisor = static_cast<std::uint32_t>(last);
  std::uint32_t first = 1;
  // Four vectors a round, with one branch for the rare round that has a hit.
  for (; first + 4 * kLanes16 - 1 <= lastDivisor; first += 4 * kLanes16) {
    const __m256i divisors1 = _mm256_add_epi16(divisors, step);
    const __m256i divisors2 = _mm256_add_epi16(divisors1, step);
    const __m256i divisors3 = _mm256_add_epi16(divisors2, step);
    const __m256i misses0 = lanes16Misses(tables, first, number, lowestBitMask, divisors);
    const __m256i misses1 = lanes16Misses(tables, first + kLanes16, number, lowestBitMask, divisors1);
    const __m256i misses2 = lanes16Misses(tables, first + 2 * kLanes16, number, lowestBitMask, divisors2);
    const __m256i misses3 = lanes16Misses(tables, first + 3 * kLanes16, number, lowestBitMask, divisors3);
    const __m256i fewest =
        _mm256_min_epu16(_mm256_min_epu16(misses0, misses1), _mm256_min_epu16(misses2, misses3));
    const __m256i anyHit = _mm256_cmpeq_epi16(fewest, _mm256_setzero_si256());
    if (_mm256_testz_si256(anyHit, anyHit) == 0) {
      sums = _mm256_add_epi32(
          sums, _mm256_add_epi32(hitDivisors32(misses0, divisors), hitDivisors32(misses1, divisors1)));
      sums = _mm256_add_epi32(
          sums, _mm256_add_epi32(hitDivisors32(misses2, divisors2), hitDivisors32(misses3, divisors3)));
    }
    divisors = _mm256_add_epi16(divisors3, step);
  }
  // One last round, if any divisor is left, with the lanes past the last
  // divisor marked as misses: no loop whose length varies from call to call.
  if (first <= lastDivisor) {
    const __m256i lanesLeft = _mm256_set1_epi16(static_cast<std::int16_t>(lastDivisor - first));  // below 64
    __m256i laneOffsets = _mm256_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    for (std::uint32_t vector = 0; vector < 4; ++vector) {
      const __m256i pastLast = _mm256_cmpgt_epi16(laneOffsets, lanesLeft);
      const __m256i misses =
          lanes16Misses(tables, first + vector * kLanes16, number, lowestBitMask, divisors);
      sums = _mm256_add_epi32(sums, hitDivisors32(_mm256_or_si256(pastLast, misses), divisors));
      divisors = _mm256_add_epi16(divisors, step);
      laneOffsets = _mm256_add_epi16(laneOffsets, step);
    }
  }
  return laneTotal32(sums);
}

// ---- Floating-point lanes: n up to 2^24 (float) or 2^53 (double) ----------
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

// Two vectors a round keep the divider busy while the rest of a round runs.
template <typename Kind>
NUMERIC_AVX2_INLINE std::int64_t floatingLanesSumUpTo(std::int64_t n, std::int64_t last) {
  using Lanes = typename Kind::Vector;
  constexpr std::int64_t kCount = Kind::kCount;
  const Lanes number = Kind::broadcast(n);
  const Lanes step = Kind::broadcast(kCount);
  Lanes divisors = Kind::firstDivisors();  // exact: whole numbers up to n
  std::int64_t sum = 0;
  std::int64_t first = 1;
  for (; first + 2 * kCount - 1 <= last; first += 2 * kCount) {
    const Lanes divisors1 = Kind::add(divisors, step);
    const std::uint32_t mask = Kind::hits(number, divisors) | (Kind::hits(number, divisors1) << kCount);
    divisors = Kind::add(divisors1, step);
    if (mask != 0) addLaneDivisors(mask, first, sum);
  }
  for (; first <= last; first += kCount) {
    std::uint32_t mask = Kind::hits(number, divisors);
    divisors = Kind::add(divisors, step);
    if (last - first < kCount - 1) mask &= lowBits(static_cast<std::uint32_t>(last - first + 1));
    addLaneDivisors(mask, first, sum);
  }
  return sum;
}

NUMERIC_AVX2 std::int64_t floatLanesSumUpTo(std::int64_t n, std::int64_t last) {
  return floatingLanesSumUpTo<FloatLanes>(n, last);
}

NUMERIC_AVX2 std::int64_t doubleLanesSumUpTo(std::int64_t n, std::int64_t last) {
  return floatingLanesSumUpTo<DoubleLanes>(n, last);
}

}  // namespace numeric::kernels

#endif  // NUMERIC_HAS_AVX2_KERNELS
