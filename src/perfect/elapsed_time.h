#pragma once

#include <cstdint>
#include <string_view>

namespace perfect {

// The whole seconds a search took, from the two times of day "HH:MM:SS" noted
// at its start and end and the milliseconds a steady clock measured between
// them. The times give the seconds (across hours and midnight too); the
// steady span adds the whole days that the times of day cannot show, and
// stands in for them when the clock was set during the run, however short
// the run. Within one clock hour the result is the end's minutes and seconds
// less the start's.
std::int64_t elapsedSeconds(std::string_view startTime, std::string_view endTime,
                            std::int64_t steadyMilliseconds);

}  // namespace perfect
