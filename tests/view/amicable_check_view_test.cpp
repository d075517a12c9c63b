/*
 * Drives the window Form3 as a user would, by typing two numbers and clicking its buttons, and
 * checks the Tab order, the focus and the colours of single points. A check turns the opening
 * look, with one full-width return button, into a result look with reset and narrow return
 * buttons. Each test opens the window in a ViewProgram of its own, because typed text and shown
 * pictures stay from one check to the next until a reset or a return.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QLineEdit>
#include <string>
#include <vector>

#include "view_program.h"

namespace {

using testing_support::ViewProgram;
using Names = std::vector<std::string>;

constexpr std::string_view kCheck = "Form3";

// The keys go straight to the named control, whichever control has the focus.
void typeInto(ViewProgram& program, std::string_view control, const char* text) {
  QTest::keyClicks(program.widget(kCheck, control), QString::fromUtf8(text));
}

// Types a pair of numbers after what the boxes hold and clicks "Пуск".
void runCheck(ViewProgram& program, const char* first, const char* second) {
  typeInto(program, "Text1", first);
  typeInto(program, "Text2", second);
  program.click(kCheck, "Command1");
}

// The controls that the focus visits, from the one that has it, until it is back there.
Names tabCycle(ViewProgram& program) {
  Names visited{program.focusedControl(kCheck)};
  // The limit ends the walk if the focus never comes back to the start; the overlong list then
  // fails the comparison.
  for (int step = 0; step < 10; ++step) {
    // Tab must go to the control that has the focus now, not to a fixed one, for the walk to
    // advance.
    QTest::keyClick(program.view(kCheck).focusWidget(), Qt::Key_Tab);
    ViewProgram::settle();
    if (program.focusedControl(kCheck) == visited.front()) return visited;
    visited.push_back(program.focusedControl(kCheck));
  }
  return visited;
}

TEST(AmicableCheckView, TabCyclesThroughTheVisibleControls) {
  ViewProgram program;
  program.open(kCheck);
  EXPECT_EQ(program.view(kCheck).windowTitle(), QString::fromUtf8("Проверка чисел на дружественность"));
  EXPECT_EQ(tabCycle(program), (Names{"Text1", "Text2", "Command1", "Command4"}));
  program.view(kCheck).widget("Text1")->setFocus();
  runCheck(program, "220", "284");
  // tabCycle lists from the focused control, so the focus goes back to Text1 to match the expected
  // order.
  program.view(kCheck).widget("Text1")->setFocus();
  EXPECT_EQ(tabCycle(program), (Names{"Text1", "Text2", "Command1", "Command2", "Command3"}));
}

TEST(AmicableCheckView, FocusIsInTheFirstBoxAfterResetAndNarrowReturn) {
  ViewProgram program;
  program.open(kCheck);
  EXPECT_EQ(program.focusedControl(kCheck), "Text1");
  runCheck(program, "220", "284");
  program.click(kCheck, "Command2");
  EXPECT_EQ(program.focusedControl(kCheck), "Text1");
  runCheck(program, "220", "284");
  program.click(kCheck, "Command3");
  EXPECT_FALSE(program.view(kCheck).isVisible());
  // The menu has a Command3 of its own, which opens this window again; the one clicked above
  // belongs to Form3 and hides it.
  program.click("menu", "Command3");
  EXPECT_TRUE(program.view(kCheck).isVisible());
  EXPECT_EQ(program.focusedControl(kCheck), "Text1");
  EXPECT_TRUE(qobject_cast<QLineEdit*>(program.widget(kCheck, "Text1"))->text().isEmpty());
}

// A point of the window, in twips from its top left corner, with the colour expected there.
struct Sample {
  const char* what;
  int leftTwips;
  int topTwips;
  QColor colour;
};

const QColor kLightGreen(128, 255, 128);
const QColor kLightOrange(255, 192, 128);
const QColor kLightYellow(255, 255, 192);
const QColor kGreen(0, 255, 0);
const QColor kBlack(0, 0, 0);

void expectColours(ViewProgram& program, const std::vector<Sample>& samples) {
  // One picture serves all the samples, so they describe the same moment, and each wrong point is
  // reported under its own name.
  const QImage picture = program.picture(kCheck);
  for (const Sample& sample : samples) {
    EXPECT_EQ(picture.pixelColor(sample.leftTwips / ui::kTwipsPerPixel, sample.topTwips / ui::kTwipsPerPixel),
              sample.colour)
        << sample.what;
  }
}

// Points clear of captions and borders in every control that is always shown.
const std::vector<Sample> kAlwaysShown{
    {"window background", 7800, 1000, kLightGreen},
    {"prompt", 7500, 600, kLightOrange},
    {"first box", 2000, 2300, kLightYellow},
    {"between the boxes", 2220, 2000, kLightGreen},
    {"second box", 4300, 2300, kLightYellow},
    {"start button", 4950, 2300, kGreen},
    {"right of the start button", 7700, 2000, kLightGreen},
};

TEST(AmicableCheckView, OpeningLook) {
  ViewProgram program;
  program.open(kCheck);
  const QImage picture = program.picture(kCheck);
  EXPECT_EQ(picture.width(), 7890 / ui::kTwipsPerPixel);
  EXPECT_EQ(picture.height(), 7290 / ui::kTwipsPerPixel);
  expectColours(program, kAlwaysShown);
  // No check has run yet, so the places of the tick and the cross show plain background, and the
  // yellow return button reaches across both ends of the bottom row.
  expectColours(program, {{"no tick", 1500, 4000, kLightGreen},
                          {"no cross", 5500, 4000, kLightGreen},
                          {"full-width return, left", 300, 6900, kLightYellow},
                          {"full-width return, right", 7800, 6900, kLightYellow}});
}

TEST(AmicableCheckView, ResultLookWithBothPictures) {
  ViewProgram program;
  program.open(kCheck);
  runCheck(program, "220", "284");
  const QImage afterTick = program.picture(kCheck);
  // Asks only for something other than the background, so the picture's own colours do not matter.
  EXPECT_NE(afterTick.pixelColor(1980 / ui::kTwipsPerPixel, 4000 / ui::kTwipsPerPixel), kLightGreen);
  EXPECT_EQ(afterTick.pixelColor(5500 / ui::kTwipsPerPixel, 4000 / ui::kTwipsPerPixel), kLightGreen);
  // A check leaves the numbers in the boxes, so the 5 typed next lands after 284.
  program.view(kCheck).widget("Text2")->setFocus();
  QTest::keyClick(program.widget(kCheck, "Text2"), Qt::Key_5);
  program.click(kCheck, "Command1");  // 220 and 2845: the cross beside the tick
  expectColours(program, kAlwaysShown);
  // Both frames are there because nothing was reset between the checks: the tick stays from the
  // first and the cross comes with the second.
  expectColours(program, {{"tick frame's left border", 360, 4000, kBlack},
                          {"cross frame's left border", 3960, 4000, kBlack},
                          {"between the frames", 3780, 4000, kLightGreen},
                          {"below the frames", 2000, 5400, kLightGreen},
                          {"reset button", 300, 6900, kGreen},
                          {"narrow return's left border", 5040, 6900, kBlack},
                          {"narrow return", 5400, 6900, kLightYellow},
                          // Its border lies 165 twips beyond the right edge: cut off.
                          {"narrow return at the right edge", 7889, 6900, kLightYellow}});
  // The button starts at 5040 twips and is 3015 wide, so it ends at 8055, past the window's 7890.
  // Its geometry keeps the full width although the window cuts off the rest.
  EXPECT_GT(program.widget(kCheck, "Command3")->geometry().right(), program.view(kCheck).width());
  EXPECT_EQ(program.widget(kCheck, "Command3")->geometry().width(), 3015 / ui::kTwipsPerPixel);
}

}  // namespace
