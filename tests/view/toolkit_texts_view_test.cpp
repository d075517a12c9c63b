// What the toolkit itself shows in the program's windows is in Russian too.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringList>
#include <memory>

#include "view_program.h"

namespace {

using testing_support::ViewProgram;

// Reduces each entry to its bare label, so that whole strings can be compared: "&Paste\tCtrl+V"
// becomes "Paste". Separators are left out.
QStringList actionTexts(QMenu* menu) {
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) texts << action->text().remove(u'&').section(u'\t', 0, 0);
  }
  return texts;
}

TEST(ToolkitTexts, TextBoxMenusAreInRussian) {
  ViewProgram program;
  program.open("Form1");
  // A cast gives null if the widget is of another class; the assertions below then end the test
  // before either pointer is used.
  auto* singleLine = qobject_cast<QLineEdit*>(program.widget("menu", "Text1"));
  auto* multiLine = qobject_cast<QPlainTextEdit*>(program.widget("Form1", "Text1"));
  ASSERT_NE(singleLine, nullptr);
  ASSERT_NE(multiLine, nullptr);
  // The caller owns the menus these calls return. Declared after the program, they are deleted
  // before the text boxes they were made for.
  const std::unique_ptr<QMenu> singleLineMenu(singleLine->createStandardContextMenu());
  const std::unique_ptr<QMenu> multiLineMenu(multiLine->createStandardContextMenu());
  for (QMenu* menu : {singleLineMenu.get(), multiLineMenu.get()}) {
    const QStringList texts = actionTexts(menu);
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Вставить"))) << texts.join(u',').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("Paste"))) << texts.join(u',').toStdString();
  }
}

}  // namespace
