/*
 * Checks how many whole seconds a run took, given its start and end as times of day and its length
 * on a steady clock. The times of day decide the exact second, while the steady clock supplies the
 * whole days and overrules them when the clock was set during the run. Each row of the table is
 * one call of perfect::elapsedSeconds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "perfect/elapsed_time.h"

namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kDayMs = kDay * 1000;

struct ElapsedCase {
  const char* name;
  const char* start;
  const char* end;
  // The run's length by a clock that no change of the time of day affects.
  std::int64_t steadyMilliseconds;
  std::int64_t seconds;
  friend void PrintTo(const ElapsedCase& test, std::ostream* out) { *out << test.name; }
};

class Elapsed : public ::testing::TestWithParam<ElapsedCase> {};

TEST_P(Elapsed, CountsTheWholeSeconds) {
  EXPECT_EQ(perfect::elapsedSeconds(GetParam().start, GetParam().end, GetParam().steadyMilliseconds),
            GetParam().seconds);
}

// From 23:59:50 to 00:00:05 the times differ by 15 - 86400 seconds, and a day added gives 15,
// which agrees with the steady clock. Equal times with nearly 86400 steady seconds mean one full
// day, not 0. From 02:59:55 to 02:00:05 the difference is -3590, or 82810 with a day added;
// neither is near the steady 10 seconds, so 10 is the answer. A steady 14.001 or 15.999 seconds is
// close enough to 15 for the times of day to stand.
INSTANTIATE_TEST_SUITE_P(
    Runs, Elapsed,
    ::testing::Values(ElapsedCase{"SameSecond", "10:09:50", "10:09:50", 300, 0},
                      ElapsedCase{"AcrossASecond", "10:09:50", "10:09:51", 300, 1},
                      ElapsedCase{"AcrossAMinute", "10:09:50", "10:10:05", 15'000, 15},
                      ElapsedCase{"AcrossAnHour", "10:59:50", "11:00:05", 15'000, 15},
                      ElapsedCase{"AcrossMidnight", "23:59:50", "00:00:05", 15'000, 15},
                      ElapsedCase{"SeveralHours", "09:30:00", "11:45:30", 8'130'000, 8130},
                      // The times of day are cut to whole seconds on their own beat.
                      ElapsedCase{"SteadyNearlyASecondShort", "10:09:50", "10:10:05", 14'001, 15},
                      ElapsedCase{"SteadyNearlyASecondLong", "10:09:50", "10:10:05", 15'999, 15},
                      ElapsedCase{"ExactlyADay", "12:00:00", "12:00:00", kDayMs - 400, kDay},
                      ElapsedCase{"ADayAndFifteenSeconds", "23:59:50", "00:00:05", kDayMs + 15'000, kDay + 15},
                      ElapsedCase{"ThreeDaysAndAnHour", "08:00:00", "09:00:00", 3 * kDayMs + 3'600'500,
                                  3 * kDay + 3600},
                      ElapsedCase{"JustUnderADay", "12:00:01", "12:00:00", kDayMs - 700, kDay - 1},
                      // The clock set during the run: the steady clock tells.
                      ElapsedCase{"ClockSetBackAnHour", "02:59:55", "02:00:05", 10'000, 10},
                      ElapsedCase{"ClockSetForwardAnHour", "01:59:55", "03:00:05", 10'000, 10},
                      ElapsedCase{"ClockSetBackAnHourWithinASecond", "02:59:59", "02:00:00", 300, 0},
                      ElapsedCase{"ClockSetForwardAnHourWithinASecond", "01:59:59", "03:00:00", 300, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
