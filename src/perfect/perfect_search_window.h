#pragma once

#include <cstdint>
#include <string>

#include "ui/window.h"

namespace perfect {

// The window's control table.
const ui::WindowLayout& perfectSearchLayout();

// The perfect-number search: the user types a bound, "Пуск" lists the perfect
// numbers up to it and how many seconds the search took.
class PerfectSearchWindow final : public ui::Window {
 public:
  explicit PerfectSearchWindow(ui::Services& services);

  // The times of day noted at the start and at the end of the last search.
  [[nodiscard]] const std::string& startTime() const { return startTime_; }
  [[nodiscard]] const std::string& endTime() const { return endTime_; }

 private:
  void run();
  void reset();
  void narrowReturn();
  void fullWidthReturn();

  std::string startTime_;
  std::string endTime_;
  // The steady clock beside each time of day, in milliseconds: for runs of a
  // day or more and for a clock set during a run.
  std::int64_t startSteady_ = 0;
  std::int64_t endSteady_ = 0;
};

}  // namespace perfect
