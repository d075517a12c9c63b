#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "test_program.h"

namespace {

using testing_support::TestProgram;
using testing_support::visibleControls;
using Names = std::vector<std::string>;
using Events = std::vector<std::string>;

constexpr std::string_view kForm = "Form2";
const Names kOpeningLook{"Label1", "Text1", "Commandp", "Command1"};
const Names kTickLook{"Label1", "Text1", "Commandp", "Image1", "Command2", "Command3"};
const Names kCrossLook{"Label1", "Text1", "Commandp", "Image2", "Command2", "Command3"};
const Names kBothLook{"Label1", "Text1", "Commandp", "Image1", "Image2", "Command2", "Command3"};

// Everything done on a window's drawing surface, in order: "value@line" for a
// single draw, "value@line*times" for a run of draws, "clear" for a clear.
class RecordingSurface final : public ui::SurfaceObserver {
 public:
  explicit RecordingSurface(ui::Surface& surface) : surface_(&surface) { surface_->addObserver(this); }
  ~RecordingSurface() override { surface_->removeObserver(this); }
  RecordingSurface(const RecordingSurface&) = delete;
  RecordingSurface& operator=(const RecordingSurface&) = delete;

  void surfaceCleared() override { events.emplace_back("clear"); }
  void numberDrawn(std::int64_t value, std::int64_t firstLine, std::int64_t times) override {
    events.push_back(std::to_string(value) + "@" + std::to_string(firstLine) +
                     (times == 1 ? "" : "*" + std::to_string(times)));
  }
  Events events;

 private:
  ui::Surface* surface_;
};

// The controls the window asked to focus, in order.
class RecordingFocus final : public ui::WindowObserver {
 public:
  explicit RecordingFocus(ui::Window& window) : window_(&window) { window_->addObserver(this); }
  ~RecordingFocus() override { window_->removeObserver(this); }
  RecordingFocus(const RecordingFocus&) = delete;
  RecordingFocus& operator=(const RecordingFocus&) = delete;

  void focusRequested(const ui::Control& control) override { requested.emplace_back(control.name()); }
  Names requested;

