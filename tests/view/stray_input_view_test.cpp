// Clicks and keys that the user makes while a handler runs are dropped: they
// never reach the window after the handler has ended. Such input waits in
// the window system's queue; here it is posted to the window's queue while
// the handler runs, which is where the toolkit finds it once the handler
// returns.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "ui/qt/input_guard.h"
#include "ui/qt/message_box.h"
#include "view_program.h"

namespace {

using testing_support::ViewProgram;
using testing_support::visibleControls;
using Names = std::vector<std::string>;

// A click where the user points, routed by the window to whatever stands
// there when it is delivered.
void postClick(QWidget& window, QPoint at) {
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    auto* event = new QMouseEvent(type, at, window.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::postEvent(window.windowHandle(), event);
  }
}

// A key pressed and released, delivered to whatever has the focus then.
void postKey(QWidget& window, Qt::Key key, const QString& text) {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QCoreApplication::postEvent(window.windowHandle(), new QKeyEvent(type, key, Qt::NoModifier, text));
  }
}

// Runs an action at the first change that a handler makes to a window's
// controls, which is while it runs.
class DuringHandler final : public ui::WindowObserver {
 public:
  DuringHandler(ui::Window& window, std::function<void()> action) : window_(&window), action_(std::move(action)) {
    window_->addObserver(this);
  }
  ~DuringHandler() override { window_->removeObserver(this); }
  DuringHandler(const DuringHandler&) = delete;
  DuringHandler& operator=(const DuringHandler&) = delete;
  void visibilityChanged(const ui::Control& /*control*/) override {
    if (!action_) return;
    const std::function<void()> action = std::move(action_);
    action_ = {};
    action();
  }

 private:
  ui::Window* window_;
  std::function<void()> action_;
};

struct CalculatorCase {
  const char* name;
  const char* window;
  const char* typed;
  const char* start;       // "Пуск"
  const char* fullReturn;  // the full-width "Меню", where "Обновить" stands after a run
  Names resultLook;
  friend void PrintTo(const CalculatorCase& test, std::ostream* out) { *out << test.name; }
};

class StrayInput : public ::testing::TestWithParam<CalculatorCase> {};

// During the run the user clicks where the full-width "Меню" stood, which is
// where "Обновить" stands afterwards, and presses Space on the focused "Пуск".
TEST_P(StrayInput, MadeDuringARunIsDropped) {
  const CalculatorCase& test = GetParam();
  ViewProgram program;
  ui::qt::WindowView& view = program.open(test.window);
  QTest::keyClicks(view.widget("Text1"), QString::fromUtf8(test.typed));
  const QPoint returnPlace = view.widget(test.fullReturn)->geometry().center();
  const DuringHandler stray(program.model(test.window), [&] {
    postClick(view, returnPlace);
    postKey(view, Qt::Key_Space, QStringLiteral(" "));
    postKey(view, Qt::Key_5, QStringLiteral("5"));
  });

  program.click(test.window, test.start);
  ViewProgram::settle();

  EXPECT_EQ(testing_support::shownWindows(program.program.registry()), Names{test.window});
  EXPECT_EQ(visibleControls(program.model(test.window)), test.resultLook);
  EXPECT_EQ(program.model(test.window).control("Text1").text(), test.typed);
  EXPECT_LE(program.messages.shown.size(), 1U);  // no second search
  EXPECT_EQ(program.focusedControl(test.window), test.start);
}

INSTANTIATE_TEST_SUITE_P(
    Calculators, StrayInput,
    ::testing::Values(
        CalculatorCase{"PerfectSearch", "Form1", "28", "Command1", "Command4",
                       {"Label1", "Text1", "Command1", "Label2", "Text2", "Image2", "Label3", "time1", "Command2",
                        "Command3"}},
        CalculatorCase{"PerfectCheck", "Form2", "28", "Commandp", "Command1",
                       {"Label1", "Text1", "Commandp", "Image1", "Command2", "Command3"}},
        CalculatorCase{"AmicableCheck", "Form3", "220", "Command1", "Command4",
                       {"Label1", "Text1", "Text2", "Command1", "Image2", "Command2", "Command3"}},
        CalculatorCase{"AmicableSearch", "Form4", "300", "Command1", "Command4",
                       {"Label1", "Text1", "Command1", "Text2", "Command2", "Command3", "Label2", "Image1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DropPendingInput, DropsClicksAndKeysAndDeliversTheRest) {
  QWidget window;
  auto* box = new QLineEdit(&window);
  box->setGeometry(0, 0, 200, 30);
  window.resize(200, 30);
  window.show();
  ViewProgram::settle();
  box->setFocus();
  bool timerFired = false;
  QTimer::singleShot(0, &window, [&] { timerFired = true; });
  postKey(window, Qt::Key_7, QStringLiteral("7"));
  postClick(window, {10, 10});

  ui::qt::dropPendingInput();
  EXPECT_TRUE(timerFired);
  EXPECT_EQ(box->text(), "");

  postKey(window, Qt::Key_7, QStringLiteral("7"));  // afterwards, keys are typed again
  ViewProgram::settle();
  EXPECT_EQ(box->text(), "7");
}

// The program with the real completion box, which a timer dismisses.
class ProgramWithMessageBox {
 public:
  ProgramWithMessageBox()
      : program(messages, clock, menu::AccessPassword::fromPlainText(testing_support::kTestPassword)),
        views(program.registry(), [this](std::string_view className) { program.closeThroughFrame(className); }) {
    program.start();
    ViewProgram::settle();
  }
  ui::qt::QtMessageBox messages;
  testing_support::ScriptedClock clock;
  program::Program program;
  ui::qt::ViewManager views;
};

// Closing the search window through its frame while its search runs must
// not destroy the window under the search: it closes once the search ends.
TEST(StrayInputClose, RequestedDuringASearchIsCarriedOutAfterIt) {
  ProgramWithMessageBox program;
  ui::Window& menu = program.program.registry().window("menu");
  menu.control("Text1").typedText(std::string(testing_support::kTestPassword));
  menu.click("Command4");
  menu.click("Command1");
  ui::Window& search = program.program.registry().window("Form1");
  QWidget* view = program.views.view("Form1");
  ViewProgram::settle();
  search.control("Text1").typedText("28");

  bool boxWasUp = false;
  const auto dismissBox = [&] {
    QWidget* box = QApplication::activeModalWidget();
    boxWasUp = box != nullptr;
    if (box != nullptr) QTest::keyClick(box, Qt::Key_Return);
  };
  {
    const ui::qt::HandlerRun run;  // as a click on "Пуск" runs it
    const DuringHandler closeRequest(search, [&] {
      QCoreApplication::postEvent(view->windowHandle(), new QCloseEvent);
      QTimer::singleShot(50, dismissBox);
    });
    search.click("Command1");
    EXPECT_NE(program.program.registry().existing("Form1"), nullptr);
  }
  ViewProgram::settle();
  EXPECT_TRUE(boxWasUp);
  EXPECT_EQ(program.program.registry().existing("Form1"), nullptr);
  EXPECT_TRUE(menu.shown());
}

}  // namespace
