/*
 * Checks when the program makes its windows and which of them is shown. A window comes into being
 * at its first use, on a return to the menu or on locking, and is then reused until it is
 * discarded. The tests tell made from shown by asking existing(), which never makes a window,
 * whereas window() does.
 */
#include <gtest/gtest.h>

#include "app/window_names.h"
#include "test_program.h"

namespace {

using testing_support::TestProgram;
using Names = std::vector<std::string>;

// The result follows this fixed list, not the order in which the windows were made.
Names madeWindows(TestProgram& program) {
  Names made;
  for (const std::string_view className : {"menu", "Form1", "Form2", "Form3", "Form4"}) {
    if (program.existing(className) != nullptr) made.emplace_back(className);
  }
  return made;
}

TEST(Registry, AtStartOnlyTheMenuIsMadeAndShown) {
  TestProgram program;
  EXPECT_EQ(madeWindows(program), Names{"menu"});
  EXPECT_EQ(program.shownWindows(), Names{"menu"});
}

TEST(Registry, FirstOpeningMakesAndShowsTheCalculator) {
  TestProgram program;
  program.open("Form2");
  EXPECT_EQ(madeWindows(program), (Names{"menu", "Form2"}));
  EXPECT_EQ(program.shownWindows(), Names{"Form2"});
}

TEST(Registry, FirstReturnMakesAllFourCalculators) {
  TestProgram program;
  program.open("Form2");
  program.click("Form2", "Command1");
  EXPECT_EQ(madeWindows(program), (Names{"menu", "Form1", "Form2", "Form3", "Form4"}));
  EXPECT_EQ(program.shownWindows(), Names{"menu"});
}

TEST(Registry, LockMakesThreeCalculatorsButNotTheAmicableSearch) {
  TestProgram program;
  // Unlocks without opening a calculator, so the three windows found afterwards come from the
  // Command5 click alone.
  program.unlock();
  program.click("menu", "Command5");
  EXPECT_EQ(madeWindows(program), (Names{"menu", "Form1", "Form2", "Form3"}));
  EXPECT_EQ(program.shownWindows(), Names{"menu"});
}

TEST(Registry, EachClassHasOneInstance) {
  TestProgram program;
  ui::Window& first = program.open("Form3");
  program.click("Form3", "Command4");
  EXPECT_EQ(&program.open("Form3"), &first);
}

TEST(Registry, DiscardedWindowIsMadeAnewAtItsNextUse) {
  TestProgram program;
  program.open("Form1");
  // Any reference to the old window dangles from here on, so the test keeps none. The null check
  // must come before window(), which makes a new, hidden instance.
  program.program.registry().discard("Form1");
  EXPECT_EQ(program.existing("Form1"), nullptr);
  EXPECT_FALSE(program.window("Form1").shown());
  EXPECT_NE(program.existing("Form1"), nullptr);
}

// Every road through the menu leaves exactly one window shown.
TEST(Registry, ExactlyOneWindowShownAfterEveryClick) {
  TestProgram program;
  const std::pair<std::string_view, std::string_view> entries[] = {
      {"Command1", "Form1"}, {"Command2", "Form2"}, {"Command3", "Form3"}, {"Command7", "Form4"}};
  const std::pair<std::string_view, std::string_view> returns[] = {
      {"Form1", "Command4"}, {"Form2", "Command1"}, {"Form3", "Command4"}, {"Form4", "Command4"}};
  program.unlock();
  // The first round meets windows not made before, the second reuses them after a lock. The clicks
  // are asserted because the checks after a refused click would mean nothing. Locking hides the
  // entries, hence the unlock() that ends each round.
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < 4; ++i) {
      ASSERT_TRUE(program.click("menu", entries[i].first));
      EXPECT_EQ(program.shownWindows(), Names{std::string(entries[i].second)});
      ASSERT_TRUE(program.click(returns[i].first, returns[i].second));
      EXPECT_EQ(program.shownWindows(), Names{"menu"});
    }
    program.click("menu", "Command5");
    EXPECT_EQ(program.shownWindows(), Names{"menu"});
    program.unlock();
  }
}

}  // namespace
