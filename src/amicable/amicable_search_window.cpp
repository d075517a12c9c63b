#include "amicable/amicable_search_window.h"

#include "app/navigation.h"

namespace amicable {

AmicableSearchWindow::AmicableSearchWindow(ui::Services& services) : ui::Window(amicableSearchLayout(), services) {
  onClick("Command1", [this] { run(); });
  onClick("Command2", [this] { reset(); });
  onClick("Command3", [this] { narrowReturn(); });
  onClick("Command4", [this] { fullWidthReturn(); });
}

// "Обновить", also Esc while it is shown: back to the opening look with both
// boxes empty, ready for a new bound.
void AmicableSearchWindow::reset() {
  control("Text1").setText("");
  control("Text2").setText("");
  control("Text2").setVisible(false);
  control("Command3").setVisible(false);
  control("Command2").setVisible(false);
  control("Command4").setVisible(true);
  control("Label2").setVisible(false);
  surface().clear();
  focus("Text1");
}

// The narrow "Меню": the reset's changes without clearing the surface, then
// back to the menu.
void AmicableSearchWindow::narrowReturn() {
  control("Command3").setVisible(false);
  control("Command4").setVisible(true);
  control("Text2").setVisible(false);
  control("Command2").setVisible(false);
  control("Text1").setText("");
  control("Text2").setText("");
  control("Label2").setVisible(false);
  focus("Text1");  // where the user starts when the window comes back
  app::returnToMenu(services().windows);
}

// The full-width "Меню": a bound typed without a search is not kept.
void AmicableSearchWindow::fullWidthReturn() {
  surface().clear();
  control("Text1").setText("");
  focus("Text1");
  app::returnToMenu(services().windows);
}

}  // namespace amicable
