// A megabyte pasted into a single-line and into a multi-line text box: the
// model gets the text the box shows, and the multi-line box still wraps
// ordinary text at blanks afterwards. How long a paste takes is measured
// apart from the tests, with the figures in the report of the change.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "view_program.h"

namespace {

using testing_support::ViewProgram;

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

std::string repeated(std::string_view piece, std::size_t count) {
  std::string text;
  text.reserve(piece.size() * count);
  for (std::size_t i = 0; i < count; ++i) text += piece;
  return text;
}

// A multi-line box the way the calculators have them.
constexpr ui::ControlLayout kControls[] = {
    {.name = "Text1",
     .kind = ui::Kind::TextBox,
     .place = {240, 240, 1695, 3855},
     .back = ui::colours::kLightYellow,
     .fore = ui::colours::kBlue,
     .font = ui::Font{.family = "MS Sans Serif", .points = 12, .bold = true},
     .tabIndex = 0,
     .multiLine = true,
     .verticalScrollBar = true},
};
constexpr ui::WindowLayout kWindow{.className = "Pasting", .caption = "Pasting", .controls = kControls};

// The program with a window of its own that holds one multi-line box.
class PastingProgram : public ViewProgram {
 public:
  PastingProgram() : window(kWindow, program.services()), windowView(window, {}) {
    window.show();
    settle();
  }
  ui::Control& multiLineControl() { return window.control("Text1"); }
  [[nodiscard]] QPlainTextEdit* multiLineBox() const { return qobject_cast<QPlainTextEdit*>(windowView.widget("Text1")); }

  ui::Window window;
  ui::qt::WindowView windowView;
};

// Selects all of the box's text and pastes the text over it with the keys.
void paste(QWidget* box, const std::string& text) {
  QApplication::clipboard()->setText(QString::fromStdString(text));
  box->setFocus();
  QTest::keySequence(box, QKeySequence::SelectAll);
  QTest::keySequence(box, QKeySequence::Paste);
  ViewProgram::settle();
}

// A multi-line box makes one line break of "\r\n", "\r" or "\n".
std::string withLineFeeds(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      result += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

struct PasteCase {
  const char* name;
  std::string (*make)();
  friend void PrintTo(const PasteCase& test, std::ostream* out) { *out << test.name; }
};

class PastedMegabyte : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PastedMegabyte, ReachesTheModelAsTheBoxShowsIt) {
  PastingProgram program;
  const std::string text = GetParam().make();

  paste(program.widget("menu", "Text1"), text);
  EXPECT_TRUE(program.model("menu").control("Text1").text() == text) << "single-line box";

  paste(program.multiLineBox(), text);
  EXPECT_TRUE(program.multiLineControl().text() == withLineFeeds(text)) << "multi-line box";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PastedMegabyte,
    ::testing::Values(
        PasteCase{"Digits", [] { return std::string(kMegabyte, '7'); }},
        PasteCase{"Letters", [] { return repeated("abcXYZ", kMegabyte / 6); }},
        // Windows, Unix and old Mac line breaks, a no-break space that must stay
        // one, Cyrillic and a tab.
        PasteCase{"MixWithLineBreaks", [] { return repeated("12 abc\r\n4.5e6\n\r-7\xC2\xA0x\tПуск ", kMegabyte / 32); }},
        PasteCase{"DigitsWithHugeExponent", [] { return "123e" + std::string(kMegabyte, '9'); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the box breaks the lines of its first paragraph: the text of each of
// its first lines.
std::vector<QString> wrappedLines(QPlainTextEdit* box) {
  const QTextBlock block = box->document()->firstBlock();
  const QString text = block.text();
  const QTextLayout* layout = block.layout();
  std::vector<QString> lines;
  for (int i = 0; i < std::min(layout->lineCount(), 20); ++i) {
    lines.push_back(text.mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength()));
  }
  return lines;
}

// Results as the searches write them: two blanks before each number.
bool everyLineEndsAtABlank(const std::vector<QString>& lines) {
  if (lines.size() < 2) return false;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (!lines[i].endsWith(u' ')) return false;
  }
  return true;
}

TEST(PastedMegabyteView, MultiLineBoxWrapsResultsAtBlanksBeforeAndAfter) {
  PastingProgram program;
  const std::string results = repeated("  6  28  496  8128  33550336", 8);
  program.multiLineControl().setText(results);
  ViewProgram::settle();
  EXPECT_TRUE(everyLineEndsAtABlank(wrappedLines(program.multiLineBox())));

  // A megabyte of digits breaks anywhere, the lines stay full.
  paste(program.multiLineBox(), std::string(kMegabyte, '7'));
  const std::vector<QString> digits = wrappedLines(program.multiLineBox());
  ASSERT_GT(digits.size(), 2U);
  EXPECT_EQ(digits[0].size(), digits[1].size());

  // Once it is gone, by the user's keys or the program's text, results wrap
  // at blanks again.
  QTest::keySequence(program.multiLineBox(), QKeySequence::SelectAll);
  QTest::keyClick(program.multiLineBox(), Qt::Key_Delete);
  QTest::keyClicks(program.multiLineBox(), QString::fromStdString(repeated("  6  28  496", 8)));
  ViewProgram::settle();
  EXPECT_TRUE(everyLineEndsAtABlank(wrappedLines(program.multiLineBox())));

  paste(program.multiLineBox(), std::string(kMegabyte, '7'));
  program.multiLineControl().setText(results);
  ViewProgram::settle();
  EXPECT_TRUE(everyLineEndsAtABlank(wrappedLines(program.multiLineBox())));
}

}  // namespace
