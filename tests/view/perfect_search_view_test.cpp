/*
 * Opens the search window through the menu, types a bound, runs the search and checks focus order,
 * texts and drawn colours. The window has two looks, the opening one and the one with results, and
 * the Tab and colour tests cover each of them. Typing, searching and pressing Tab go through small
 * helpers that process pending events, so a check can follow at once.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <string>
#include <vector>

#include "view_program.h"

namespace {

using testing_support::ViewProgram;
using Names = std::vector<std::string>;

const QColor kBackground(128, 255, 128);
const QColor kLightYellow(255, 255, 192);
const QColor kLightOrange(255, 192, 128);
const QColor kGreen(0, 255, 0);
const QColor kBlack(0, 0, 0);

// Presses Tab `count` times in the search window; the controls that got the focus.
Names tabThrough(ViewProgram& program, int count) {
  // The list leaves out the control that had the focus at the start, so a full cycle ends with
  // that control's name.
  Names order;
  for (int press = 0; press < count; ++press) {
    QTest::keyClick(program.view("Form1").focusWidget(), Qt::Key_Tab);
    ViewProgram::settle();
    order.push_back(program.focusedControl("Form1"));
  }
  return order;
}

void typeBound(ViewProgram& program, const char* bound) {
  // Typing adds to what the box already holds; nothing is cleared first. The Enter test relies on
  // this to put "34" after the line break.
  QTest::keyClicks(program.widget("Form1", "Text1"), QString::fromUtf8(bound));
  ViewProgram::settle();
}

void runSearch(ViewProgram& program, const char* bound) {
  typeBound(program, bound);
  // click() handles pending events before it returns, so the tests read the results straight
  // afterwards.
  program.click("Form1", "Command1");
}

TEST(PerfectSearchView, TabCyclesThroughTheOpeningControls) {
  ViewProgram program;
  program.open("Form1");
  EXPECT_EQ(program.view("Form1").windowTitle(),
            QString::fromUtf8("Нахождение совершенных чисел на заданном интервале"));
  EXPECT_EQ(program.focusedControl("Form1"), "Text1");
  EXPECT_EQ(tabThrough(program, 3), (Names{"Command1", "Command4", "Text1"}));
}

TEST(PerfectSearchView, TabCyclesThroughTheResultControls) {
  ViewProgram program;
  program.open("Form1");
  runSearch(program, "28");
  // The click on Command1 may have moved the focus, so the cycle is given a fixed start. Its six
  // stops include the boxes Text2 and time1, and Command4 from the opening look is no longer among
  // them.
  program.view("Form1").widget("Text1")->setFocus();
  ViewProgram::settle();
  EXPECT_EQ(tabThrough(program, 6), (Names{"Text2", "Command1", "Command2", "Command3", "time1", "Text1"}));
}

TEST(PerfectSearchView, EnterStartsANewLineInTheBoundBox) {
  ViewProgram program;
  program.open("Form1");
  typeBound(program, "12");
  QTest::keyClick(program.widget("Form1", "Text1"), Qt::Key_Return);
  typeBound(program, "34");
  EXPECT_EQ(program.model("Form1").control("Text1").text(), "12\n34");
  EXPECT_TRUE(program.messages.shown.empty());  // Enter clicks no button
  program.click("Form1", "Command1");
  // 6 is the only perfect number up to 12. A bound of 34 or 1234 would have added 28, so the
  // result shows that the search took the first line.
  EXPECT_EQ(program.model("Form1").control("Text2").text(), "  6");
}

TEST(PerfectSearchView, ResetAndNarrowReturnLeaveTheFocusInTheBoundBox) {
  ViewProgram program;
  program.open("Form1");
  runSearch(program, "6");
  program.click("Form1", "Command2");
  EXPECT_EQ(program.focusedControl("Form1"), "Text1");
  runSearch(program, "6");
  // Command3 leads back to the menu, where Command1 opens the search window again.
  program.click("Form1", "Command3");
  program.click("menu", "Command1");
  EXPECT_EQ(program.focusedControl("Form1"), "Text1");
}

// One point of the window, in twips from the top left of the client area, with the colour expected
// there.
struct Sample {
  const char* name;
  int leftTwips;
  int topTwips;
  QColor colour;
};

void expectColours(ViewProgram& program, const std::vector<Sample>& samples) {
  for (const Sample& sample : samples) {
    // The names have the form "#rrggbb", so alpha plays no part and a failure prints readable
    // values. A mismatch does not stop the loop, so one run reports every wrong sample.
    EXPECT_EQ(program.colourAt("Form1", sample.leftTwips, sample.topTwips).name().toStdString(),
              sample.colour.name().toStdString())
        << sample.name;
  }
}

TEST(PerfectSearchView, OpeningControlsStandInTheirPlacesAndColours) {
  ViewProgram program;
  program.open("Form1");
  typeBound(program, "28");
  // Points lie near the edges of controls and in the gaps between them, so a control that is moved
  // or resized tends to fail. Along one row, Text1 is still there at 2925, the background shows at
  // 3060 and Command1 has begun by 3210.
  expectColours(program, {
                             {"Label1 left end", 30, 480, kLightOrange},
                             {"Label1 bottom", 3900, 945, kLightOrange},
                             {"between Label1 and Text1", 3900, 1080, kBackground},
                             {"Text1 bottom right", 2925, 2085, kLightYellow},
                             {"between Text1 and Command1", 3060, 1600, kBackground},
                             {"Command1 top left", 3210, 1290, kGreen},
                             {"Command1 bottom right", 5805, 2085, kGreen},
                             {"Image2 top left", 300, 2340, kBlack},
                             {"Image2 bottom right", 5730, 6540, kBlack},
                             {"no results label", 6300, 1230, kBackground},
                             {"no results box", 6500, 3000, kBackground},
                             {"no elapsed time", 6300, 6300, kBackground},
                             {"Command4 left end", 100, 6700, kLightYellow},
                             {"Command4 right end", 7700, 7000, kLightYellow},
                         });
}

TEST(PerfectSearchView, ResultControlsStandInTheirPlacesAndColours) {
  ViewProgram program;
  program.open("Form1");
  runSearch(program, "28");
  // The colour of this box is read from its palette instead of being fixed here.
  const QColor timeBox = program.widget("Form1", "time1")->palette().color(QPalette::Base);
  // Some places change hands after a search: 100, 6700 was light yellow with Command4 and is now
  // green with Command2.
  expectColours(program, {
                             {"Text1 bottom right", 2925, 2085, kLightYellow},
                             {"Command1 top left", 3210, 1290, kGreen},
                             {"Label2 top left", 6270, 1220, kLightOrange},
                             {"Text2 bottom left", 6330, 5325, kLightYellow},
                             {"left of Text2", 6150, 3000, kBackground},
                             {"Label3 top left", 6030, 5540, kLightOrange},
                             {"time1 bottom left", 6330, 6405, timeBox},
                             {"left of time1", 6150, 6300, kBackground},
                             {"Command2 left end", 100, 6700, kGreen},
                             {"Command2 right part", 4900, 7000, kGreen},
                             {"Command3 left part", 5200, 6700, kLightYellow},
                             {"Command3 right end", 7700, 7000, kLightYellow},
                         });
  // If both colours were equal, the time1 sample above would pass even with the box missing.
  EXPECT_NE(timeBox, kBackground);
}

}  // namespace
