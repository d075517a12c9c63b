#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLineEdit>
#include <QPainter>
#include <string>
#include <vector>

#include "view_program.h"

namespace {

using testing_support::ViewProgram;
using Names = std::vector<std::string>;

// Where Tab takes the focus, starting from the control that has it.
Names tabCycle(ViewProgram& program, std::string_view className, int presses) {
  Names visited;
  for (int press = 0; press < presses; ++press) {
    // The key goes to whichever control has the focus now, so the widget is looked up again for
    // each press. The starting control is not recorded; it appears in the result only when the
    // cycle comes back to it.
    QTest::keyClick(program.view(className).focusWidget(), Qt::Key_Tab);
    visited.push_back(program.focusedControl(className));
  }
  return visited;
}

TEST(MenuView, StartsLockedWithFocusInPasswordBox) {
  ViewProgram program;
  EXPECT_TRUE(program.view("menu").isVisible());
  EXPECT_EQ(program.view("menu").windowTitle(), QString::fromUtf8("Главное меню"));
  EXPECT_EQ(program.view("menu").size(), QSize(526, 486));
  EXPECT_EQ(program.focusedControl("menu"), "Text1");
  for (const char* name : {"Label1", "Text1", "Command4", "Label2"}) {
    EXPECT_TRUE(program.widget("menu", name)->isVisible()) << name;
  }
  for (const char* name : {"Image1", "Command1", "Command2", "Command3", "Command5", "Command6", "Command7"}) {
    EXPECT_FALSE(program.widget("menu", name)->isVisible()) << name;
  }
}

TEST(MenuView, TabOrderInPromptAndUnlocked) {
  ViewProgram program;
  // Two controls take part here, so the third press shows that the cycle wraps: from Text1 to
  // Command4, back to Text1, and to Command4 again.
  EXPECT_EQ(tabCycle(program, "menu", 3), (Names{"Command4", "Text1", "Command4"}));
  program.unlock();
  // Unlocking ends with a click on Command4, so the focus is put on a known entry first. Five
  // presses then visit the other four entries and return to Command1.
  program.widget("menu", "Command1")->setFocus();
  EXPECT_EQ(tabCycle(program, "menu", 5), (Names{"Command2", "Command3", "Command5", "Command7", "Command1"}));
}

TEST(MenuView, EnterAndEscapeClickNothing) {
  ViewProgram program;
  QTest::keyClicks(program.widget("menu", "Text1"), "999");
  QTest::keyClick(program.widget("menu", "Text1"), Qt::Key_Return);
  QTest::keyClick(program.widget("menu", "Text1"), Qt::Key_Enter);
  QTest::keyClick(program.widget("menu", "Text1"), Qt::Key_Escape);
  // Pending events are handled first, so that a click set off by one of the keys would have taken
  // effect before the checks. A login attempt with this wrong password would have emptied the box,
  // so the remaining "999" shows that none took place.
  ViewProgram::settle();
  EXPECT_TRUE(program.widget("menu", "Command4")->isVisible());
  EXPECT_EQ(program.model("menu").control("Text1").text(), "999");
}

TEST(MenuView, PasswordShowsSymbolsButReadsAsTyped) {
  ViewProgram program;
  auto* box = qobject_cast<QLineEdit*>(program.widget("menu", "Text1"));
  // The cast gives null if the widget is not a QLineEdit; the assertion ends the test before the
  // box is used.
  ASSERT_NE(box, nullptr);
  QTest::keyClicks(box, "314");
  EXPECT_EQ(program.model("menu").control("Text1").text(), "314");
  // The box draws in a symbol font, never in one with digits.
  const QString family = QFontInfo(box->font()).family();
  // QFontInfo names the family that was really matched, not the one requested, so a fallback to
  // some text font fails here.
  EXPECT_TRUE(family == "Lock Symbols" || family == "Wingdings 3") << family.toStdString();
  // If the font had no glyph of its own for "3", Qt could draw the digit from another font even
  // though the family name is right.
  EXPECT_TRUE(QFontMetrics(box->font()).inFont(QChar('3')));
  // The glyph drawn for "3" is not the digit of a text font.
  const auto drawn = [](const QFont& font) {
    QImage image(40, 40, QImage::Format_RGB32);
    // A new QImage has undefined contents; without the fill two drawings could differ by leftover
    // pixels alone.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("3"));
    return image;
  };
  QFont digits(QStringLiteral("Liberation Sans"));
  // The size is taken from the box, so that a difference between the images does not come from the
  // size of the glyph.
  digits.setPixelSize(box->font().pixelSize());
  digits.setBold(true);
  EXPECT_NE(drawn(box->font()), drawn(digits));
  box->clear();
  // Widget and model are both emptied, so that the next key leaves "3" alone as the password and
  // not "3143".
  program.model("menu").control("Text1").typedText("");
  QTest::keyClicks(box, "3");
  program.click("menu", "Command4");  // a wrong password: the box is emptied and hidden
  EXPECT_EQ(box->text(), "");
  EXPECT_FALSE(box->isVisible());
}

// The control that has the focus after each handler: always a shown one, so
// what the user types next goes somewhere.
TEST(MenuView, FocusStaysOnAShownControlThroughTheLock) {
  ViewProgram program;
  const auto typeIntoFocus = [&](const char* text) {
    QTest::keyClicks(program.view("menu").focusWidget(), QString::fromUtf8(text));
    ViewProgram::settle();
  };
  const auto focusedAndShown = [&](const char* name) {
    EXPECT_EQ(program.focusedControl("menu"), name);
    EXPECT_TRUE(program.view("menu").focusWidget()->isVisible()) << name;
  };
  typeIntoFocus("999");
  program.click("menu", "Command4");  // refused
  focusedAndShown("Command6");
  program.click("menu", "Command6");  // the retry hides the button it was clicked on
  focusedAndShown("Text1");
  typeIntoFocus("314");
  EXPECT_EQ(program.model("menu").control("Text1").text(), "314");
  program.click("menu", "Command4");  // unlocked
  focusedAndShown("Command1");
  program.click("menu", "Command5");  // locked again
  focusedAndShown("Text1");
  typeIntoFocus("314");
  EXPECT_EQ(program.model("menu").control("Text1").text(), "314");
}

struct LookCase {
  const char* name;
  const char* password;  // nullptr: stay in the prompt
  std::vector<std::pair<std::pair<int, int>, QColor>> colours;  // twips point -> colour
  // GoogleTest finds this through the argument's type and prints the case by name instead of
  // dumping its bytes.
  friend void PrintTo(const LookCase& look, std::ostream* out) { *out << look.name; }
};

const QColor kBackground(128, 255, 128);
const QColor kOrange(255, 192, 128);
const QColor kYellow(255, 255, 0);

class MenuLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(MenuLook, ColoursAtThePlacesOfTheControls) {
  ViewProgram program;
  // Right and wrong passwords take the same path; the password alone decides which look follows.
  if (GetParam().password != nullptr) {
    QTest::keyClicks(program.widget("menu", "Text1"), GetParam().password);
    program.click("menu", "Command4");
  }
  for (const auto& [point, colour] : GetParam().colours) {
    EXPECT_EQ(program.colourAt("menu", point.first, point.second), colour)
        << "at " << point.first << ", " << point.second;
  }
}

// The same point can tell two looks apart: 700, 1750 is orange while the password box stands there
// and background once access is denied. The last argument turns each name into a test name suffix,
// so names must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    States, MenuLook,
    ::testing::Values(
        LookCase{"Prompt", nullptr,
                 {{{150, 150}, kBackground},   // background
                  {{1980, 1340}, kOrange},     // prompt label, left of its text
                  {{700, 1750}, kOrange},      // password box
                  {{4200, 1800}, kOrange},     // login button
                  {{3000, 4000}, kBackground}, // where the entries stand when unlocked
                  {{60, 7120}, kYellow},       // credit label
                  {{7000, 7100}, kBackground}}},
        LookCase{"Denied", "000",
                 {{{1980, 1340}, kOrange},     // prompt label
                  {{2000, 1760}, kOrange},     // retry button
                  {{700, 1750}, kBackground},  // the password box is gone
                  {{6000, 1800}, kBackground}, // and the login button
                  {{60, 7120}, kYellow}}},
        LookCase{"Unlocked", "314",
                 {{{3000, 2950}, kOrange},     // the first entry lies over the picture
                  {{600, 4000}, kOrange},      // second entry
                  {{600, 5050}, kOrange},      // third entry
                  {{600, 6100}, kOrange},      // fourth entry
                  {{60, 7120}, kYellow}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
