// Pasting what holds no text into a multi-line box: an empty clipboard, or
// clipboard data of another kind. The box inserts nothing and the program
// goes on.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <functional>
#include <string>

#include "view_program.h"

namespace {

using testing_support::ViewProgram;

struct BoxCase {
  const char* name;
  const char* window;
  const char* box;
  friend void PrintTo(const BoxCase& test, std::ostream* out) { *out << test.name; }
};

// The filling is a function, not stored data, so that the clipboard can be set afresh before each
// paste.
struct ClipboardCase {
  const char* name;
  std::function<void()> fill;
};

const ClipboardCase kClipboards[] = {
    {"Cleared", [] { QApplication::clipboard()->clear(); }},
    {"EmptyData", [] { QApplication::clipboard()->setMimeData(new QMimeData); }},
    {"NoText",
     [] {
       // The clipboard takes ownership of the data set on it, so each call needs a new object and
       // nothing here deletes it.
       auto* data = new QMimeData;
       data->setData(QStringLiteral("application/octet-stream"), QByteArray("\x01\x02", 2));
       QApplication::clipboard()->setMimeData(data);
     }},
};

class EmptyPaste : public ::testing::TestWithParam<BoxCase> {};

TEST_P(EmptyPaste, InsertsNothing) {
  ViewProgram program;
  program.open(GetParam().window);
  // Both searches show their results box once a search has run.
  QTest::keyClicks(program.widget(GetParam().window, "Text1"), QStringLiteral("6"));
  program.click(GetParam().window, "Command1");
  // The control is the model's side of the box and the widget is what the keys reach; the test
  // types into one and reads the other.
  ui::Control& control = program.model(GetParam().window).control(GetParam().box);
  QWidget* box = program.widget(GetParam().window, GetParam().box);
  // Stops the test if the box is not a multi-line one, since a single-line box would take another
  // paste path.
  ASSERT_NE(qobject_cast<QPlainTextEdit*>(box), nullptr);
  ASSERT_TRUE(box->isVisible());
  // Read after the search has run, so a results box is compared with its output and not with an
  // empty text.
  const std::string before = control.text();

  for (const ClipboardCase& clipboard : kClipboards) {
    // Both key combinations are tried with each clipboard content, which makes six pastes for a
    // box.
    for (const QKeySequence& keys : {QKeySequence(QKeySequence::Paste), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}) {
      clipboard.fill();
      box->setFocus();
      QTest::keySequence(box, keys);
      ViewProgram::settle();
      EXPECT_EQ(control.text(), before) << clipboard.name << " " << keys.toString().toStdString();
    }
  }

  // Text on the clipboard still pastes.
  QApplication::clipboard()->setText(QStringLiteral("12"));
  // Selecting everything first makes the paste replace the old contents; otherwise 12 would be
  // added to them and the exact comparison below would fail.
  QTest::keySequence(box, QKeySequence::SelectAll);
  QTest::keySequence(box, QKeySequence::Paste);
  ViewProgram::settle();
  EXPECT_EQ(control.text(), "12");
}

INSTANTIATE_TEST_SUITE_P(MultiLineBoxes, EmptyPaste,
                         ::testing::Values(BoxCase{"PerfectSearchBound", "Form1", "Text1"},
                                           BoxCase{"PerfectSearchResults", "Form1", "Text2"},
                                           BoxCase{"AmicableSearchResults", "Form4", "Text2"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
