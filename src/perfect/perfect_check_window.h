#pragma once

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
  void reset();
  void narrowReturn();
  void fullWidthReturn();
  // The steps that the reset and the narrow return share.
  void backToOpening();
};

}  // namespace perfect
