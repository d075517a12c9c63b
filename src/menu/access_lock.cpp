// The access lock's three handlers: login, retry and lock. The lock's state
// is nothing but the look of the menu's controls.
#include "app/navigation.h"
#include "menu/menu_window.h"

namespace menu {

void MenuWindow::login() {
  if (control("Text1").text().empty()) return;
  if (password_->matches(control("Text1").text())) {
    control("Command1").setVisible(true);
    control("Command2").setVisible(true);
    control("Command3").setVisible(true);
    control("Command7").setVisible(true);
    control("Label1").setVisible(false);
    control("Command4").setVisible(false);
    control("Text1").setVisible(false);
    control("Image1").setVisible(true);
    control("Text1").setText("");
    control("Command5").setVisible(true);
    // The clicked button is gone: the first entry, as at a first showing.
    focus("Command1");
  } else {
    control("Command4").setVisible(false);
    control("Command6").setVisible(true);
    control("Label1").setText("Отказано в доступе");
    control("Text1").setText("");
    control("Text1").setVisible(false);
    focus("Command6");  // the one control left to take it
  }
}

void MenuWindow::retry() {
  control("Label1").restoreCaption();
  control("Command6").setVisible(false);
  control("Command4").setVisible(true);
  control("Text1").setVisible(true);
  // The clicked button is hidden and takes no focus: the password goes in.
  focus("Text1");
}

void MenuWindow::lock() {
  app::lockNavigation(services().windows);
  control("Command1").setVisible(false);
  control("Command2").setVisible(false);
  control("Command3").setVisible(false);
  control("Command4").setVisible(false);
  control("Command7").setVisible(false);
  control("Image1").setVisible(false);
  control("Text1").setVisible(true);
  control("Command4").setVisible(true);
  control("Label1").setVisible(true);
  control("Command5").setVisible(false);
  focus("Text1");  // as for the retry
}

}  // namespace menu
