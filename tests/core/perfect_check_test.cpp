/*
 * Tests the window that checks whether a typed number is perfect while it draws the running sum of
 * its divisors. One observer records the drawing surface as text events, and another records
 * requests for the focus. Small inputs are compared with events written out by hand, large ones
 * with events that referenceCheck works out from the divisors. Both sides pass through normalized
 * first, since the same drawing can be reported in pieces of different length. The last tests
 * cover repeated checks, the reset and the two ways back to the menu.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
// Before a check Command1 is the way back; after one, Command2 and Command3 take its place. Image1
// is the tick and Image2 the cross.
const Names kOpeningLook{"Label1", "Text1", "Commandp", "Command1"};
const Names kTickLook{"Label1", "Text1", "Commandp", "Image1", "Command2", "Command3"};
const Names kCrossLook{"Label1", "Text1", "Commandp", "Image2", "Command2", "Command3"};
const Names kBothLook{"Label1", "Text1", "Commandp", "Image1", "Image2", "Command2", "Command3"};

// Everything done on a window's drawing surface, in order: "value@line" for a
// single draw, "value@line*times" for a run of draws, "clear" for a clear.
class RecordingSurface final : public ui::SurfaceObserver {
 public:
  // The surface keeps this object's address until the destructor takes it back, so a recorder must
  // be declared after the program whose surface it watches: locals are destroyed in reverse order.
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
  // Sees only requests made while it exists, so a test creates it just before the click that
  // interests it.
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
  // The line moves on by one with each sum: drawn({1, 3, 6}) gives "1@0", "3@1", "6@2".
  for (const std::int64_t sum : sums) events.push_back(std::to_string(sum) + "@" + std::to_string(firstLine++));
  return events;
}

// The left side is taken by value, so the shared constant kClear and other operands stay as they
// are.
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
    // Only the next divisor is compared with the step, so the divisors must be in ascending order;
    // one out of order would never be reached. For 1, 2, 4, 7, 14 the sums run 1, 3, 3, 7, 7, 7,
    // 14 and so on.
    if (next != divisors.end() && *next == i) sum += *next++;
    events.push_back(std::to_string(sum) + "@" + std::to_string(i - 1));
  }
  return events;
}

Events fortyRun() {
  // Divisors 1, 2, 4, 5, 8 and 10 bring the sum to 30 at step 10, and a multiple of 30 is followed
  // by a clear. Steps 11 to 19 add nothing, so each draws 30 on the top line and clears again.
  // Step 20 adds 20 for the 50, and the last clear ends the check.
  Events events = drawn({1, 3, 3, 7, 12, 12, 12, 20, 20, 30}) + kClear;
  for (int step = 11; step <= 19; ++step) events = events + drawn({30}) + kClear;
  return events + drawn({50}) + kClear;
}

struct Draw {
  std::int64_t value = 0;
  std::int64_t line = 0;
  std::int64_t times = 0;  // 0: a clear
};

Draw parsed(const std::string& event) {
  if (event == "clear") return {};
  const std::size_t at = event.find('@');
  const std::size_t star = event.find('*');
  return {std::stoll(event.substr(0, at)), std::stoll(event.substr(at + 1, star - at - 1)),
          star == std::string::npos ? 1 : std::stoll(event.substr(star + 1))};
}

std::string written(const Draw& draw) {
  // The reverse of parsed, which marks a clear by times == 0. Both must use the recorder's format,
  // or equal drawings would compare as different.
  if (draw.times == 0) return "clear";
  return std::to_string(draw.value) + "@" + std::to_string(draw.line) +
         (draw.times == 1 ? "" : "*" + std::to_string(draw.times));
}

// What a sequence of draws and clears leaves on the surface, step by step,
// written one way: draws of one number on consecutive lines as one run, and a
// number drawn on the top line and cleared at once, again and again, as one
// such draw and clear.
Events normalized(const Events& events) {
  std::vector<Draw> draws;
  for (const std::string& event : events) {
    const Draw draw = parsed(event);
    // Two cases shorten the list. After "7@3*2" a "7@5" continues the run and gives "7@3*3". With
    // "30@0", "clear", "30@0" already collected, the next "clear" removes the repeated draw and is
    // dropped itself, which leaves "30@0", "clear" however often the two are repeated.
    const std::size_t count = draws.size();
    if (draw.times > 0 && count > 0 && draws.back().times > 0 && draws.back().value == draw.value &&
        draws.back().line + draws.back().times == draw.line) {
      draws.back().times += draw.times;
    } else if (draw.times == 0 && count >= 3 && draws[count - 1].times == 1 && draws[count - 1].line == 0 &&
               draws[count - 2].times == 0 && draws[count - 3].times == 1 && draws[count - 3].line == 0 &&
               draws[count - 3].value == draws[count - 1].value) {
      draws.pop_back();  // the same draw and clear as just before
    } else {
      draws.push_back(draw);
    }
  }
  Events result;
  for (const Draw& draw : draws) result.push_back(written(draw));
  return result;
}

// The check's draws worked out from the divisors of the number, found up to
// its square root: the running sum once per step i = 1 .. lastStep, cleared
// after each draw of a multiple of 30, then the final clear.
Events referenceCheck(std::int64_t whole, std::int64_t lastStep) {
  std::vector<std::int64_t> divisors;
  for (std::int64_t d = 1; d * d <= whole; ++d) {
    if (whole % d != 0) continue;
    divisors.push_back(d);
    // For a square number the root pairs with itself and must be counted once: 36 gets a single 6.
    if (d * d != whole) divisors.push_back(whole / d);
  }
  std::sort(divisors.begin(), divisors.end());
  Events events;
  std::int64_t sum = 0;
  std::int64_t line = 0;
  std::int64_t step = 1;
  const auto drawSteps = [&](std::int64_t steps) {
    // Neighbouring divisors leave no steps between them. Without this return the call before
    // divisor 1 would also draw a 0 and a clear, as the sum is still 0 and passes the test below.
    if (steps <= 0) return;
    // Here every step would draw on the top line and clear. One such pair stands for all the
    // steps, because normalized reduces the repeated pairs on the other side to one as well.
    if (sum % 30 == 0) {
      events.push_back(written({sum, line, 1}));
      events.emplace_back("clear");
      line = 0;
    } else {
      events.push_back(written({sum, line, steps}));
      line += steps;
    }
  };
  for (const std::int64_t divisor : divisors) {
    // The list is sorted, so the rest lie beyond the last step too. The number itself is among
    // them: 40 is past step 20.
    if (divisor > lastStep) break;
    drawSteps(divisor - step);
    sum += divisor;
    drawSteps(1);
    step = divisor + 1;
  }
  // The steps after the last divisor. For the prime 1048573 step is 2 here, so this draws the sum
  // 1 for the remaining 524285 steps; for 40 nothing is left.
  drawSteps(lastStep - step + 1);
  events.emplace_back("clear");
  return events;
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
  // Attached after the window is open, so the events come from the click below and not from the
  // opening.
  RecordingSurface surface(window.surface());
  program.type(kForm, "Text1", GetParam().typed);
  // True even for inputs that are not calculated: the handler runs and leaves the window as it
  // was.
  EXPECT_TRUE(program.click(kForm, "Commandp"));
  EXPECT_EQ(normalized(surface.events), normalized(GetParam().events));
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

// Larger numbers against the draws worked out from their divisors: long runs
// between divisors, runs on multiples of 30, runs longer than the check's
// own pieces, and a sum that passes 2^31 at the last step.
struct LargeCase {
  const char* name;
  const char* typed;
  std::int64_t whole;
  // Half of the typed number, rounded down: 1048573 gives 524286.
  std::int64_t lastStep;
  // A reference, so it must name one of the constants above; a temporary list would be gone by the
  // time the test runs.
  const Names& look;
  friend void PrintTo(const LargeCase& test, std::ostream* out) { *out << test.name; }
};

class PerfectCheckLarge : public ::testing::TestWithParam<LargeCase> {};

TEST_P(PerfectCheckLarge, DrawsWhatTheStepsOneByOneDraw) {
  TestProgram program;
  ui::Window& window = program.open(kForm);
  RecordingSurface surface(window.surface());
  program.type(kForm, "Text1", GetParam().typed);
  EXPECT_TRUE(program.click(kForm, "Commandp"));
  // The two sides need not agree event by event, since the check may split a long run into pieces
  // where the reference writes one.
  EXPECT_EQ(normalized(surface.events), normalized(referenceCheck(GetParam().whole, GetParam().lastStep)));
  EXPECT_EQ(visibleControls(window), GetParam().look);
}

// The expected events are worked out and not listed, as the last case alone takes 275675400 steps.
INSTANTIATE_TEST_SUITE_P(
    Numbers, PerfectCheckLarge,
    ::testing::Values(LargeCase{"Forty", "40", 40, 20, kCrossLook},
                      LargeCase{"EightThousand", "8128", 8128, 4064, kTickLook},
                      LargeCase{"Million", "1000000", 1000000, 500000, kCrossLook},
                      LargeCase{"PrimeBeyondOnePiece", "1048573", 1048573, 524286, kCrossLook},
                      LargeCase{"Fractional", "33550336.5", 33550336, 16775168, kCrossLook},
                      LargeCase{"SumPassesTwoToTheThirtyOne", "551350800", 551350800, 275675400, kCrossLook}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PerfectCheckRuns, PicturesAccumulateUntilReset) {
  TestProgram program;
  ui::Window& window = program.open(kForm);
  program.type(kForm, "Text1", "6");
  program.click(kForm, "Commandp");
  // Repeating a check with the same result leaves its picture visible; it does not switch it off.
  program.click(kForm, "Commandp");
  EXPECT_EQ(visibleControls(window), kTickLook);

  RecordingSurface surface(window.surface());
  // The divisors 1, 2 and 4 add up to 7, not 8, so the cross joins the tick that is already there.
  program.type(kForm, "Text1", "8");
  program.click(kForm, "Commandp");
  EXPECT_EQ(visibleControls(window), kBothLook);
  // Every run starts at the top line again.
  EXPECT_EQ(surface.events, drawn({1, 3, 3, 7}) + kClear);

  program.type(kForm, "Text1", "");
  // Forgets the events of the check of 8, so anything recorded now comes from the click with an
  // empty box.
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
  // 7 is prime, so this check adds the cross and the reset has both pictures to hide.
  program.type(kForm, "Text1", "7");
  program.click(kForm, "Commandp");
  RecordingSurface surface(window.surface());
  RecordingFocus focus(window);

  EXPECT_TRUE(program.click(kForm, "Command2"));
  EXPECT_EQ(visibleControls(window), kOpeningLook);
  EXPECT_EQ(program.control(kForm, "Text1").text(), "");
  // The reset clears the surface once and draws nothing.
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
  // The focus still goes to the box although the window is being left, just as with Command2.
  EXPECT_EQ(focus.requested, Names{"Text1"});

  // The window object is the same one as before, so the reference stays usable and shows what the
  // return left in it.
  program.open(kForm);
  EXPECT_EQ(visibleControls(window), kOpeningLook);
  EXPECT_EQ(program.control(kForm, "Text1").text(), "");
}

TEST(PerfectCheckRuns, FullWidthReturnKeepsTheTypedNumber) {
  TestProgram program;
  ui::Window& window = program.open(kForm);
  // Watches from before the return until after the window is opened again, so the empty list at
  // the end covers both.
  RecordingSurface surface(window.surface());
  program.type(kForm, "Text1", "28");

  EXPECT_TRUE(program.click(kForm, "Command1"));
  EXPECT_EQ(program.shownWindows(), Names{"menu"});
  program.open(kForm);
  EXPECT_EQ(visibleControls(window), kOpeningLook);
  // Unlike the return by Command3, this one leaves the typed text in place.
  EXPECT_EQ(program.control(kForm, "Text1").text(), "28");
  EXPECT_EQ(surface.events, Events{});
}

TEST(PerfectCheckRuns, FullWidthReturnIsGoneOnceACheckEnds) {
  TestProgram program;
  program.open(kForm);
  program.type(kForm, "Text1", "6");
  program.click(kForm, "Commandp");
  // The check has hidden Command1, so the click is refused and the window stays open instead of
  // giving way to the menu.
  EXPECT_FALSE(program.click(kForm, "Command1"));
  EXPECT_EQ(program.shownWindows(), Names{"Form2"});
}

}  // namespace
