#pragma once

#include "ui/window.h"

namespace perfect {

class PerfectSearchWindow final : public ui::Window {
 public:
  explicit PerfectSearchWindow(ui::Services& services);

  static const ui::WindowSpec& layout();
};

}  // namespace perfect
