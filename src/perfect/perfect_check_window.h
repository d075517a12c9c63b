#pragma once

#include <cstdint>

#include "ui/window.h"

namespace perfect {

// The window's control table.
const ui::WindowLayout& perfectCheckLayout();

// The perfect-number check: tries every i from 1 to half the typed number,
// drawing the running divisor sum at every step, and ends with the tick or
// the cross.
class PerfectCheckWindow final : public ui::Window {
 public:
  explicit PerfectCheckWindow(ui::Services& services);

 private:
  void check();
  // The steps of the check from 1 to lastStep: returns the divisor sum.
  std::int64_t drawRunningSums(std::int32_t whole, std::int64_t lastStep);
  // That many steps that each draw the sum (and clear it when it is a
  // multiple of 30).
  void drawSteps(std::int64_t sum, std::int64_t steps);
  void reset();
  void narrowReturn();
  void fullWidthReturn();
  // The steps that the reset and the narrow return share.
  void backToOpening();
};

}  // namespace perfect
