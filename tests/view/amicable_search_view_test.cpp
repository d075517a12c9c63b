/*
 * Drives the window Form4, where a bound is typed and a search lists its results, and compares the
 * opening look with the result look. The shared fixture opens the window and offers typing,
 * searching and key presses; two classes derived from it run tables of focus cases and of coloured
 * points. A search shows a message, then the results box with the reset and narrow return buttons
 * in place of the full-width return. Typing adds to the bound box, so tests rely on starting with
 * an empty one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <string>
#include <vector>

#include "view_program.h"

namespace {

using testing_support::ViewProgram;
using Names = std::vector<std::string>;

constexpr std::string_view kSearch = "Form4";

// Googletest builds a new fixture for each test and each table entry, so every one has its own
// program.
class AmicableSearchView : public ::testing::Test {
 protected:
  // The member program is complete before this body runs, although it is declared at the end of
  // the class.
  AmicableSearchView() { program.open(kSearch); }

  QWidget* widget(std::string_view control) { return program.widget(kSearch, control); }
  // Read from the model, not from the widget, so it also answers while the results box is hidden.
  std::string results() { return program.model(kSearch).control("Text2").text(); }
  void typeBound(const char* text) {
    QTest::keyClicks(widget("Text1"), QString::fromUtf8(text));
    ViewProgram::settle();
  }
  // Types a bound and clicks "Пуск": the window shows its results.
  void search(const char* text) {
    typeBound(text);
    program.click(kSearch, "Command1");
  }
  // A key pressed where the focus is, as the user presses it.
  void press(Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    // A failed ASSERT leaves only press(); the calling test is marked as failed but runs on.
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key);
    ViewProgram::settle();
  }
  // The controls the Tab key visits from the bound box until it comes back.
  Names tabCycle() {
    // The starting box is not recorded here; it appears as the last name once the walk returns to
    // it. After ten steps without a return the list lacks that ending and the comparison fails.
    widget("Text1")->setFocus();
    ViewProgram::settle();
    Names visited;
    for (int step = 0; step < 10; ++step) {
      press(Qt::Key_Tab);
      visited.push_back(program.focusedControl(kSearch));
      if (visited.back() == "Text1") break;
    }
    return visited;
  }

  ViewProgram program;
};

TEST_F(AmicableSearchView, TabVisitsTheShownControlsInOrderInBothLooks) {
  EXPECT_EQ(program.focusedControl(kSearch), "Text1");  // the first showing
  EXPECT_EQ(tabCycle(), (Names{"Command1", "Command4", "Text1"}));
  search("6");
  EXPECT_EQ(tabCycle(), (Names{"Command1", "Text2", "Command2", "Command3", "Text1"}));
}

TEST_F(AmicableSearchView, ResultsBoxTakesTheWindowsFontNotTheBoundBoxs) {
  search("6");
  const QFont bound = widget("Text1")->font();
  const QFont results = widget("Text2")->font();
  EXPECT_NE(results, bound);
  // The bound box has its own bold, blue font settings; the results box must show none of them and
  // use the window's font, which is the application's.
  EXPECT_EQ(results, program.view(kSearch).font());
  EXPECT_EQ(results, QApplication::font());  // the window names no font either
  EXPECT_TRUE(bound.bold());
  EXPECT_EQ(widget("Text1")->palette().color(QPalette::Text), QColor(0, 0, 255));
  EXPECT_NE(widget("Text2")->palette().color(QPalette::Text), QColor(0, 0, 255));
  // 6 = 1 + 2 + 3, so it is paired with itself. The blanks are part of the expected text.
  EXPECT_EQ(qobject_cast<QPlainTextEdit*>(widget("Text2"))->toPlainText().toStdString(), "  6  6       ");
}

TEST_F(AmicableSearchView, EscAndEnterInTheOpeningLookClickNothing) {
  typeBound("300");
  press(Qt::Key_Return);
  press(Qt::Key_Escape);
  // A search would have shown a message and Command4 would have hidden the window, so these checks
  // prove that neither button was clicked.
  EXPECT_TRUE(program.messages.shown.empty());
  EXPECT_TRUE(widget("Command4")->isVisible());
  EXPECT_FALSE(widget("Text2")->isVisible());
  EXPECT_EQ(qobject_cast<QLineEdit*>(widget("Text1"))->text(), QString::fromUtf8("300"));
}

TEST_F(AmicableSearchView, InTheResultLookEnterClicksNothingAndEscResets) {
  search("6");
  // Puts the focus in the bound box, so that the keys do not land on a button, where they could
  // mean a click.
  widget("Text1")->setFocus();
  // Qt reports the keypad's Enter and the main Return as different keys, so both are tried.
  press(Qt::Key_Enter);
  press(Qt::Key_Return);
  // The one message comes from the search above; a second would mean that Enter had started
  // another.
  EXPECT_EQ(program.messages.shown.size(), 1U);
  EXPECT_EQ(results(), "  6  6       ");

  // Esc acts as the reset button: the opening look returns, both texts are emptied and the bound
  // box gets the focus.
  press(Qt::Key_Escape);
  EXPECT_FALSE(widget("Text2")->isVisible());
  EXPECT_FALSE(widget("Command2")->isVisible());
  EXPECT_TRUE(widget("Command4")->isVisible());
  EXPECT_EQ(qobject_cast<QLineEdit*>(widget("Text1"))->text(), QString());
  EXPECT_EQ(results(), "");
  EXPECT_EQ(program.focusedControl(kSearch), "Text1");
}

// Each way out of the results, and the full-width return, leaves the focus
// in the bound box for the next bound.
struct FocusCase {
  // The button to click and the look that has it: Command2 and Command3 need a finished search,
  // Command4 the opening look. When returns is set, the click hides the window and the test opens
  // it again from the menu.
  const char* name;
  bool fromResult;
  const char* button;
  bool returns;
  friend void PrintTo(const FocusCase& test, std::ostream* out) { *out << test.name; }
};

// The fixture is already a Test, so only WithParamInterface is added; TestWithParam would bring in
// a second Test base.
class FocusAfter : public AmicableSearchView, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusAfter, IsInTheBoundBox) {
  const FocusCase& test = GetParam();
  if (test.fromResult) {
    search("6");
  } else {
    typeBound("6");
  }
  program.click(kSearch, test.button);
  EXPECT_EQ(program.view(kSearch).isVisible(), !test.returns);
  if (test.returns) program.click("menu", "Command7");
  // The focus in a hidden window would say nothing, so the test stops here if the menu did not
  // bring it back.
  ASSERT_TRUE(program.view(kSearch).isVisible());
  EXPECT_EQ(program.focusedControl(kSearch), "Text1");
  // A null QString equals an empty one, so this holds for either.
  EXPECT_EQ(qobject_cast<QLineEdit*>(widget("Text1"))->text(), QString());
}

INSTANTIATE_TEST_SUITE_P(Ways, FocusAfter,
                         ::testing::Values(FocusCase{"Reset", true, "Command2", false},
                                           FocusCase{"NarrowReturn", true, "Command3", true},
                                           FocusCase{"FullWidthReturn", false, "Command4", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Colours at points of the window in both looks, in twips from the top left.
struct PointCase {
  // One point with its colour before and after a search; equal colours mark places that the search
  // must leave alone.
  const char* name;
  int left;
  int top;
  QColor opening;
  QColor result;
  friend void PrintTo(const PointCase& test, std::ostream* out) { *out << test.name; }
};

const QColor kLightGreen(128, 255, 128);
const QColor kLightOrange(255, 192, 128);
const QColor kLightYellow(255, 255, 192);
const QColor kGreen(0, 255, 0);
const QColor kBlack(0, 0, 0);

class PointColour : public AmicableSearchView, public ::testing::WithParamInterface<PointCase> {};

TEST_P(PointColour, MatchesTheLook) {
  const PointCase& test = GetParam();
  EXPECT_EQ(program.colourAt(kSearch, test.left, test.top), test.opening);
  // The same window is sampled on both sides of the search, so a difference comes from the change
  // of look.
  search("6");
  EXPECT_EQ(program.colourAt(kSearch, test.left, test.top), test.result);
}

// In the bottom row the left point turns from the yellow of the full-width return to the green of
// the reset button, while the right one stays yellow because the narrow return takes over there.
// The label and the box for the results cover plain background until a search.
INSTANTIATE_TEST_SUITE_P(
    Points, PointColour,
    ::testing::Values(PointCase{"PromptBelowItsText", 150, 930, kLightOrange, kLightOrange},
                      PointCase{"BoundBox", 600, 1350, kLightYellow, kLightYellow},
                      PointCase{"StartButton", 3900, 1320, kGreen, kGreen},
                      PointCase{"PiPictureCorner", 180, 2340, kBlack, kBlack},
                      PointCase{"BackgroundRightOfThePicture", 6050, 3000, kLightGreen, kLightGreen},
                      PointCase{"ResultsLabel", 6300, 1110, kLightGreen, kLightOrange},
                      PointCase{"ResultsBox", 6600, 5400, kLightGreen, kLightYellow},
                      PointCase{"BottomRowLeft", 300, 6720, kLightYellow, kGreen},
                      PointCase{"BottomRowRight", 5250, 6720, kLightYellow, kLightYellow},
                      PointCase{"AboveTheBottomRow", 300, 6540, kLightGreen, kLightGreen}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
