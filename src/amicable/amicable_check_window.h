#pragma once

#include "ui/window.h"

namespace amicable {

class AmicableCheckWindow final : public ui::Window {
 public:
  explicit AmicableCheckWindow(ui::Services& services);

  static const ui::WindowSpec& layout();
};

}  // namespace amicable
