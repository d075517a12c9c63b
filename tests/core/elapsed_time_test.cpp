/*
 * Checks how perfect::elapsedSeconds combines two clock texts with a span from a steady clock. The
 * texts give exact seconds but lose whole days and follow clock changes; the span supplies the
 * days and overrules the texts when the two are far apart.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "perfect/elapsed_time.h"

namespace {

constexpr std::int64_t kDay = 86400;

struct ElapsedCase {
  const char* name;
  const char* start;
  const char* end;
  // Counted in seconds like the result, and allowed to differ slightly from what the clock texts
  // say.
  std::int64_t steadySpan;
  std::int64_t seconds;
  friend void PrintTo(const ElapsedCase& test, std::ostream* out) { *out << test.name; }
};

class Elapsed : public ::testing::TestWithParam<ElapsedCase> {};

TEST_P(Elapsed, CountsTheWholeSeconds) {
  EXPECT_EQ(perfect::elapsedSeconds(GetParam().start, GetParam().end, GetParam().steadySpan), GetParam().seconds);
}

// From 23:59:50 to 00:00:05 the difference is -86385, and adding a day of 86400 gives 15. Small
// disagreements go to the texts: equal times with a span of 86399 make one full day. Large ones go
// to the span: 01:59:55 to 03:00:05 reads as 3610, but the steady 10 wins because the clock was
// moved.
INSTANTIATE_TEST_SUITE_P(
    Runs, Elapsed,
    ::testing::Values(ElapsedCase{"SameSecond", "10:09:50", "10:09:50", 0, 0},
                      ElapsedCase{"AcrossAMinute", "10:09:50", "10:10:05", 15, 15},
                      ElapsedCase{"AcrossAnHour", "10:59:50", "11:00:05", 15, 15},
                      ElapsedCase{"AcrossMidnight", "23:59:50", "00:00:05", 15, 15},
                      ElapsedCase{"SeveralHours", "09:30:00", "11:45:30", 8130, 8130},
                      // The steady clock truncates to whole seconds on its own beat.
                      ElapsedCase{"SteadyOneSecondShort", "10:09:50", "10:10:05", 14, 15},
                      ElapsedCase{"SteadyClockSilent", "10:09:50", "10:10:05", 0, 15},
                      ElapsedCase{"ExactlyADay", "12:00:00", "12:00:00", kDay - 1, kDay},
                      ElapsedCase{"ADayAndFifteenSeconds", "23:59:50", "00:00:05", kDay + 15, kDay + 15},
                      ElapsedCase{"ThreeDaysAndAnHour", "08:00:00", "09:00:00", 3 * kDay + 3601, 3 * kDay + 3600},
                      ElapsedCase{"JustUnderADay", "12:00:01", "12:00:00", kDay - 1, kDay - 1},
                      ElapsedCase{"ClockSetBackAnHour", "02:59:55", "02:00:05", 10, 10},
                      ElapsedCase{"ClockSetForwardAnHour", "01:59:55", "03:00:05", 10, 10}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
