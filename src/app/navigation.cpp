/*
 * Moves between the menu and the calculators by class name, hiding windows before showing the next
 * one.
 */
#include "app/navigation.h"

#include "app/window_names.h"
#include "ui/window.h"

namespace app {

void openCalculator(ui::Windows& windows, std::string_view calculator) {
  windows.hide(kMenu);
  windows.show(calculator);
}

void returnToMenu(ui::Windows& windows) {
  // The caller does not say which calculator it leaves, so all four are hidden.
  for (const std::string_view calculator : kCalculators) windows.hide(calculator);
  windows.show(kMenu);
}

void lockNavigation(ui::Windows& windows) {
  windows.hide(kPerfectSearch);
  windows.hide(kPerfectCheck);
  windows.hide(kAmicableCheck);
  windows.show(kMenu);
}

}  // namespace app
