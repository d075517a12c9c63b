/*
 * Follows the user between the menu and the calculator windows and checks which window is visible,
 * what state it kept and whether it still exists. A calculator left by its return button is shown
 * again as it was, while one that is closed leaves the registry and is made again on the next
 * click.
 */
#include <gtest/gtest.h>

#include "view_program.h"

namespace {

using testing_support::ViewProgram;

TEST(NavigationView, EntryHidesMenuAndReturnBringsItBack) {
  ViewProgram program;
  program.open("Form2");
  EXPECT_FALSE(program.view("menu").isVisible());
  EXPECT_TRUE(program.view("Form2").isVisible());
  EXPECT_EQ(program.view("Form2").windowTitle(), QString::fromUtf8("Проверка чисел на совершенность"));
  program.click("Form2", "Command1");
  EXPECT_TRUE(program.view("menu").isVisible());
  EXPECT_FALSE(program.view("Form2").isVisible());
  // This entry is hidden while the menu is locked, so seeing it means that the return did not lock
  // the menu again.
  EXPECT_TRUE(program.widget("menu", "Command1")->isVisible());
}

TEST(NavigationView, WindowKeepsItsSizeAndControlsKeepTheirPlaces) {
  ViewProgram program;
  program.open("Form3");
  QWidget* returnButton = program.widget("Form3", "Command4");
  const QRect place = returnButton->geometry();
  program.view("Form3").resize(700, 600);
  ViewProgram::settle();
  EXPECT_EQ(returnButton->geometry(), place);
  program.click("Form3", "Command4");
  // The entry is clicked directly because the menu is already unlocked; open() would type the
  // password again.
  program.click("menu", "Command3");
  EXPECT_EQ(program.view("Form3").size(), QSize(700, 600));
  EXPECT_EQ(returnButton->geometry(), place);
}

TEST(NavigationView, ClosingCalculatorShowsMenuAndMakesItAnew) {
  ViewProgram program;
  program.open("Form1");
  program.view("Form1").close();
  ViewProgram::settle();
  EXPECT_EQ(program.program.registry().existing("Form1"), nullptr);
  EXPECT_TRUE(program.view("menu").isVisible());
  EXPECT_TRUE(program.widget("menu", "Command1")->isVisible());  // still unlocked
  program.click("menu", "Command1");
  EXPECT_TRUE(program.view("Form1").isVisible());
}

}  // namespace
