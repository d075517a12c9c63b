/*
 * Sets up one Qt application for all view tests, then runs them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <cstdlib>

#include "ui/qt/toolkit.h"

int main(int argc, char** argv) {
  // Set before QApplication reads it; 0 keeps a platform already chosen.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("LC_ALL", "C.UTF-8", 1);
  QLocale::setDefault(QLocale::c());
  QApplication application(argc, argv);
  ui::qt::setUpToolkit();
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
