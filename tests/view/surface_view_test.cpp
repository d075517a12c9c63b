#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "ui/qt/surface_view.h"
#include "ui/surface.h"

namespace {

using Lines = std::vector<std::int64_t>;

constexpr std::int64_t kLinesThatFit = 10;
constexpr auto kFrame = std::chrono::milliseconds(20);  // longer than the view's frame

// A surface shown in a window of its own, kLinesThatFit lines high, the last
// of them cut off halfway by the bottom edge.
class ShownSurface {
 public:
  ShownSurface() : view_(new ui::qt::SurfaceView(surface, &window)) {
    const int spacing = QFontMetrics(view_->font()).lineSpacing();
    window.resize(160, static_cast<int>(kLinesThatFit) * spacing - spacing / 2);
    view_->setGeometry(window.rect());
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
  }

  ui::qt::SurfaceView& view() { return *view_; }
  [[nodiscard]] Lines lines() const { return {view_->lines().begin(), view_->lines().end()}; }
  // What stands in the platform's backing store: what reaches the screen.
  [[nodiscard]] QImage onScreen() const {
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  }
  // A fresh rendering of the window.
  QImage picture() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

  ui::Surface surface;  // outlives the view, which the window owns
  QWidget window;

 private:
  ui::qt::SurfaceView* view_;
};

// One thing done to a shown surface: a handler draws a number so many times
// in a row, clears the surface, or takes a frame's time before going on; or
// the window grows to twice its height.
struct Step {
  enum class Kind { Draw, Clear, WaitAFrame, GrowTwiceAsHigh } kind;
  std::int64_t value = 0;
  std::int64_t times = 0;
};
using Steps = std::vector<Step>;

Steps run(std::int64_t value, std::int64_t times) { return {{Step::Kind::Draw, value, times}}; }
Steps oneByOne(std::int64_t value, std::int64_t times) {
  return Steps(static_cast<std::size_t>(times), {Step::Kind::Draw, value, 1});
}
const Steps kClear{{Step::Kind::Clear}};
const Steps kWaitAFrame{{Step::Kind::WaitAFrame}};
const Steps kGrowTwiceAsHigh{{Step::Kind::GrowTwiceAsHigh}};

Steps operator+(Steps left, const Steps& right) {
  left.insert(left.end(), right.begin(), right.end());
  return left;
}
Steps repeated(const Steps& steps, int times) {
  Steps all;
  for (int time = 0; time < times; ++time) all = all + steps;
  return all;
}

void perform(ShownSurface& shown, const Steps& steps) {
  for (const Step& step : steps) {
    switch (step.kind) {
      case Step::Kind::Draw: shown.surface.drawNumber(step.value, step.times); break;
      case Step::Kind::Clear: shown.surface.clear(); break;
      case Step::Kind::WaitAFrame: std::this_thread::sleep_for(kFrame); break;
      case Step::Kind::GrowTwiceAsHigh:
        shown.window.resize(shown.window.width(), 2 * shown.window.height());
        shown.view().setGeometry(shown.window.rect());
        break;
    }
  }
}

// Seven lines of different sums: below them two free lines, then the one the
// bottom edge cuts.
const Steps kSevenLines = oneByOne(1, 1) + oneByOne(3, 2) + oneByOne(7, 4);

// The same drawing done twice: once with runs, once draw by draw.
struct RunCase {
  const char* name;
  Steps before;  // done on both
  Steps withRuns;
  Steps oneByOne;
  friend void PrintTo(const RunCase& test, std::ostream* out) { *out << test.name; }
};

class SurfaceRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(SurfaceRun, LeavesTheWindowAsItsDrawsOneByOne) {
  ShownSurface withRuns;
  ShownSurface oneByOne;
  perform(withRuns, GetParam().before + GetParam().withRuns);
  perform(oneByOne, GetParam().before + GetParam().oneByOne);
  EXPECT_EQ(withRuns.surface.position(), oneByOne.surface.position());
  EXPECT_EQ(withRuns.lines(), oneByOne.lines());

