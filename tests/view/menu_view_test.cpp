#include <gtest/gtest.h>

#include <QLineEdit>

#include "view_program.h"

namespace {

using testing_support::ViewProgram;

TEST(MenuView, StartsLockedWithFocusInPasswordBox) {
  ViewProgram program;
  EXPECT_TRUE(program.view("menu").isVisible());
  EXPECT_EQ(program.view("menu").windowTitle(), QString::fromUtf8("Главное меню"));
  EXPECT_EQ(program.focusedControl("menu"), "Text1");
  for (const char* name : {"Label1", "Text1", "Command4", "Label2"}) {
    EXPECT_TRUE(program.widget("menu", name)->isVisible()) << name;
  }
  for (const char* name : {"Image1", "Command1", "Command2", "Command3", "Command5", "Command6", "Command7"}) {
    EXPECT_FALSE(program.widget("menu", name)->isVisible()) << name;
  }
}

}  // namespace
