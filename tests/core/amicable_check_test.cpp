/*
 * Tests the window that checks whether two typed numbers are amicable, meaning that the proper
 * divisors of each add up to the other. A test opens Form3, fills Text1 and Text2, clicks Command1
 * and compares the visible controls with one of four looks. Image1 is the tick and Image2 the
 * cross; a check adds its picture to those already visible, and a reset through Command2 or
 * Command3 removes them. The parameterized cases cover single checks from the opening look, and
 * the later tests cover repeated checks, the reset and the two ways back to the menu.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_program.h"

namespace {

using testing_support::TestProgram;
using testing_support::visibleControls;
using Names = std::vector<std::string>;

constexpr std::string_view kCheck = "Form3";

// The opening look offers Command4 as the way back. After a check Command2 and Command3 stand in
// its place, whichever picture appears.
const Names kOpeningLook{"Label1", "Text1", "Text2", "Command1", "Command4"};
const Names kTickLook{"Label1", "Text1", "Text2", "Command1", "Image1", "Command2", "Command3"};
const Names kCrossLook{"Label1", "Text1", "Text2", "Command1", "Image2", "Command2", "Command3"};
const Names kBothLook{"Label1", "Text1", "Text2", "Command1", "Image1", "Image2", "Command2", "Command3"};

struct PairCase {
  const char* name;
  std::string first;
  std::string second;
  // An input that the check refuses is recognised by this staying the opening look, with neither
  // picture.
  Names look;  // after one click of "Пуск" in the opening look
  friend void PrintTo(const PairCase& test, std::ostream* out) { *out << test.name; }
};

class AmicableCheckPairs : public ::testing::TestWithParam<PairCase> {};

TEST_P(AmicableCheckPairs, ShowItsPicture) {
  TestProgram program;
  program.open(kCheck);
  program.type(kCheck, "Text1", GetParam().first);
  program.type(kCheck, "Text2", GetParam().second);
  program.click(kCheck, "Command1");
  EXPECT_EQ(visibleControls(program.window(kCheck)), GetParam().look);
  // The check never touches what was typed.
  EXPECT_EQ(program.control(kCheck, "Text1").text(), GetParam().first);
  EXPECT_EQ(program.control(kCheck, "Text2").text(), GetParam().second);
  // The check opens no other window and does not leave its own.
  EXPECT_EQ(program.shownWindows(), Names{"Form3"});
}

// The proper divisors of 220 add up to 284 and those of 284 (1, 2, 4, 71, 142) to 220, so the pair
// gets the tick. A perfect number is its own partner: 6 = 1 + 2 + 3. Both directions count: for 1
// and 0 the first sum is 0 and matches, but the sum for 0 is not 1, hence the cross. Text without
// a leading number reads as 0, as does an empty second box, while an empty first box stops the
// check.
INSTANTIATE_TEST_SUITE_P(
    Numbers, AmicableCheckPairs,
    ::testing::Values(PairCase{"SmallestPair", "220", "284", kTickLook},
                      PairCase{"SmallestPairSwapped", "284", "220", kTickLook},
                      PairCase{"PerfectSixTwice", "6", "6", kTickLook},
                      PairCase{"PerfectTwentyEightTwice", "28", "28", kTickLook},
                      PairCase{"LargerPair", "1184", "1210", kTickLook},
                      PairCase{"LargerPairOneOff", "1184", "1211", kCrossLook},
                      PairCase{"SameNumberNotPerfect", "220", "220", kCrossLook},
                      PairCase{"ZeroAndZero", "0", "0", kTickLook},
                      PairCase{"ZeroAndEmpty", "0", "", kTickLook},
                      PairCase{"BlankAndEmpty", " ", "", kTickLook},
                      PairCase{"WordsReadAsZero", "abc", "x1", kTickLook},
                      PairCase{"NumbersAtTheStartOfText", " 2.2e2 и", "284.0руб", kTickLook},
                      PairCase{"OneAndOne", "1", "1", kCrossLook},
                      PairCase{"OneAndZero", "1", "0", kCrossLook},
                      PairCase{"ZeroAndOne", "0", "1", kCrossLook},
                      PairCase{"NegativeFirst", "-220", "284", kCrossLook},
                      PairCase{"NegativeSecond", "220", "-284", kCrossLook},
                      PairCase{"LargeNegative", "-3e9", "0", kCrossLook},
                      PairCase{"NegativeBeyondAnyInteger", "-1e300", "0", kCrossLook},
                      // The sums match, but the numbers as read are fractional.
                      PairCase{"FractionalFirst", "220.5", "284", kCrossLook},
                      PairCase{"FractionalSecond", "220", "284.5", kCrossLook},
                      PairCase{"EmptyFirst", "", "284", kOpeningLook},
                      PairCase{"EmptyFirstAndSecond", "", "", kOpeningLook},
                      // Numbers whose nearest whole lies beyond 2^31 - 1 change
                      // nothing, and the first sum is not started when only the
                      // second one is beyond.
                      PairCase{"FirstHalfAboveLargest", "2147483647.5", "0", kOpeningLook},
                      PairCase{"SecondThreeBillion", "2147483647", "3e9", kOpeningLook},
                      PairCase{"FirstTwoToTheFiftyThreeAndOne", "9007199254740993", "220", kOpeningLook},
                      PairCase{"FirstBeyondDoubles", "1e999", "1", kOpeningLook},
                      PairCase{"SecondNegativeBeyondDoubles", "0", "-1e999", kCrossLook}),
    [](const auto& info) { return std::string(info.param.name); });

// Two checks without a reset: first the tick, then the cross.
struct AfterChecks {
  // A member is built before the constructor's body runs, so the steps below work on a ready
  // program.
  TestProgram program;
  AfterChecks() {
    program.open(kCheck);
    program.type(kCheck, "Text1", "220");
    program.type(kCheck, "Text2", "284");
    program.click(kCheck, "Command1");
    // The divisors of 220 still add up to 284, not 285, so this second check yields the cross
    // while the tick from the first stays.
    program.type(kCheck, "Text2", "285");
    program.click(kCheck, "Command1");
  }
};

TEST(AmicableCheck, SecondCheckAddsItsPictureAndKeepsTheButtons) {
  AfterChecks after;
  EXPECT_EQ(visibleControls(after.program.window(kCheck)), kBothLook);
  // In the result look an empty first box still makes "Пуск" do nothing.
  after.program.type(kCheck, "Text1", "");
  // The look alone cannot show a cross being added here, since both pictures are already visible;
  // what it shows is that the empty box neither resets the window nor hides a picture.
  after.program.click(kCheck, "Command1");
  EXPECT_EQ(visibleControls(after.program.window(kCheck)), kBothLook);
}

TEST(AmicableCheck, CrossThenTickShowsBoth) {
  TestProgram program;
  program.open(kCheck);
  // Text2 stays empty throughout and reads as 0. So the first check compares 1 with 0 and gives
  // the cross, and the second compares 0 with 0 and gives the tick.
  program.type(kCheck, "Text1", "1");
  program.click(kCheck, "Command1");
  program.type(kCheck, "Text1", "0");
  program.click(kCheck, "Command1");
  EXPECT_EQ(visibleControls(program.window(kCheck)), kBothLook);
}

TEST(AmicableCheck, ResetEmptiesTheBoxesAndHidesThePictures) {
  AfterChecks after;
  // Both pictures must be up before the reset, or their absence afterwards would prove nothing.
  ASSERT_EQ(visibleControls(after.program.window(kCheck)), kBothLook);
  EXPECT_TRUE(after.program.click(kCheck, "Command2"));
  EXPECT_EQ(visibleControls(after.program.window(kCheck)), kOpeningLook);
  EXPECT_EQ(after.program.control(kCheck, "Text1").text(), "");
  EXPECT_EQ(after.program.control(kCheck, "Text2").text(), "");
  EXPECT_EQ(after.program.shownWindows(), Names{"Form3"});
}

TEST(AmicableCheck, NarrowReturnResetsThenShowsTheMenu) {
  AfterChecks after;
  // Command3 takes clicks only after a check, which AfterChecks has already run.
  EXPECT_TRUE(after.program.click(kCheck, "Command3"));
  EXPECT_EQ(after.program.shownWindows(), Names{"menu"});
  // Every calculator is made by the return, and all of them are hidden.
  for (const std::string_view calculator : app::kCalculators) EXPECT_NE(after.program.existing(calculator), nullptr);
  // Opening the window again shows what the return left behind: empty boxes and no pictures, so
  // the reset is part of the return.
  after.program.open(kCheck);
  EXPECT_EQ(visibleControls(after.program.window(kCheck)), kOpeningLook);
  EXPECT_EQ(after.program.control(kCheck, "Text1").text(), "");
  EXPECT_EQ(after.program.control(kCheck, "Text2").text(), "");
}

TEST(AmicableCheck, FullWidthReturnKeepsTheTypedNumbers) {
  TestProgram program;
  program.open(kCheck);
  program.type(kCheck, "Text1", "1184");
  // The blank in front must survive the trip to the menu, which shows that the box keeps the typed
  // text and not a number read from it.
  program.type(kCheck, "Text2", " 1210");
  EXPECT_TRUE(program.click(kCheck, "Command4"));
  EXPECT_EQ(program.shownWindows(), Names{"menu"});
  program.open(kCheck);
  EXPECT_EQ(visibleControls(program.window(kCheck)), kOpeningLook);
  EXPECT_EQ(program.control(kCheck, "Text1").text(), "1184");
  EXPECT_EQ(program.control(kCheck, "Text2").text(), " 1210");
  // The kept text is still usable: " 1210" reads as 1210, the partner of 1184, and gives the tick.
  program.click(kCheck, "Command1");
  EXPECT_EQ(visibleControls(program.window(kCheck)), kTickLook);
}

}  // namespace
