#pragma once

#include "ui/window.h"

namespace perfect {

class PerfectCheckWindow final : public ui::Window {
 public:
  explicit PerfectCheckWindow(ui::Services& services);

  static const ui::WindowSpec& layout();
};

}  // namespace perfect
