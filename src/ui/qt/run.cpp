/*
 * Brings the program up in dependency order and then hands control to Qt's event loop. The
 * QApplication comes first because style, fonts and icon need it, and the view manager is built
 * before start() so that it is already in place when the program starts.
 */
#include "ui/qt/run.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QStyleFactory>
#include <cstdio>

#include "app/application.h"
#include "ui/qt/fonts.h"
#include "ui/qt/message_box.h"
#include "ui/qt/translation.h"
#include "ui/qt/view_manager.h"

namespace ui::qt {

void setUpToolkit() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  loadProgramFonts();
  loadToolkitTranslation();
  QIcon icon;
  icon.addFile(QStringLiteral(":/assets/app_icon_16.png"), QSize(16, 16));
  icon.addFile(QStringLiteral(":/assets/app_icon_32.png"), QSize(32, 32));
  QApplication::setWindowIcon(icon);
}

int runProgram(int argc, char** argv) {
  QApplication application(argc, argv);
  setUpToolkit();
  QApplication::setQuitOnLastWindowClosed(false);  // closing the menu ends it; closing a calculator does not

  QtMessageBox messages;
  ui::SystemClock clock;
  // Locals are destroyed in reverse order, so views goes before the program whose registry it was
  // given.
  app::Application program(messages, clock, ui::AccessPassword::configured());
  ViewManager views(program.registry());
  program.start();
  return QApplication::exec();
}

}  // namespace ui::qt
