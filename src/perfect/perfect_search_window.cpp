// The search window's reset and its two return buttons; the search run
// itself is in perfect_search_run.cpp.
#include "perfect/perfect_search_window.h"

#include "app/navigation.h"

namespace perfect {

PerfectSearchWindow::PerfectSearchWindow(ui::Services& services) : ui::Window(perfectSearchLayout(), services) {
  onClick("Command1", [this] { run(); });
  onClick("Command2", [this] { reset(); });
  onClick("Command3", [this] { narrowReturn(); });
  onClick("Command4", [this] { fullWidthReturn(); });
}

// "Обновить": back to the opening look with all three boxes empty.
void PerfectSearchWindow::reset() {
  control("time1").setVisible(false);
  control("Label3").setVisible(false);
  control("time1").setText("");
  control("Text2").setVisible(false);
  control("Label2").setVisible(false);
  control("Command2").setVisible(false);
  control("Command3").setVisible(false);
  control("Command4").setVisible(true);
  surface().clear();
  control("Text2").setText("");
  control("Text1").setText("");
  focus("Text1");  // the clicked button is gone: the bound box is ready for the next bound
}

// "МЕНЮ": the same reset, then back to the menu.
void PerfectSearchWindow::narrowReturn() {
  control("time1").setText("");
  control("time1").setVisible(false);
  control("Label3").setVisible(false);
  control("Text2").setVisible(false);
  control("Label2").setVisible(false);
  control("Command2").setVisible(false);
  control("Command3").setVisible(false);
  control("Command4").setVisible(true);
  surface().clear();
  control("Text2").setText("");
  control("Text1").setText("");
  focus("Text1");  // where the next visit starts, as at the first one
  app::returnToMenu(services().windows);
}

// "Меню": back to the menu; the window keeps everything, the typed bound too.
void PerfectSearchWindow::fullWidthReturn() { app::returnToMenu(services().windows); }

}  // namespace perfect
