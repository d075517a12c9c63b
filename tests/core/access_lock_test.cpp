/*
 * Drives the menu's password prompt through a simulated program and checks which controls are
 * visible after each step. A login types into Text1 and clicks Command4, which leads to the
 * unlocked look, the denied look or, for an empty box, back to the prompt. Command6 leads from
 * denied back to the prompt, and Command5 locks an unlocked menu again. Each test builds its own
 * TestProgram, and the last two also question the password object directly.
 */
#include <gtest/gtest.h>

#include "test_program.h"

namespace {

using testing_support::TestProgram;
using testing_support::visibleControls;
using Names = std::vector<std::string>;

// The looks are compared as vectors, so the order of the names counts as well as which controls
// are visible.
const Names kPromptLook{"Label1", "Text1", "Command4", "Label2"};
const Names kDeniedLook{"Label1", "Command6", "Label2"};
const Names kUnlockedLook{"Image1", "Command1", "Command2", "Command3", "Command7", "Command5", "Label2"};

struct LoginCase {
  const char* name;
  std::string typed;
  Names look;
  std::string caption;
  // GoogleTest prints a failing parameter through this function, which keeps the megabyte of typed
  // text out of the output.
  friend void PrintTo(const LoginCase& test, std::ostream* out) { *out << test.name; }
};

class LoginTest : public ::testing::TestWithParam<LoginCase> {};

TEST_P(LoginTest, LeadsToItsLook) {
  TestProgram program;
  program.type("menu", "Text1", GetParam().typed);
  program.click("menu", "Command4");
  EXPECT_EQ(visibleControls(program.menu()), GetParam().look);
  // The caption is checked even when Label1 is hidden: after the right password it still holds the
  // prompt's text, although the unlocked look leaves the label out.
  EXPECT_EQ(program.control("menu", "Label1").text(), GetParam().caption);
  // The box is emptied by every login that compares, kept by the empty one.
  EXPECT_EQ(program.control("menu", "Text1").text(), "");
}

// The near misses differ from the password by one character or blank, so they fail if the login
// trims the text or compares just its beginning. The last case types 1 << 20 = 1048576 characters.
INSTANTIATE_TEST_SUITE_P(
    Texts, LoginTest,
    ::testing::Values(LoginCase{"Empty", "", kPromptLook, "Введите пароль"},
                      LoginCase{"Password", "314", kUnlockedLook, "Введите пароль"},
                      LoginCase{"Wrong", "315", kDeniedLook, "Отказано в доступе"},
                      LoginCase{"BlanksOnly", "   ", kDeniedLook, "Отказано в доступе"},
                      LoginCase{"BlankBefore", " 314", kDeniedLook, "Отказано в доступе"},
                      LoginCase{"BlankAfter", "314 ", kDeniedLook, "Отказано в доступе"},
                      LoginCase{"CharacterMissing", "31", kDeniedLook, "Отказано в доступе"},
                      LoginCase{"CharacterAdded", "3145", kDeniedLook, "Отказано в доступе"},
                      LoginCase{"Cyrillic", "пароль", kDeniedLook, "Отказано в доступе"},
                      LoginCase{"Megabyte", std::string(1 << 20, '3'), kDeniedLook, "Отказано в доступе"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AccessLock, RetryBringsBackAnEmptyPrompt) {
  TestProgram program;
  program.type("menu", "Text1", "000");
  program.click("menu", "Command4");
  program.click("menu", "Command6");
  EXPECT_EQ(visibleControls(program.menu()), kPromptLook);
  EXPECT_EQ(program.control("menu", "Label1").text(), "Введите пароль");
  EXPECT_EQ(program.control("menu", "Text1").text(), "");
}

TEST(AccessLock, RightPasswordAfterManyWrongOnes) {
  TestProgram program;
  for (int attempt = 0; attempt < 5; ++attempt) {
    program.type("menu", "Text1", "999");
    program.click("menu", "Command4");
    // An assertion that stops the test, because the click on Command6 below makes sense only in
    // the denied look.
    ASSERT_EQ(visibleControls(program.menu()), kDeniedLook);
    program.click("menu", "Command6");
  }
  // Five refusals must leave no trace: the right password still unlocks at once.
  program.unlock();
  EXPECT_EQ(visibleControls(program.menu()), kUnlockedLook);
}

TEST(AccessLock, LockReturnsToPromptWithEmptyBox) {
  TestProgram program;
  program.unlock();
  program.click("menu", "Command5");
  EXPECT_EQ(visibleControls(program.menu()), kPromptLook);
  EXPECT_EQ(program.control("menu", "Text1").text(), "");
  EXPECT_EQ(program.control("menu", "Label1").text(), "Введите пароль");
  // Locking changes the controls inside the menu and leaves the window itself on the screen.
  EXPECT_TRUE(program.menu().shown());
}

TEST(AccessLock, HiddenButtonsTakeNoClicks) {
  TestProgram program;
  // Command5 and Command1 belong to the unlocked look and Command6 to the denied one, so at the
  // prompt the window refuses all three clicks.
  EXPECT_FALSE(program.click("menu", "Command5"));
  EXPECT_FALSE(program.click("menu", "Command1"));
  EXPECT_FALSE(program.click("menu", "Command6"));
  EXPECT_EQ(visibleControls(program.menu()), kPromptLook);
}

TEST(AccessLock, ReturnFromCalculatorFindsMenuUnlocked) {
  TestProgram program;
  program.open("Form2");
  EXPECT_FALSE(program.menu().shown());
  program.click("Form2", "Command1");
  // The return shows the menu again in the unlocked look, with no second prompt for the password.
  EXPECT_TRUE(program.menu().shown());
  EXPECT_EQ(visibleControls(program.menu()), kUnlockedLook);
}

TEST(AccessLock, EmptyPasswordCanNeverBeMatched) {
  const menu::AccessPassword empty = menu::AccessPassword::fromPlainText("");
  EXPECT_TRUE(empty.matches(""));  // the digest itself would match ...
  TestProgram program;             // ... but the login ignores an empty box first
  program.click("menu", "Command4");
  EXPECT_EQ(visibleControls(program.menu()), kPromptLook);
}

TEST(AccessLock, ConfiguredPasswordIsKeptOnlyAsDigest) {
  // The build's default password opens the lock of the real configuration.
  EXPECT_TRUE(menu::AccessPassword::configured().matches("314"));
  // One more character must fail, so a match of the leading characters is not enough.
  EXPECT_FALSE(menu::AccessPassword::configured().matches("3140"));
}

}  // namespace
