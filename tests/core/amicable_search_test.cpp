/*
 * Tests the window that lists amicable pairs and perfect numbers up to a typed bound. A run types
 * the bound into Text1 and clicks Command1; the entries are appended to Text2, the result look is
 * revealed and then a message reports the end. Command2 and Esc reset the window, while Command3
 * and Command4 return to the menu. The fixture opens Form4 for each test, and an observer on the
 * drawing surface counts the clears that a reset or return causes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_program.h"
#include "ui/surface.h"

namespace {

using testing_support::TestProgram;
using testing_support::visibleControls;
using Names = std::vector<std::string>;

constexpr std::string_view kSearch = "Form4";
// Text2, the results box, is hidden here but can still be read, which is how the tests check that
// it stays empty when a run is refused.
const Names kOpeningLook{"Label1", "Text1", "Command1", "Command4", "Image1"};
const Names kResultLook{"Label1", "Text1", "Command1", "Text2", "Command2", "Command3", "Label2", "Image1"};

// The entries as the results box lists them, one after another on one line.
const std::string kSix = "  6  6       ";
// The blanks are part of the expected text. A number paired with itself is followed by seven
// blanks and a true pair by five, so this entry and the next two are 15 characters long.
const std::string kTwentyEight = "  28  28       ";
const std::string kTwoTwenty = "  220  284     ";
const std::string kTwoEightyFour = "  284  220     ";
const std::string kUpTo300 = kSix + kTwentyEight + kTwoTwenty + kTwoEightyFour;

// Counts the clears of a window's drawing surface.
class ClearCounter final : public ui::SurfaceObserver {
 public:
  // The surface gets the address of this object, so the counter is not copyable and must go before
  // the surface does. In the tests it is a local variable, destroyed ahead of the fixture's
  // program.
  explicit ClearCounter(ui::Surface& surface) : surface_(&surface) { surface_->addObserver(this); }
  ~ClearCounter() override { surface_->removeObserver(this); }
  ClearCounter(const ClearCounter&) = delete;
  ClearCounter& operator=(const ClearCounter&) = delete;
  void surfaceCleared() override { ++clears; }
  void numberDrawn(std::int64_t /*value*/, std::int64_t /*firstLine*/, std::int64_t /*times*/) override {}
  int clears = 0;

 private:
  ui::Surface* surface_;
};

// GoogleTest builds a new fixture for each test, so no results, messages or pictures carry over
// from one test to the next.
class AmicableSearch : public ::testing::Test {
 protected:
  AmicableSearch() { program.open(kSearch); }
  ui::Window& window() { return program.window(kSearch); }
  std::string results() { return program.control(kSearch, "Text2").text(); }
  std::string bound() { return program.control(kSearch, "Text1").text(); }
  // Replaces the bound but leaves the results box alone, so a second call shows whether new
  // entries are appended.
  void run(std::string_view typed) {
    program.type(kSearch, "Text1", typed);
    program.click(kSearch, "Command1");
  }
  TestProgram program;
};

struct BoundCase {
  const char* name;
  std::string typed;
  std::string entries;
  // Tells apart two outcomes with the same empty list: a run that found nothing and a click that
  // was ignored.
  bool revealed;  // the run went on to the results and the message
  friend void PrintTo(const BoundCase& test, std::ostream* out) { *out << test.name; }
};

class AmicableSearchBound : public AmicableSearch, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(AmicableSearchBound, ListsTheHitsUpToTheRoundedBound) {
  const BoundCase& test = GetParam();
  Names lookWhileMessageUp;
  // The hook notes the look while the message is up. Checking after the run alone could not tell
  // whether the results were revealed before or after it.
  program.messages.whileShown = [&] { lookWhileMessageUp = visibleControls(window()); };
  run(test.typed);

  EXPECT_EQ(results(), test.entries);
  EXPECT_EQ(bound(), test.typed);
  EXPECT_EQ(visibleControls(window()), test.revealed ? kResultLook : kOpeningLook);
  if (test.revealed) {
    EXPECT_EQ(program.messages.shown, Names{"Вычисления завершены"});
    EXPECT_EQ(lookWhileMessageUp, kResultLook);  // the reveal comes before the message
  } else {
    EXPECT_TRUE(program.messages.shown.empty());
  }
}

