// 16-bit lanes on AVX2: n below 2^16.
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

#include "numeric/lanes_avx2.h"

#if NUMERIC_HAS_AVX2_KERNELS

#include <immintrin.h>

#include <array>
#include <bit>
#include <cstdint>

namespace numeric::kernels {

namespace {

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

// A round: four vectors of 16 divisors from `first`, each with its misses.
struct Round16 {
  std::uint32_t first;
  __m256i divisors[4];
  __m256i misses[4];
};

// Hits are few, but they cluster among the small divisors and each one would
// cost a mispredicted branch, so a sum adds them up on the vector lanes: the
// sums per lane stay below the divisor sum of n, under 2^19.
struct Lanes16SumReport {
  __m256i sums;
  NUMERIC_AVX2_INLINE bool operator()(const Round16& round) {
    sums = _mm256_add_epi32(sums, _mm256_add_epi32(hitDivisors32(round.misses[0], round.divisors[0]),
                                                   hitDivisors32(round.misses[1], round.divisors[1])));
    sums = _mm256_add_epi32(sums, _mm256_add_epi32(hitDivisors32(round.misses[2], round.divisors[2]),
                                                   hitDivisors32(round.misses[3], round.divisors[3])));
    return false;
  }
};

struct Lanes16FirstReport {
  std::int64_t divisor = 0;  // none yet
  NUMERIC_AVX2_INLINE bool operator()(const Round16& round) {
#pragma GCC unroll 4
    for (std::uint32_t v = 0; v < 4; ++v) {
      // Two mask bits a 16-bit lane.
      const auto hits = static_cast<std::uint32_t>(
          _mm256_movemask_epi8(_mm256_cmpeq_epi16(round.misses[v], _mm256_setzero_si256())));
      if (hits != 0) {
        divisor = round.first + kLanes16 * v + std::countr_zero(hits) / 2;
        return true;
      }
    }
    return false;
  }
};

// Hands the report the rounds from `from` to last that hold a divisor of n,
// until it says stop. Tables are indexed by divisor, so a walk starts anywhere.
template <typename Report>
NUMERIC_AVX2_INLINE void lanes16Rounds(std::int64_t n, std::int64_t from, std::int64_t last, Report& report) {
  const Lanes16Tables& tables = lanes16Tables();
  const auto number16 = static_cast<std::uint16_t>(n);
  const __m256i number = _mm256_set1_epi16(static_cast<std::int16_t>(number16));
  const __m256i lowestBitMask =
      _mm256_set1_epi16(static_cast<std::int16_t>(static_cast<std::uint16_t>(number16 ^ (number16 - 1))));
  const __m256i step = _mm256_set1_epi16(static_cast<std::int16_t>(kLanes16));
  const __m256i laneOffsets = _mm256_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  const auto lastDivisor = static_cast<std::uint32_t>(last);
  Round16 round{static_cast<std::uint32_t>(from), {}, {}};
  __m256i divisors = _mm256_add_epi16(laneOffsets, _mm256_set1_epi16(static_cast<std::int16_t>(from)));
  // Four vectors a round, with one branch for the rare round that has a hit.
  for (; round.first + 4 * kLanes16 - 1 <= lastDivisor; round.first += 4 * kLanes16) {
    round.divisors[0] = divisors;
    round.divisors[1] = _mm256_add_epi16(round.divisors[0], step);
    round.divisors[2] = _mm256_add_epi16(round.divisors[1], step);
    round.divisors[3] = _mm256_add_epi16(round.divisors[2], step);
#pragma GCC unroll 4
    for (std::uint32_t v = 0; v < 4; ++v) {
      round.misses[v] = lanes16Misses(tables, round.first + v * kLanes16, number, lowestBitMask, round.divisors[v]);
    }
    const __m256i fewest = _mm256_min_epu16(_mm256_min_epu16(round.misses[0], round.misses[1]),
                                            _mm256_min_epu16(round.misses[2], round.misses[3]));
    const __m256i anyHit = _mm256_cmpeq_epi16(fewest, _mm256_setzero_si256());
    if (_mm256_testz_si256(anyHit, anyHit) == 0 && report(round)) return;
    divisors = _mm256_add_epi16(round.divisors[3], step);
  }
  // One last round, if any divisor is left, with the lanes past the last
  // divisor marked as misses: no loop whose length varies from call to call.
  if (round.first <= lastDivisor) {
    const __m256i lanesLeft =
        _mm256_set1_epi16(static_cast<std::int16_t>(lastDivisor - round.first));  // below 64
    __m256i offsets = laneOffsets;
#pragma GCC unroll 4
    for (std::uint32_t v = 0; v < 4; ++v) {
      const __m256i pastLast = _mm256_cmpgt_epi16(offsets, lanesLeft);
      round.divisors[v] = divisors;
      round.misses[v] = _mm256_or_si256(
          pastLast, lanes16Misses(tables, round.first + v * kLanes16, number, lowestBitMask, divisors));
      divisors = _mm256_add_epi16(divisors, step);
      offsets = _mm256_add_epi16(offsets, step);
    }
    report(round);
  }
}

}  // namespace

NUMERIC_AVX2 std::int64_t lanes16SumUpTo(std::int64_t n, std::int64_t last) {
  Lanes16SumReport report{_mm256_setzero_si256()};
  lanes16Rounds(n, 1, last, report);
  return laneTotal32(report.sums);
}

NUMERIC_AVX2 std::int64_t lanes16FirstDivisor(std::int64_t n, std::int64_t from, std::int64_t last) {
  Lanes16FirstReport report;
  lanes16Rounds(n, from, last, report);
  return report.divisor;
}

}  // namespace numeric::kernels

#endif  // NUMERIC_HAS_AVX2_KERNELS
