#pragma once

#include <string_view>

namespace ui {
class Windows;
}

namespace app {

// Hides the main menu, then shows the calculator window of that class.
void openCalculator(ui::Windows& windows, std::string_view calculator);

// Hides the four calculator windows, then shows the main menu as it was left.
void returnToMenu(ui::Windows& windows);

// Hides the perfect-number search, the perfect-number check and the
// amicable-pair check, in this order, then shows the main menu.
void lockNavigation(ui::Windows& windows);

}  // namespace app
