// Running remainders on AVX2 lanes: n below 2^31.
//
// Each of 32 lanes of 32 bits holds a divisor i, the remainder r = n mod i
// and the quotient q = n / i, kept as d = 32 q. A round moves every lane on
// by 32, to i' = i + 32, where n - q i' = r - d. While that is negative
// the quotient was too big: the lane adds i' and takes 1 off q. From the
// first i whose square exceeds 8 n, the quotient falls by less than
// n / i - n / i' + 1 = 32 n / (i i') + 1 < 5 a round, and every value a
// lane holds lies between -32 n / i (above -2^20) and i', inside a signed
// 32-bit lane; below that i the division lanes test the divisors.
//
// Most rounds have no lane whose remainder reaches 0 or below (a divisor,
// or a quotient that falls): they cost one subtraction a vector and a
// check of all 32 remainders, where a division lane waits for the divider.

#include "numeric/lanes_avx2.h"

#if NUMERIC_HAS_AVX2_KERNELS

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace numeric::kernels {

namespace {

using lanes::lowBits;

constexpr std::uint32_t kLanes = 8;
constexpr std::uint32_t kVectors = 4;
constexpr std::uint32_t kStride = kLanes * kVectors;  // lanes in all, and a lane's step

// Vector v holds the divisors first + 8 v .. first + 8 v + 7.
struct RunningRemainders {
  __m256i remainders[kVectors];
  __m256i scaledQuotients[kVectors];  // kStride * (n / i)
};

// The first divisor of the running lanes: the smallest i with i * i > 8 n.
std::int64_t firstRunningDivisor(std::int64_t n) {
  const std::int64_t bound = 8 * n;
  auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(bound)));
  while (root * root > bound) --root;
  while ((root + 1) * (root + 1) <= bound) ++root;
  return root + 1;
}

NUMERIC_AVX2_INLINE __m256i laneDivisors(std::int64_t first, std::uint32_t vector) {
  const auto vectorFirst = static_cast<std::int32_t>(first + std::int64_t{kLanes} * vector);
  return _mm256_add_epi32(_mm256_set1_epi32(vectorFirst), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// Remainders and scaled quotients of four divisors from the double-precision
// quotient. Rounded down, it is the true quotient or one more (when n / i
// lies just below a whole number), and n - q i, a whole number below 2^32,
// is exact in the fma, so a negative remainder shows the one more.
NUMERIC_AVX2_INLINE void divideFour(__m256d number, std::int64_t first, __m128i& remainders,
                                    __m128i& scaledQuotients) {
  const __m256d divisors =
      _mm256_add_pd(_mm256_set1_pd(static_cast<double>(first)), _mm256_setr_pd(0, 1, 2, 3));
  __m256d quotients = _mm256_floor_pd(_mm256_div_pd(number, divisors));
  __m256d exact = _mm256_fnmadd_pd(quotients, divisors, number);
  const __m256d oneTooMany = _mm256_cmp_pd(exact, _mm256_setzero_pd(), _CMP_LT_OQ);
  quotients = _mm256_sub_pd(quotients, _mm256_and_pd(oneTooMany, _mm256_set1_pd(1)));
  exact = _mm256_add_pd(exact, _mm256_and_pd(oneTooMany, divisors));
  remainders = _mm256_cvttpd_epi32(exact);
  scaledQuotients = _mm256_cvttpd_epi32(_mm256_mul_pd(quotients, _mm256_set1_pd(kStride)));
}

NUMERIC_AVX2_INLINE RunningRemainders startRemainders(std::int64_t n, std::int64_t first) {
  const __m256d number = _mm256_set1_pd(static_cast<double>(n));
  RunningRemainders lanes{};
  for (std::uint32_t v = 0; v < kVectors; ++v) {
    const std::int64_t vectorFirst = first + std::int64_t{kLanes} * v;
    __m128i lowRemainders{};
    __m128i highRemainders{};
    __m128i lowQuotients{};
    __m128i highQuotients{};
    divideFour(number, vectorFirst, lowRemainders, lowQuotients);
    divideFour(number, vectorFirst + 4, highRemainders, highQuotients);
    lanes.remainders[v] = _mm256_set_m128i(highRemainders, lowRemainders);
    lanes.scaledQuotients[v] = _mm256_set_m128i(highQuotients, lowQuotients);
  }
  return lanes;
}

// Adds i' (`next`) to each negative remainder and takes one quotient off it;
// says whether any remainder is still negative.
NUMERIC_AVX2_INLINE bool settleOnce(RunningRemainders& lanes, std::int64_t first) {
  const __m256i stride = _mm256_set1_epi32(kStride);
  __m256i stillNegative = _mm256_setzero_si256();
#pragma GCC unroll 4
  for (std::uint32_t v = 0; v < kVectors; ++v) {
    const __m256i fell = _mm256_cmpgt_epi32(_mm256_setzero_si256(), lanes.remainders[v]);
    lanes.remainders[v] = _mm256_add_epi32(lanes.remainders[v], _mm256_and_si256(fell, laneDivisors(first, v)));
    lanes.scaledQuotients[v] = _mm256_sub_epi32(lanes.scaledQuotients[v], _mm256_and_si256(fell, stride));
    stillNegative = _mm256_or_si256(stillNegative, lanes.remainders[v]);
  }
  return _mm256_movemask_ps(_mm256_castsi256_ps(stillNegative)) != 0;
}

// The lanes of the round from `first` that divide n and are not past last.
NUMERIC_AVX2_INLINE std::uint32_t dividingLanes(const RunningRemainders& lanes, std::int64_t first,
                                                std::int64_t last) {
  std::uint32_t mask = 0;
#pragma GCC unroll 4
  for (std::uint32_t v = 0; v < kVectors; ++v) {
    const __m256i divides = _mm256_cmpeq_epi32(lanes.remainders[v], _mm256_setzero_si256());
    mask |= static_cast<std::uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(divides))) << (kLanes * v);
  }
  return last - first >= kStride - 1 ? mask : mask & lowBits(static_cast<std::uint32_t>(last - first + 1));
}