  QApplication::processEvents();  // the paint the handler left
  EXPECT_EQ(withRuns.lines(), oneByOne.lines());
  EXPECT_TRUE(withRuns.onScreen() == oneByOne.onScreen());
  EXPECT_TRUE(withRuns.picture() == oneByOne.picture());
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SurfaceRun,
    ::testing::Values(
        RunCase{"OneDraw", {}, run(7, 1), oneByOne(7, 1)},
        RunCase{"WithinTheLinesThatFit", oneByOne(1, 1), run(3, 4), oneByOne(3, 4)},
        RunCase{"LongerThanTheLinesThatFit", {}, run(7, 25), oneByOne(7, 25)},
        RunCase{"CrossesTheBottomEdge", kSevenLines, run(14, 6), oneByOne(14, 6)},
        RunCase{"StartsOnTheCutOffLine", kSevenLines + oneByOne(14, 2), run(28, 3), oneByOne(28, 3)},
        RunCase{"StartsBelowTheBottomEdge", kSevenLines + oneByOne(14, 5), run(28, 4), oneByOne(28, 4)},
        // Each step on a multiple of 30 draws it and clears the surface:
        // many such steps leave what one leaves.
        RunCase{"MultipleOfThirtyClearedAtEachStep", kSevenLines, oneByOne(30, 1) + kClear + oneByOne(31, 1),
                repeated(oneByOne(30, 1) + kClear, 6) + oneByOne(31, 1)},
        RunCase{"AfterAClearOfLinesBelowTheBottomEdge", oneByOne(5, 14) + kClear, run(9, 14), oneByOne(9, 14)},
        // The lines drawn below the old bottom edge are gone: what follows
        // them stays unseen, though there is room for it now.
        RunCase{"AfterLinesLostBelowTheBottomEdge", oneByOne(5, 14) + kGrowTwiceAsHigh, run(9, 3), oneByOne(9, 3)}),
    [](const auto& info) { return std::string(info.param.name); });

// The window at a repaint made while a handler runs.
struct Frame {
  Lines lines;
  QImage screen;
};

std::vector<Frame> framesOf(const Steps& steps, bool repaintsTakeAFrame) {
  ShownSurface shown;
  std::vector<Frame> frames;
  shown.view().setRepaintHook([&] {
    frames.push_back({shown.lines(), shown.onScreen()});
    if (repaintsTakeAFrame) std::this_thread::sleep_for(kFrame);
  });
  std::this_thread::sleep_for(kFrame);
  perform(shown, steps);
  return frames;
}

struct FramesCase {
  const char* name;
  Steps withRuns;
  Steps oneByOne;
  // With each repaint taking a frame's time, every clock read finds a frame
  // due: the repaints come where the count of draws puts the reads.
  bool repaintsTakeAFrame;
  std::size_t leastFrames;
  friend void PrintTo(const FramesCase& test, std::ostream* out) { *out << test.name; }
};

class SurfaceRunFrames : public ::testing::TestWithParam<FramesCase> {};

TEST_P(SurfaceRunFrames, RepaintWhereTheDrawsOneByOneRepaint) {
  const std::vector<Frame> withRuns = framesOf(GetParam().withRuns, GetParam().repaintsTakeAFrame);
  const std::vector<Frame> oneByOne = framesOf(GetParam().oneByOne, GetParam().repaintsTakeAFrame);
  ASSERT_GE(oneByOne.size(), GetParam().leastFrames);
  ASSERT_EQ(withRuns.size(), oneByOne.size());
  for (std::size_t frame = 0; frame < withRuns.size(); ++frame) {
    EXPECT_EQ(withRuns[frame].lines, oneByOne[frame].lines) << "frame " << frame;
    EXPECT_TRUE(withRuns[frame].screen == oneByOne[frame].screen) << "frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SurfaceRunFrames,
    ::testing::Values(
        FramesCase{"ARepaintWithinARunShowsTheDrawsBeforeIt", run(7, 8), oneByOne(7, 8), true, 1},
        FramesCase{"ALongRunCountsEachDrawTowardsTheClock", run(7, 300), oneByOne(7, 300), true, 2},
        FramesCase{"RunsBelowTheBottomEdgeCountEachDraw", run(3, 12) + run(5, 100) + run(6, 100) + run(8, 100),
                   oneByOne(3, 12) + oneByOne(5, 100) + oneByOne(6, 100) + oneByOne(8, 100), true, 2},
        FramesCase{"ARunAfterAClear", oneByOne(1, 5) + kClear + run(9, 400), oneByOne(1, 5) + kClear + oneByOne(9, 400),
                   true, 2},
        // The reads a run skips, finding no frame due, still count: after a
        // frame's wait the next read falls a few draws into the last run,
        // and the lines it has kept by then show where.
        FramesCase{"ReadsSkippedWithinARunStillCount", oneByOne(1, 3) + run(4, 763) + kWaitAFrame + kClear + run(5, 10),
                   oneByOne(1, 3) + oneByOne(4, 763) + kWaitAFrame + kClear + oneByOne(5, 10), false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SurfaceRunLength, AnyRunIsDoneAtOnceAndFillsTheWindowToTheBottomEdge) {
  ShownSurface withRun;
  ShownSurface filled;
  // A loop over its draws, or over its clock reads, would never end.
  constexpr std::int64_t kEndless = std::int64_t{1} << 62;
  withRun.surface.drawNumber(7, kEndless);
  withRun.surface.drawNumber(8);
  perform(filled, oneByOne(7, kLinesThatFit));
  EXPECT_EQ(withRun.lines(), Lines(kLinesThatFit, 7));

  QApplication::processEvents();
  EXPECT_TRUE(withRun.onScreen() == filled.onScreen());
}

}  // namespace
