#include "perfect/elapsed_time.h"

#include "numeric/number_text.h"

namespace perfect {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kMillisecondsPerDay = kSecondsPerDay * kMillisecondsPerSecond;

// The number in two characters of a time of day, counted from position 1;
// a time too short for them gives 0 there.
std::int64_t field(std::string_view time, std::size_t position) {
  if (time.size() < position) return 0;
  // Two characters hold at most 99 or -9, so the conversion is exact.
  return static_cast<std::int64_t>(numeric::numberFromText(time.substr(position - 1, 2)));
}

std::int64_t secondsOfDay(std::string_view time) {
  return 3600 * field(time, 1) + 60 * field(time, 4) + field(time, 7);
}

// Floor division for a positive divisor.
std::int64_t floorDivide(std::int64_t value, std::int64_t divisor) {
  const std::int64_t quotient = value / divisor;
  return (value % divisor < 0) ? quotient - 1 : quotient;
}

}  // namespace

std::int64_t elapsedSeconds(std::string_view startTime, std::string_view endTime,
                            std::int64_t steadyMilliseconds) {
  std::int64_t seconds = secondsOfDay(endTime) - secondsOfDay(startTime);
  if (seconds < 0) seconds += kSecondsPerDay;  // the run passed midnight
  // Whole days: the count that brings the clock's figure nearest to the
  // steady span.
  const std::int64_t days = floorDivide(
      steadyMilliseconds - seconds * kMillisecondsPerSecond + kMillisecondsPerDay / 2, kMillisecondsPerDay);
  if (days > 0) seconds += days * kSecondsPerDay;
  // The times of day are cut to whole seconds, so while nobody sets the
  // clock they differ from the steady span by less than a second. A clock set
  // forward or back during the run (a change to or from summer time, say)
  // makes them disagree by more: then the steady clock tells how long the run
  // took.
  constexpr std::int64_t kTruncationMilliseconds = 2 * kMillisecondsPerSecond;
  const std::int64_t disagreement = seconds * kMillisecondsPerSecond - steadyMilliseconds;
  if (disagreement > kTruncationMilliseconds || -disagreement > kTruncationMilliseconds) {
    return floorDivide(steadyMilliseconds, kMillisecondsPerSecond);
  }
  return seconds;
}

}  // namespace perfect
