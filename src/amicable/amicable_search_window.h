#pragma once

#include "ui/window.h"

namespace amicable {

// The window's control table.
const ui::WindowLayout& amicableSearchLayout();

// The amicable-pair search: lists every k up to a typed bound whose
// divisor sum's divisor sum is k again, with that first sum beside it.
class AmicableSearchWindow final : public ui::Window {
 public:
  explicit AmicableSearchWindow(ui::Services& services);

 private:
  void run();
  void reset();
  void narrowReturn();
  void fullWidthReturn();
};

}  // namespace amicable