 private:
  ui::Window* window_;
};

// Draws of these sums on consecutive lines from firstLine.
Events drawn(std::initializer_list<std::int64_t> sums, std::int64_t firstLine = 0) {
  Events events;
  for (const std::int64_t sum : sums) events.push_back(std::to_string(sum) + "@" + std::to_string(firstLine++));
  return events;
}

Events operator+(Events left, const Events& right) {
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

const Events kClear{"clear"};

// One draw per step i = 1 .. steps, on consecutive lines, of the sum of the
// given divisors up to i.
Events runningSums(const std::vector<std::int64_t>& divisors, std::int64_t steps) {
  Events events;
  std::int64_t sum = 0;
  auto next = divisors.begin();
  for (std::int64_t i = 1; i <= steps; ++i) {
    if (next != divisors.end() && *next == i) sum += *next++;
    events.push_back(std::to_string(sum) + "@" + std::to_string(i - 1));
  }
  return events;
}

Events fortyRun() {
  Events events = drawn({1, 3, 3, 7, 12, 12, 12, 20, 20, 30}) + kClear;
  for (int step = 11; step <= 19; ++step) events = events + drawn({30}) + kClear;
  return events + drawn({50}) + kClear;
}

struct CheckCase {
  const char* name;
  std::string typed;
  Events events;
  Names look;
  friend void PrintTo(const CheckCase& test, std::ostream* out) { *out << test.name; }
};

class PerfectCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(PerfectCheck, DrawsEverySumThenShowsItsPicture) {
  TestProgram program;
  ui::Window& window = program.open(kForm);
  RecordingSurface surface(window.surface());
  program.type(kForm, "Text1", GetParam().typed);
  EXPECT_TRUE(program.click(kForm, "Commandp"));
  EXPECT_EQ(surface.events, GetParam().events);
  EXPECT_EQ(visibleControls(window), GetParam().look);
  EXPECT_EQ(program.control(kForm, "Text1").text(), GetParam().typed);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, PerfectCheck,
    ::testing::Values(
        CheckCase{"ExactlyEmpty", "", {}, kOpeningLook},
        CheckCase{"BlanksOnly", "   ", kClear, kTickLook},
        CheckCase{"Zero", "0", kClear, kTickLook},
        CheckCase{"NotANumber", "abc", kClear, kTickLook},
        CheckCase{"One", "1", kClear, kCrossLook},
        CheckCase{"Two", "2", drawn({1}) + kClear, kCrossLook},
        CheckCase{"Three", "3", drawn({1}) + kClear, kCrossLook},
        CheckCase{"MinusSix", "-6", kClear, kCrossLook},
        CheckCase{"Six", "6", drawn({1, 3, 6}) + kClear, kTickLook},
        CheckCase{"TwentyEight", "28", drawn({1, 3, 3, 7, 7, 7, 14, 14, 14, 14, 14, 14, 14, 28}) + kClear, kTickLook},
        CheckCase{"FortyClearsAtThirty", "40", fortyRun(), kCrossLook},
        CheckCase{"Prime", "97", runningSums({1}, 48) + kClear, kCrossLook},
        CheckCase{"FourHundredNinetySix", "496", runningSums({1, 2, 4, 8, 16, 31, 62, 124, 248}, 248) + kClear, kTickLook},
        CheckCase{"SixAndAHalf", "6.5", drawn({1, 3, 6}) + kClear, kCrossLook},
        CheckCase{"TwentySevenAndAHalf", "27.5", drawn({1, 3, 3, 7, 7, 7, 14, 14, 14, 14, 14, 14, 14}) + kClear,
                  kCrossLook},
        CheckCase{"TwoAndAHalf", "2.5", drawn({1}) + kClear, kCrossLook},
        CheckCase{"NumberThenText", "28abc", runningSums({1, 2, 4, 7, 14}, 14) + kClear, kTickLook},
        CheckCase{"HugeNegative", "-1e300", kClear, kCrossLook},
        CheckCase{"LargeNegative", "-3e9", kClear, kCrossLook},
        // Nearest whole numbers beyond 2^31 - 1 are not calculated: nothing changes.
        CheckCase{"HalfAboveLargest", "2147483647.5", {}, kOpeningLook},
        CheckCase{"ThreeBillion", "3e9", {}, kOpeningLook},
        CheckCase{"TwoToTheFiftyThreeAndOne", "9007199254740993", {}, kOpeningLook},
        CheckCase{"BeyondDoubleRange", "1e999", {}, kOpeningLook},
        CheckCase{"BeyondDoubleRangeNegative", "-1e999", kClear, kCrossLook}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PerfectCheckRuns, PicturesAccumulateUntilReset) {
  TestProgram program;
  ui::Window& window = program.open(kForm);
  program.type(kForm, "Text1", "6");
  program.click(kForm, "Commandp");
  program.click(kForm, "Commandp");
  EXPECT_EQ(visibleControls(window), kTickLook);

  RecordingSurface surface(window.surface());
  program.type(kForm, "Text1", "8");
  program.click(kForm, "Commandp");
  EXPECT_EQ(visibleControls(window), kBothLook);
  // Every run starts at the top line again.
  EXPECT_EQ(surface.events, drawn({1, 3, 3, 7}) + kClear);

  program.type(kForm, "Text1", "");
  surface.events.clear();
  EXPECT_TRUE(program.click(kForm, "Commandp"));
  EXPECT_EQ(surface.events, Events{});
  EXPECT_EQ(visibleControls(window), kBothLook);
}

TEST(PerfectCheckRuns, ResetBringsBackTheOpeningLookWithFocusInTheBox) {
  TestProgram program;
  ui::Window& window = program.open(kForm);
  program.type(kForm, "Text1", "6");
  program.click(kForm, "Commandp");
  program.type(kForm, "Text1", "7");
  program.click(kForm, "Commandp");
  RecordingSurface surface(window.surface());
  RecordingFocus focus(window);

  EXPECT_TRUE(program.click(kForm, "Command2"));
  EXPECT_EQ(visibleControls(window), kOpeningLook);
  EXPECT_EQ(program.control(kForm, "Text1").text(), "");
  EXPECT_EQ(surface.events, kClear);
  EXPECT_EQ(focus.requested, Names{"Text1"});
  EXPECT_TRUE(window.shown());
}

TEST(PerfectCheckRuns, NarrowReturnResetsThenShowsTheMenu) {
  TestProgram program;
  ui::Window& window = program.open(kForm);
  program.type(kForm, "Text1", "28");
  program.click(kForm, "Commandp");
  RecordingFocus focus(window);

  EXPECT_TRUE(program.click(kForm, "Command3"));
  EXPECT_EQ(program.shownWindows(), Names{"menu"});
  EXPECT_EQ(focus.requested, Names{"Text1"});

  program.open(kForm);
  EXPECT_EQ(visibleControls(window), kOpeningLook);
  EXPECT_EQ(program.control(kForm, "Text1").text(), "");
}

TEST(PerfectCheckRuns, FullWidthReturnKeepsTheTypedNumber) {
  TestProgram program;
  ui::Window& window = program.open(kForm);
  RecordingSurface surface(window.surface());
  program.type(kForm, "Text1", "28");

  EXPECT_TRUE(program.click(kForm, "Command1"));
  EXPECT_EQ(program.shownWindows(), Names{"menu"});
  program.open(kForm);
  EXPECT_EQ(visibleControls(window), kOpeningLook);
  EXPECT_EQ(program.control(kForm, "Text1").text(), "28");
  EXPECT_EQ(surface.events, Events{});
}

TEST(PerfectCheckRuns, FullWidthReturnIsGoneOnceACheckEnds) {
  TestProgram program;
  program.open(kForm);
  program.type(kForm, "Text1", "6");
  program.click(kForm, "Commandp");
  EXPECT_FALSE(program.click(kForm, "Command1"));
  EXPECT_EQ(program.shownWindows(), Names{"Form2"});
}

}  // namespace
