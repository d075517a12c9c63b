#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <string_view>

#include "test_program.h"
#include "ui/qt/toolkit.h"
#include "ui/qt/view_manager.h"
#include "ui/qt/window_view.h"

namespace testing_support {

// The whole program with its Qt views on the offscreen platform, started:
// the locked main menu is shown.
class ViewProgram {
 public:
  ViewProgram()
      : program(messages, clock, menu::AccessPassword::fromPlainText(kTestPassword)),
        views(program.registry(), [this](std::string_view className) {
          if (program.closeThroughFrame(className)) ui::qt::Toolkit::quit();
        }) {
    program.start();
    settle();
  }

  ui::qt::WindowView& view(std::string_view className) {
    (void)program.registry().window(className);
    return *views.view(className);
  }
  QWidget* widget(std::string_view className, std::string_view control) { return view(className).widget(control); }
  ui::Window& model(std::string_view className) { return program.registry().window(className); }

  // Clicks a control's widget with the mouse, as the user would.
  void click(std::string_view className, std::string_view control) {
    QTest::mouseClick(widget(className, control), Qt::LeftButton);
    settle();
  }
  void unlock() {
    QTest::keyClicks(widget("menu", "Text1"), QString::fromUtf8(kTestPassword.data(), kTestPassword.size()));
    click("menu", "Command4");
  }
  // Unlocks the menu and opens a calculator through its entry.
  ui::qt::WindowView& open(std::string_view calculator) {
    unlock();
    click(app::kMenu, menuEntryFor(calculator));
    return view(calculator);
  }

  // The window as it is drawn, one image pixel per logical pixel.
  QImage picture(std::string_view className) {
    return view(className).grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  // The colour at a point given in twips from the client area's top left.
  QColor colourAt(std::string_view className, int leftTwips, int topTwips) {
    return picture(className).pixelColor(leftTwips / ui::kTwipsPerPixel, topTwips / ui::kTwipsPerPixel);
  }
  // The control that has the keyboard focus within a window, by name.
  std::string focusedControl(std::string_view className) {
    QWidget* focused = view(className).focusWidget();
    return focused == nullptr ? std::string() : focused->objectName().toStdString();
  }

  static void settle() { QApplication::processEvents(); }

  RecordingMessageBox messages;
  ScriptedClock clock;
  program::Program program;
  ui::qt::ViewManager views;
};

}  // namespace testing_support
