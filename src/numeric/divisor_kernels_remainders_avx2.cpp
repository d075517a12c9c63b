// Running remainders on AVX2 lanes: n below 2^31.
//
// Each of 32 lanes of 32 bits holds a divisor i, the remainder r = n mod i
// and the quotient q = n / i, kept as d = 32 q. A round moves every lane on
// by 32, to i' = i + 32, where n - q i' = r - d. While that is negative
// the quotient was too big: the lane adds i' and takes 1 off q. Every value
// a lane holds lies between -32 n / i and i', inside a signed 32-bit lane.
// The lanes start at the first i whose square exceeds 8 n, where fewer
// than 5 quotients fall a round (32 n / (i i') < 4); below it the division
// lanes, which take any i, are faster.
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

// Remainders and scaled quotients of four divisors. The double-precision
// quotient rounded down is n / i exactly: when i does not divide n, n / i
// lies at least 1 / i below the next whole number k, and 1 / i is more than
// k * 2^-32 (as i k < n + i < 2^32), far more than half the spacing of
// doubles near k, so the division does not round up to k. Then n - q i, a
// whole number below 2^31, is exact in the fma.
NUMERIC_AVX2_INLINE void divideFour(__m256d number, std::int64_t first, __m128i& remainders,
                                    __m128i& scaledQuotients) {
  const __m256d divisors =
      _mm256_add_pd(_mm256_set1_pd(static_cast<double>(first)), _mm256_setr_pd(0, 1, 2, 3));
  const __m256d quotients = _mm256_floor_pd(_mm256_div_pd(number, divisors));
  remainders = _mm256_cvttpd_epi32(_mm256_fnmadd_pd(quotients, divisors, number));
  scaledQuotients = _mm256_cvttpd_epi32(_mm256_mul_pd(quotients, _mm256_set1_pd(kStride)));
}

NUMERIC_AVX2_INLINE RunningRemainders startRemainders(std::int64_t n, std::int64_t first) {
  const __m256d number = _mm256_set1_pd(static_cast<double>(n));
  RunningRemainders lanes{};
#pragma GCC unroll 4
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
// firstRunningDivisor(n)) to last until it says stop.
template <typename Report>
NUMERIC_AVX2_INLINE void runRemainders(std::int64_t n, std::int64_t first, std::int64_t last, Report& report) {
  const __m256i one = _mm256_set1_epi32(1);
  RunningRemainders lanes = startRemainders(n, first);
  std::uint32_t mask = dividingLanes(lanes, first, last);
  if (mask != 0 && report(mask, first)) return;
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
    if (mask != 0 && report(mask, first)) return;
  }
}

// The division lanes take the divisors below the running ones.
constexpr std::int64_t kFloatLanesLargest = std::int64_t{1} << 24;

}  // namespace

NUMERIC_AVX2 std::int64_t remainderLanesSumUpTo(std::int64_t n, std::int64_t last) {
  const std::int64_t running = firstRunningDivisor(n);
  const std::int64_t divisionLast = std::min(last, running - 1);
  lanes::SumReport report{n <= kFloatLanesLargest ? floatLanesSumUpTo(n, divisionLast)
                                                  : doubleLanesSumUpTo(n, divisionLast)};
  if (running <= last) runRemainders(n, running, last, report);
  return report.sum;
}

NUMERIC_AVX2 std::int64_t remainderLanesFirstDivisor(std::int64_t n, std::int64_t from, std::int64_t last) {
  const std::int64_t running = firstRunningDivisor(n);
  if (from < running) {
    const std::int64_t divisionLast = std::min(last, running - 1);
    const std::int64_t found = n <= kFloatLanesLargest ? floatLanesFirstDivisor(n, from, divisionLast)
                                                       : doubleLanesFirstDivisor(n, from, divisionLast);
    if (found != 0 || last < running) return found;
  }
  lanes::FirstReport report;
  runRemainders(n, std::max(from, running), last, report);
  return report.divisor;
}

}  // namespace numeric::kernels

#endif  // NUMERIC_HAS_AVX2_KERNELS