// Hands the report the divisors from `first` (no smaller than
// firstRunningDivisor(n)) to last, and says whether the report stopped.
template <typename Report>
NUMERIC_AVX2_INLINE bool runRemainders(std::int64_t n, std::int64_t first, std::int64_t last, Report& report) {
  const __m256i one = _mm256_set1_epi32(1);
  RunningRemainders lanes = startRemainders(n, first);
  std::uint32_t mask = dividingLanes(lanes, first, last);
  if (mask != 0 && report(mask, first)) return true;
  for (std::int64_t roundsLeft = (last - first) / kStride; roundsLeft > 0; --roundsLeft) {
    first += kStride;
#pragma GCC unroll 4
    for (std::uint32_t v = 0; v < kVectors; ++v) {
      lanes.remainders[v] = _mm256_sub_epi32(lanes.remainders[v], lanes.scaledQuotients[v]);
    }
    const __m256i least = _mm256_min_epi32(_mm256_min_epi32(lanes.remainders[0], lanes.remainders[1]),
                                           _mm256_min_epi32(lanes.remainders[2], lanes.remainders[3]));
    const __m256i notPositive = _mm256_cmpgt_epi32(one, least);
    if (_mm256_testz_si256(notPositive, notPositive) != 0) continue;
    while (settleOnce(lanes, first)) {
    }
    mask = dividingLanes(lanes, first, last);
    if (mask != 0 && report(mask, first)) return true;
  }
  return false;
}

// The division lanes take the divisors below the running ones.
std::int64_t divisionLanesSumUpTo(std::int64_t n, std::int64_t last) {
  return n <= (std::int64_t{1} << 24) ? floatLanesSumUpTo(n, last) : doubleLanesSumUpTo(n, last);
}

}  // namespace

NUMERIC_AVX2 std::int64_t remainderLanesSumUpTo(std::int64_t n, std::int64_t last) {
  const std::int64_t running = firstRunningDivisor(n);
  lanes::SumReport report{divisionLanesSumUpTo(n, std::min(last, running - 1))};
  if (running <= last) runRemainders(n, running, last, report);
  return report.sum;
}

}  // namespace numeric::kernels

#endif  // NUMERIC_HAS_AVX2_KERNELS
