// The program: the five windows on the Qt toolkit. Closing the main menu
// through its frame ends it.
#include <string_view>

#include "menu/access_password.h"
#include "program/program.h"
#include "ui/platform.h"
#include "ui/qt/message_box.h"
#include "ui/qt/toolkit.h"
#include "ui/qt/view_manager.h"

int main(int argc, char** argv) {
  ui::qt::Toolkit toolkit(argc, argv);
  ui::qt::QtMessageBox messages;
  ui::SystemClock clock;
  program::Program program(messages, clock, menu::AccessPassword::configured());
  const ui::qt::ViewManager views(program.registry(), [&program](std::string_view className) {
    if (program.closeThroughFrame(className)) ui::qt::Toolkit::quit();
  });
  program.start();
  return toolkit.run();
}
