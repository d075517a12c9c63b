#pragma once

#include "ui/platform.h"

namespace ui::qt {

// The program's modal message box: one OK button, no icon, the program's
// title in its title bar.
class QtMessageBox final : public ui::MessageBox {
 public:
  void show(std::string_view text) override;
};

}  // namespace ui::qt