// The bound is rounded to the nearest whole: 5.5 becomes 6 and lists the 6, and 27.5 becomes 28
// and lists the 28. An entry depends on its first number alone, so 220 already lists "220 284"
// although 284 is above the bound, and "284 220" joins only from 284 on. Blanks and letters count
// as 0 and still run, while an exactly empty box does nothing.
INSTANTIATE_TEST_SUITE_P(
    Bounds, AmicableSearchBound,
    ::testing::Values(BoundCase{"ExactlyEmpty", "", "", false}, BoundCase{"BlanksOnly", "   ", "", true},
                      BoundCase{"Letters", "abc", "", true}, BoundCase{"Zero", "0", "", true},
                      BoundCase{"One", "1", "", true}, BoundCase{"Negative", "-7", "", true},
                      BoundCase{"NegativeBeyondDoubles", "-1e400", "", true}, BoundCase{"Two", "2", "", true},
                      BoundCase{"Five", "5", "", true}, BoundCase{"TwoAndAHalf", "2.5", "", true},
                      BoundCase{"FiveAndAHalf", "5.5", kSix, true}, BoundCase{"SixAndAHalf", "6.5", kSix, true},
                      BoundCase{"TwentySevenAndAHalf", "27.5", kSix + kTwentyEight, true},
                      BoundCase{"Hundred", "100", kSix + kTwentyEight, true},
                      BoundCase{"TwoTwenty", "220", kSix + kTwentyEight + kTwoTwenty, true},
                      BoundCase{"TwoEightyThree", "283", kSix + kTwentyEight + kTwoTwenty, true},
                      BoundCase{"TwoEightyFour", "284", kUpTo300, true},
                      BoundCase{"ThreeHundredWithExponent", " 3e2", kUpTo300, true},
                      // A bound beyond 2^31 - 1: the click changes nothing.
                      BoundCase{"ThreeBillion", "3e9", "", false},
                      BoundCase{"HalfAboveLargest", "2147483647.5", "", false},
                      BoundCase{"LargeNegative", "-3e9", "", true},
                      BoundCase{"BeyondDoubles", "1e400", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AmicableSearch, ThreeHundredGivesTheFourEntriesInOrder) {
  run("300");
  EXPECT_EQ(results(), kUpTo300);
  // The four entries are 13 + 15 + 15 + 15 = 58 characters, with no line break between them.
  EXPECT_EQ(results().size(), 58U);
  // A second click with the same bound appends the list again, and brings a second message,
  // instead of replacing the first.
  program.click(kSearch, "Command1");
  EXPECT_EQ(results(), kUpTo300 + kUpTo300);
  EXPECT_EQ(program.messages.shown.size(), 2U);
}

TEST_F(AmicableSearch, EmptyClickInResultChangesNothing) {
  run("6");
  run("");
  EXPECT_EQ(results(), kSix);
  EXPECT_EQ(visibleControls(window()), kResultLook);
  // Still the one message from the first run, so the empty click did not start another.
  EXPECT_EQ(program.messages.shown.size(), 1U);
}

TEST_F(AmicableSearch, TypedResultsStayInFrontOfNewEntries) {
  run("6");
  // The user can type into the results box, and a run must append to that text without erasing it
  // or adding a separator of its own.
  program.type(kSearch, "Text2", "мои заметки");
  program.click(kSearch, "Command1");
  EXPECT_EQ(results(), "мои заметки" + kSix);
}

TEST_F(AmicableSearch, EscDoesNothingInTheOpeningLook) {
  program.type(kSearch, "Text1", "300");
  // pressCancel passes over hidden cancel controls, so in this look there is nothing for Esc to
  // click and the typed bound stays.
  EXPECT_FALSE(window().pressCancel());
  EXPECT_EQ(visibleControls(window()), kOpeningLook);
  EXPECT_EQ(bound(), "300");
}

// "Обновить" and Esc do the same: the opening look with both boxes empty, so
// the next run starts from an empty results box.
class ResetWay : public AmicableSearch, public ::testing::WithParamInterface<const char*> {};

TEST_P(ResetWay, EmptiesBothBoxesAndShowsTheOpeningLook) {
  run("300");
  // Built after the run, so it counts the clears of the reset alone.
  ClearCounter surface(window().surface());
  // The parameter is a plain character pointer; the string_view makes this a comparison of the
  // text and not of addresses.
  const bool ran = std::string_view(GetParam()) == "Esc" ? window().pressCancel() : program.click(kSearch, "Command2");
  EXPECT_TRUE(ran);
  EXPECT_EQ(visibleControls(window()), kOpeningLook);
  EXPECT_EQ(bound(), "");
  EXPECT_EQ(results(), "");
  EXPECT_EQ(surface.clears, 1);
  EXPECT_EQ(program.shownWindows(), Names{"Form4"});

  // If the reset had only hidden the old entries, they would come back here in front of the new
  // one.
  run("6");
  EXPECT_EQ(results(), kSix);
}

INSTANTIATE_TEST_SUITE_P(Ways, ResetWay, ::testing::Values("Click", "Esc"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(AmicableSearch, NarrowReturnLeavesTheWindowInItsOpeningLook) {
  run("300");
  ClearCounter surface(window().surface());
  ASSERT_TRUE(program.click(kSearch, "Command3"));
  EXPECT_EQ(program.shownWindows(), Names{"menu"});
  // This return empties both boxes but leaves the drawing surface alone, unlike the reset by
  // Command2, which clears it once.
  EXPECT_EQ(surface.clears, 0);
  EXPECT_TRUE(program.menu().control("Command7").visible());  // still unlocked

  program.open(kSearch);
  EXPECT_EQ(visibleControls(window()), kOpeningLook);
  EXPECT_EQ(bound(), "");
  EXPECT_EQ(results(), "");
}

TEST_F(AmicableSearch, FullWidthReturnForgetsATypedBound) {
  // No run takes place, so the window is still in the opening look, where Command4 is visible.
  program.type(kSearch, "Text1", "300");
  ClearCounter surface(window().surface());
  ASSERT_TRUE(program.click(kSearch, "Command4"));
  EXPECT_EQ(program.shownWindows(), Names{"menu"});
  EXPECT_EQ(surface.clears, 1);
  // Form4 is missing from the list because the fixture has already opened it, so finding it would
  // say nothing about the return.
  for (const std::string_view calculator : {"Form1", "Form2", "Form3"}) {
    EXPECT_NE(program.existing(calculator), nullptr) << calculator;  // made hidden by the return
  }

  program.open(kSearch);
  EXPECT_EQ(visibleControls(window()), kOpeningLook);
  EXPECT_EQ(bound(), "");
}

}  // namespace
