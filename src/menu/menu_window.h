#pragma once

#include "menu/access_password.h"
#include "ui/window.h"

namespace menu {

// The window's control table.
const ui::WindowLayout& menuLayout();

// The main menu: the access lock and the four calculator entries.
class MenuWindow final : public ui::Window {
 public:
  MenuWindow(ui::Services& services, const AccessPassword& password);

 private:
  void openEntry(std::string_view calculator);
  void login();
  void retry();
  void lock();

  const AccessPassword* password_;
};

}  // namespace menu
