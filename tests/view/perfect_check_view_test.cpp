#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QScreen>
#include <chrono>
#include <thread>
#include <vector>

#include "ui/qt/surface_view.h"
#include "view_program.h"

namespace {

using testing_support::ViewProgram;
using Names = std::vector<std::string>;

constexpr std::string_view kForm = "Form2";

// The left edge of the window, beside the input box and above the bottom
// row: nothing but the prompt and the background stand there, whatever a
// check ends with.
const QRect kSumColumn(0, 0, 24, 440);

// The window as it stands in the platform's backing store: what reaches the
// screen, not a fresh rendering.
QImage onScreen(QWidget& window) {
  return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

bool hasDarkPixel(const QImage& image, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (qGray(image.pixel(x, y)) < 100) return true;
    }
  }
  return false;
}

Names tabCycle(ViewProgram& program, int presses) {
  Names order;
  for (int press = 0; press < presses; ++press) {
    QTest::keyClick(program.view(kForm).focusWidget(), Qt::Key_Tab);
    order.push_back(program.focusedControl(kForm));
  }
  return order;
}

void typeNumber(ViewProgram& program, const char* number) {
  auto* box = program.widget(kForm, "Text1");
  box->setFocus();
  QTest::keyClicks(box, QString::fromLatin1(number));
}

struct Frame {
  QImage image;
  std::size_t lines;
};

TEST(PerfectCheckView, DrawnSumsReachTheScreenWhileTheCheckRuns) {
  ViewProgram program;
  ui::qt::WindowView& view = program.open(kForm);
  typeNumber(program, "1024");  // 512 steps; its sums 2^k - 1 are never a multiple of 30
  ViewProgram::settle();
  const QImage before = onScreen(view);
  ASSERT_FALSE(hasDarkPixel(before, kSumColumn.adjusted(0, 45, 0, 0)));

  ui::qt::SurfaceView& surface = *view.surfaceView();
  std::vector<Frame> frames;
  surface.setRepaintHook([&] {
    frames.push_back({onScreen(view), surface.lines().size()});
    // Let a frame's time pass inside the check, so that it repaints again.
    if (frames.size() == 1) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  program.click(kForm, "Commandp");
  surface.setRepaintHook({});

  ASSERT_GE(frames.size(), 2U);
  const Frame& full = frames[1];
  const int lineHeight = QFontMetrics(surface.font()).lineSpacing();
  ASSERT_GT(full.lines * lineHeight, 440U);  // the column is full of sums
  // Every line below the prompt shows its sum, where the window shows only
  // background before the check.
  for (int top = 3 * lineHeight; top + lineHeight <= kSumColumn.bottom(); top += lineHeight) {
    EXPECT_TRUE(hasDarkPixel(full.image, QRect(0, top, 24, lineHeight))) << "line at " << top;
  }

  const QImage after = onScreen(view);
  EXPECT_EQ(after.copy(kSumColumn), before.copy(kSumColumn));  // the drawing is gone
  EXPECT_TRUE(surface.lines().empty());
  const QColor cross = after.pixelColor(5640 / ui::kTwipsPerPixel, 4117 / ui::kTwipsPerPixel);
  EXPECT_GT(cross.red(), cross.green() + 60);  // 1024 is not perfect
  EXPECT_TRUE(program.widget(kForm, "Image2")->isVisible());
  EXPECT_FALSE(program.widget(kForm, "Image1")->isVisible());
}

TEST(PerfectCheckView, SumsAreDrawnOverTheControlsInTheWindowFont) {
  ViewProgram program;
  ui::qt::WindowView& view = program.open(kForm);
  EXPECT_EQ(view.surfaceView()->font(), QApplication::font());
  EXPECT_TRUE(view.surfaceView()->testAttribute(Qt::WA_TransparentForMouseEvents));
  // Raised above every control, so sums stay in view over them.
  EXPECT_EQ(view.children().last(), view.surfaceView());
}

TEST(PerfectCheckView, TabCyclesThroughTheVisibleControlsOfEachLook) {
  ViewProgram program;
  program.open(kForm);
  EXPECT_EQ(program.focusedControl(kForm), "Text1");
  EXPECT_EQ(tabCycle(program, 3), (Names{"Commandp", "Command1", "Text1"}));

  typeNumber(program, "6");
  program.click(kForm, "Commandp");
  program.widget(kForm, "Text1")->setFocus();
  EXPECT_EQ(tabCycle(program, 4), (Names{"Commandp", "Command2", "Command3", "Text1"}));
}

TEST(PerfectCheckView, FocusIsInTheInputBoxAfterResetAndAfterNarrowReturn) {
  ViewProgram program;
  program.open(kForm);
  typeNumber(program, "28");
  program.click(kForm, "Commandp");
  program.click(kForm, "Command2");
  EXPECT_EQ(program.focusedControl(kForm), "Text1");

  typeNumber(program, "28");
  program.click(kForm, "Commandp");
  program.click(kForm, "Command3");
  EXPECT_FALSE(program.view(kForm).isVisible());
  program.click("menu", "Command2");
  EXPECT_TRUE(program.view(kForm).isVisible());
  EXPECT_EQ(program.focusedControl(kForm), "Text1");
  EXPECT_TRUE(program.widget(kForm, "Command1")->isVisible());
}

}  // namespace
