// A megabyte pasted into any input box: the click does what that text asks
// for, quickly, and the box keeps every character of it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "test_program.h"

namespace {

using testing_support::TestProgram;
using testing_support::visibleControls;
using Names = std::vector<std::string>;

// Two to the twentieth, 1048576 characters; the exponent texts are longer by their short prefix.
constexpr std::size_t kMegabyte = std::size_t{1} << 20;

std::string digits() { return std::string(kMegabyte, '9'); }
std::string letters() { return std::string(kMegabyte, 'x'); }
// The exponent is far beyond the range of a double, so the text counts as a number too large to
// handle and the click must do nothing.
std::string hugeExponent() { return "1e" + std::string(kMegabyte, '7'); }
// The mirror case: the value is too small for a double and reads as zero, so the window runs and a
// check shows the picture for zero.
std::string tinyExponent() { return "28e-" + std::string(kMegabyte, '7'); }
std::string linesAfterNumber() {
  // The number ends before the first word, so the whole text reads as 28. The loop adds nine
  // characters at a time and may pass the megabyte by a few.
  std::string text = "28\n";
  while (text.size() < kMegabyte) text += "abc 123\r\n";
  return text;
}

enum class Outcome {
  Nothing,  // the click changes nothing that can be seen
  Runs,     // the window shows its results look
};

struct PasteCase {
  const char* name;
  const char* window;
  const char* box;
  // A function and not the text itself, so the megabyte is built when its test runs and not held
  // in the parameter table for all cases.
  std::function<std::string()> text;
  Outcome outcome;
  const char* picture;  // the checks: the picture that must be shown, or nullptr
  friend void PrintTo(const PasteCase& paste, std::ostream* out) { *out << paste.name; }
};

class PastedMegabyte : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PastedMegabyte, ClickDoesWhatTheTextAsksAndKeepsIt) {
  TestProgram program;
  ui::Window& window = program.open(GetParam().window);
  // An empty first box in Form3 makes the click do nothing, whatever the second holds. With 28 in
  // it the second box is really read, and 28 pasted there gives the tick.
  if (std::string_view(GetParam().window) == "Form3" && std::string_view(GetParam().box) == "Text2") {
    program.type(GetParam().window, "Text1", "28");
  }
  const std::string pasted = GetParam().text();
  program.type(GetParam().window, GetParam().box, pasted);
  // Taken after typing and before the click, so any difference comes from the click alone.
  const Names before = visibleControls(window);
  // Form2 starts its check with Commandp; its Command1 is the way back to the menu.
  program.click(GetParam().window, std::string_view(GetParam().window) == "Form2" ? "Commandp" : "Command1");

  EXPECT_EQ(window.control(GetParam().box).text(), pasted);
  if (GetParam().outcome == Outcome::Nothing) {
    EXPECT_EQ(visibleControls(window), before);
    EXPECT_TRUE(program.messages.shown.empty());
  } else {
    // This proves a change of look but not which one, so the checks also name the picture they
    // expect.
    EXPECT_NE(visibleControls(window), before);
  }
  if (GetParam().picture != nullptr) {
    EXPECT_TRUE(window.control(GetParam().picture).visible());
  }
}

// Digits and huge exponents are too large and change nothing, letters read as zero and run. The
// lines read as 28: perfect alone in Form2 and paired with 28 in Form3, but no match for the empty
// second box, which counts as zero, hence Image2.
INSTANTIATE_TEST_SUITE_P(
    Boxes, PastedMegabyte,
    ::testing::Values(
        PasteCase{"SearchDigits", "Form1", "Text1", digits, Outcome::Nothing, nullptr},
        PasteCase{"SearchLetters", "Form1", "Text1", letters, Outcome::Runs, nullptr},
        PasteCase{"SearchHugeExponent", "Form1", "Text1", hugeExponent, Outcome::Nothing, nullptr},
        PasteCase{"SearchTinyExponent", "Form1", "Text1", tinyExponent, Outcome::Runs, nullptr},
        PasteCase{"SearchLines", "Form1", "Text1", linesAfterNumber, Outcome::Runs, nullptr},
        PasteCase{"CheckDigits", "Form2", "Text1", digits, Outcome::Nothing, nullptr},
        PasteCase{"CheckLetters", "Form2", "Text1", letters, Outcome::Runs, "Image1"},
        PasteCase{"CheckHugeExponent", "Form2", "Text1", hugeExponent, Outcome::Nothing, nullptr},
        PasteCase{"CheckTinyExponent", "Form2", "Text1", tinyExponent, Outcome::Runs, "Image1"},
        PasteCase{"CheckLines", "Form2", "Text1", linesAfterNumber, Outcome::Runs, "Image1"},
        PasteCase{"PairFirstDigits", "Form3", "Text1", digits, Outcome::Nothing, nullptr},
        PasteCase{"PairFirstLetters", "Form3", "Text1", letters, Outcome::Runs, "Image1"},
        PasteCase{"PairFirstLines", "Form3", "Text1", linesAfterNumber, Outcome::Runs, "Image2"},
        PasteCase{"PairSecondDigits", "Form3", "Text2", digits, Outcome::Nothing, nullptr},
        PasteCase{"PairSecondHugeExponent", "Form3", "Text2", hugeExponent, Outcome::Nothing, nullptr},
        PasteCase{"PairSecondLines", "Form3", "Text2", linesAfterNumber, Outcome::Runs, "Image1"},
        PasteCase{"PairsDigits", "Form4", "Text1", digits, Outcome::Nothing, nullptr},
        PasteCase{"PairsLetters", "Form4", "Text1", letters, Outcome::Runs, nullptr},
        PasteCase{"PairsHugeExponent", "Form4", "Text1", hugeExponent, Outcome::Nothing, nullptr},
        PasteCase{"PairsTinyExponent", "Form4", "Text1", tinyExponent, Outcome::Runs, nullptr},
        PasteCase{"PairsLines", "Form4", "Text1", linesAfterNumber, Outcome::Runs, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// A megabyte the user typed into a results box stays in front of new results.
TEST(PastedIntoResults, KeepsItAheadOfNewResults) {
  // With the bound 30 both windows find 6 and 28. The expected text is just the start of what each
  // one appends, so it is compared by its own length and whatever follows is ignored.
  for (const auto& [window, expected] : {std::pair{"Form1", "  6  28"}, std::pair{"Form4", "  6  6       "}}) {
    TestProgram program;
    program.open(window);
    program.type(window, "Text1", "30");
    program.click(window, "Command1");
    const std::string typed = letters();
    // Typing replaces the results of the first run, so the second run has to append directly
    // behind the megabyte.
    program.type(window, "Text2", typed);
    program.click(window, "Command1");
    const std::string& results = program.control(window, "Text2").text();
    // ASSERT guards the next line: if the results were shorter than the typed text, substr would
    // start past the end and throw.
    ASSERT_EQ(results.substr(0, typed.size()), typed) << window;
    EXPECT_EQ(results.substr(typed.size(), std::string_view(expected).size()), expected) << window;
  }
}

}  // namespace
