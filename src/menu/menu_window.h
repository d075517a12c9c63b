#pragma once

#include "ui/window.h"

namespace menu {

// The main menu: the access lock and the four calculator entries.
class MenuWindow final : public ui::Window {
 public:
  explicit MenuWindow(ui::Services& services);

  static const ui::WindowLayout& layout();

 private:
  void openEntry(std::string_view calculator);
  void login();
  void retry();
  void lock();
};

}  // namespace menu
