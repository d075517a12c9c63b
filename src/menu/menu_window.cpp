/*
 * Connects the menu's seven buttons: four open a calculator by its window name, three drive the
 * access lock.
 */
#include "menu/menu_window.h"

#include "app/navigation.h"
#include "app/window_names.h"

namespace menu {

// Only the password's address is kept, so that object must outlive the window.
MenuWindow::MenuWindow(ui::Services& services, const AccessPassword& password)
    : ui::Window(menuLayout(), services), password_(&password) {
  onClick("Command1", [this] { openEntry(app::kPerfectSearch); });
  onClick("Command2", [this] { openEntry(app::kPerfectCheck); });
  onClick("Command3", [this] { openEntry(app::kAmicableCheck); });
  onClick("Command7", [this] { openEntry(app::kAmicableSearch); });
  onClick("Command4", [this] { login(); });
  onClick("Command6", [this] { retry(); });
  onClick("Command5", [this] { lock(); });
}

void MenuWindow::openEntry(std::string_view calculator) { app::openCalculator(services().windows, calculator); }

}  // namespace menu
