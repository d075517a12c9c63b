#pragma once

#include "ui/window.h"

namespace amicable {

class AmicableSearchWindow final : public ui::Window {
 public:
  explicit AmicableSearchWindow(ui::Services& services);

  static const ui::WindowSpec& layout();
};

}  // namespace amicable
