/*
 * Supplies local wall-clock time as text and a monotonic millisecond count for measuring.
 */
#include <chrono>
#include <cstdio>
#include <ctime>

#include "ui/platform.h"

namespace ui {

std::string SystemClock::timeOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

std::int64_t SystemClock::steadyMilliseconds() {
  // The steady clock's epoch is unspecified, so only differences between two results mean
  // anything.
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
}

}  // namespace ui
