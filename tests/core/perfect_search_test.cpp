/*
 * Drives the search window Form1 through the whole headless program, by typed text and clicks, and
 * compares visible controls, box texts, messages and noted times with fixed values. Each test
 * builds its own TestProgram, so the clock script, recorded messages and windows start fresh. A
 * run goes open, type, click: open first unlocks the menu if its entries are hidden, and a click
 * that runs the search returns only after its message was shown. Time checks rely on the scripted
 * clock, which hands out one listed time per reading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "perfect/perfect_search_window.h"
#include "test_program.h"

namespace {

using testing_support::TestProgram;
using testing_support::visibleControls;
using Names = std::vector<std::string>;

// Looks are compared as ordered lists. visibleControls walks the window's control table, so moving
// a control in that table breaks these checks even when the same controls stay visible.
const Names kOpeningLook{"Label1", "Text1", "Command1", "Image2", "Command4"};
const Names kResultLook{"Label1", "Text1",  "Command1", "Label2",  "Text2",
                        "Image2", "Label3", "time1",    "Command2", "Command3"};
// While the completion message is up after a first run: results shown, no time yet.
const Names kMessageLook{"Label1", "Text1", "Command1", "Label2", "Text2", "Image2", "Command2", "Command3"};
const Names kUnlockedMenu{"Image1", "Command1", "Command2", "Command3", "Command7", "Command5", "Label2"};
constexpr const char* kDone = "Вычисления завершены";

// Opens the search, types a bound and clicks "Пуск".
ui::Window& runSearch(TestProgram& program, const std::string& bound) {
  ui::Window& window = program.open("Form1");
  program.type("Form1", "Text1", bound);
  program.click("Form1", "Command1");
  return window;
}

struct BoundCase {
  // Becomes the suffix of the test's name, so GoogleTest needs it to be unique in the list and
  // free of blanks and punctuation.
  const char* name;
  std::string typed;
  bool runs;  // false: nothing visible changes and no message is shown
  std::string results;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
  // object's raw bytes.
  friend void PrintTo(const BoundCase& test, std::ostream* out) { *out << test.name; }
};

class PerfectSearchBound : public ::testing::TestWithParam<BoundCase> {};

TEST_P(PerfectSearchBound, ListsThePerfectNumbersUpToIt) {
  TestProgram program;
  // A run notes a start and an end, here 3 seconds apart. Cases that do not run must leave the
  // time box empty although the script holds times.
  program.clock.times = {"10:00:00", "10:00:03"};
  const ui::Window& window = runSearch(program, GetParam().typed);
  EXPECT_EQ(window.control("Text2").text(), GetParam().results);
  EXPECT_EQ(window.control("Text1").text(), GetParam().typed);  // the bound box keeps its text
  if (GetParam().runs) {
    EXPECT_EQ(visibleControls(window), kResultLook);
    EXPECT_EQ(program.messages.shown, Names{kDone});
    EXPECT_EQ(window.control("time1").text(), " 3 сек");
  } else {
    EXPECT_EQ(visibleControls(window), kOpeningLook);
    EXPECT_TRUE(program.messages.shown.empty());
    EXPECT_EQ(window.control("time1").text(), "");
  }
}

// Only an exactly empty text counts as no bound; a blank, a line break or letters read as 0 and
// run without results. Reading stops where the number ends: "12\n34" gives 12 and lists just 6,
// where 1234 would add 28 and 496. The bound itself is tested, so 28 lists 28. Minus infinity,
// from -1e999, still runs and finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Bounds, PerfectSearchBound,
    ::testing::Values(BoundCase{"ExactlyEmpty", "", false, ""}, BoundCase{"OneBlank", " ", true, ""},
                      BoundCase{"OnlyLineBreak", "\n", true, ""}, BoundCase{"Zero", "0", true, ""},
                      BoundCase{"Negative", "-28", true, ""}, BoundCase{"Letters", "abc", true, ""},
                      BoundCase{"HugeNegative", "-1e300", true, ""}, BoundCase{"One", "1", true, ""},
                      BoundCase{"Five", "5", true, ""}, BoundCase{"Six", "6", true, "  6"},
                      BoundCase{"TwentyEightIsTested", "28", true, "  6  28"},
                      BoundCase{"Fractional", "6.5", true, "  6"},
                      BoundCase{"NumberEndsAtLineBreak", "12\n34", true, "  6"},
                      BoundCase{"TenThousand", "10000", true, "  6  28  496  8128"},
                      // k would pass 2^31 - 1: the click changes nothing.
                      BoundCase{"TwoToTheThirtyOne", "2147483648", false, ""},
                      BoundCase{"TwoToTheFiftyThreeAndOne", "9007199254740993", false, ""},
                      BoundCase{"BeyondDoubleRange", "1e999", false, ""},
                      BoundCase{"BeyondDoubleRangeNegative", "-1e999", true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PerfectSearch, TenThousandGivesExactlyEighteenCharacters) {
  TestProgram program;
  // Each result is written behind two blanks, with nothing after the last: 3 + 4 + 5 + 6
  // characters for 6, 28, 496 and 8128.
  EXPECT_EQ(runSearch(program, "10000").control("Text2").text().size(), 18U);
}

TEST(PerfectSearch, RunsAppendBehindWhatTheBoxHolds) {
  TestProgram program;
  ui::Window& window = runSearch(program, "30");
  program.click("Form1", "Command1");
  EXPECT_EQ(window.control("Text2").text(), "  6  28  6  28");
  // Typing replaces the whole text of the box, so the next run must append to the user's text and
  // not to results remembered from earlier runs.
  program.type("Form1", "Text2", "мои числа");
  program.click("Form1", "Command1");
  EXPECT_EQ(window.control("Text2").text(), "мои числа  6  28");
}

TEST(PerfectSearch, ResultsShowBeforeTheMessageAndTheTimeAfterIt) {
  TestProgram program;
  // Two times per run: 10:59:50 to 11:00:05 is 15 seconds, 11:00:10 to 11:00:12 is 2.
  program.clock.times = {"10:59:50", "11:00:05", "11:00:10", "11:00:12"};
  ui::Window& window = program.open("Form1");
  Names lookWhileShown;
  std::string resultsWhileShown;
  std::string timeWhileShown;
  // Runs inside the click, while the message is up. That state is gone once the click returns, so
  // it is copied into locals here and compared afterwards.
  program.messages.whileShown = [&] {
    lookWhileShown = visibleControls(window);
    resultsWhileShown = window.control("Text2").text();
    timeWhileShown = window.control("time1").text();
  };
  program.type("Form1", "Text1", "28");
  program.click("Form1", "Command1");
  EXPECT_EQ(lookWhileShown, kMessageLook);
  EXPECT_EQ(resultsWhileShown, "  6  28");
  EXPECT_EQ(timeWhileShown, "");
  EXPECT_EQ(visibleControls(window), kResultLook);
  EXPECT_EQ(window.control("time1").text(), " 15 сек");  // across the hour

  // A second run shows the first run's time until its own message is dismissed.
  program.click("Form1", "Command1");
  EXPECT_EQ(lookWhileShown, kResultLook);
  EXPECT_EQ(timeWhileShown, " 15 сек");
  EXPECT_EQ(window.control("time1").text(), " 2 сек");
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(program.messages.shown, (Names{kDone, kDone}));
}

TEST(PerfectSearch, NotesBothTimesAndKeepsThemThroughResetAndReturn) {
  TestProgram program;
  program.clock.times = {"08:00:00", "08:00:01", "09:30:00"};
  // The cast to a reference throws if Form1 is of another type. The reference is used again after
  // the return to the menu, so the test relies on the window object staying alive.
  auto& window = dynamic_cast<perfect::PerfectSearchWindow&>(runSearch(program, "6"));
  EXPECT_EQ(window.startTime(), "08:00:00");
  EXPECT_EQ(window.endTime(), "08:00:01");
  program.click("Form1", "Command2");
  // Command4 is the return button of the opening look, which the reset just restored. The reset
  // also emptied the bound box, which the last click below depends on.
  program.click("Form1", "Command4");
  EXPECT_EQ(window.startTime(), "08:00:00");
  EXPECT_EQ(window.endTime(), "08:00:01");
  // An empty bound box still notes the start, and nothing else.
  program.open("Form1");
  program.click("Form1", "Command1");
  EXPECT_EQ(window.startTime(), "09:30:00");
  EXPECT_EQ(window.endTime(), "08:00:01");
}

TEST(PerfectSearch, OpensInItsOpeningLookWithFocusableBoundBox) {
  TestProgram program;
  const ui::Window& window = program.open("Form1");
  EXPECT_EQ(program.shownWindows(), Names{"Form1"});
  EXPECT_EQ(visibleControls(window), kOpeningLook);
  for (const char* box : {"Text1", "Text2", "time1"}) EXPECT_EQ(window.control(box).text(), "") << box;
}

TEST(PerfectSearch, ResetEmptiesAllThreeBoxesAndAllowsAFreshRun) {
  TestProgram program;
  ui::Window& window = runSearch(program, "28");
  // Puts text in the time box that no run wrote, so the reset must clear whatever the box holds.
  program.type("Form1", "time1", "typed");
  EXPECT_TRUE(program.click("Form1", "Command2"));
  EXPECT_EQ(visibleControls(window), kOpeningLook);
  EXPECT_TRUE(window.shown());
  for (const char* box : {"Text1", "Text2", "time1"}) EXPECT_EQ(window.control(box).text(), "") << box;
  program.type("Form1", "Text1", "6");
  program.click("Form1", "Command1");
  EXPECT_EQ(window.control("Text2").text(), "  6");
}

TEST(PerfectSearch, NarrowReturnResetsAndShowsTheUnlockedMenu) {
  TestProgram program;
  ui::Window& window = runSearch(program, "28");
  EXPECT_TRUE(program.click("Form1", "Command3"));
  EXPECT_EQ(program.shownWindows(), Names{"menu"});
  // Checked before open is called again, because open would quietly unlock a locked menu and hide
  // the difference.
  EXPECT_EQ(visibleControls(program.menu()), kUnlockedMenu);
  for (const char* other : {"Form2", "Form3", "Form4"}) EXPECT_NE(program.existing(other), nullptr) << other;
  program.open("Form1");
  EXPECT_EQ(visibleControls(window), kOpeningLook);
  for (const char* box : {"Text1", "Text2", "time1"}) EXPECT_EQ(window.control(box).text(), "") << box;
}

TEST(PerfectSearch, FullWidthReturnKeepsTheTypedBound) {
  TestProgram program;
  ui::Window& window = program.open("Form1");
  program.type("Form1", "Text1", "496");
  // Unlike Command3 in the result look, this return does not reset, so 496 is still there on
  // reopening.
  EXPECT_TRUE(program.click("Form1", "Command4"));
  EXPECT_EQ(program.shownWindows(), Names{"menu"});
  EXPECT_EQ(visibleControls(program.menu()), kUnlockedMenu);
  program.open("Form1");
  EXPECT_EQ(visibleControls(window), kOpeningLook);
  EXPECT_EQ(window.control("Text1").text(), "496");
}

TEST(PerfectSearch, EachBottomButtonWorksOnlyInItsOwnLook) {
  TestProgram program;
  ui::Window& window = program.open("Form1");
  // click returns false for a button hidden in the current look, and the window must stay as it
  // was.
  EXPECT_FALSE(program.click("Form1", "Command2"));
  EXPECT_FALSE(program.click("Form1", "Command3"));
  program.type("Form1", "Text1", "6");
  program.click("Form1", "Command1");
  EXPECT_FALSE(program.click("Form1", "Command4"));
  EXPECT_EQ(visibleControls(window), kResultLook);
  EXPECT_TRUE(window.shown());
}

}  // namespace
