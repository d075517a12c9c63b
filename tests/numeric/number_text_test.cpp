/*
 * Checks both directions between numbers and text: reading a double from the start of a text, and
 * writing a 64-bit integer as text. A table of named cases feeds one parameterized body for
 * reading, while writing has a plain test. Both compare exactly, with no tolerance.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "numeric/number_text.h"

namespace {

// The name becomes part of the generated test's name, so it must be unique in the table and hold
// no blanks or punctuation.
struct ReadCase {
  const char* name;
  std::string text;
  double value;
  // GoogleTest finds this through the argument's type and prints the name in place of the object's
  // raw bytes.
  friend void PrintTo(const ReadCase& test, std::ostream* out) { *out << test.name; }
};

class NumberFromText : public ::testing::TestWithParam<ReadCase> {};

TEST_P(NumberFromText, ReadsTheNumberAtTheStart) {
  // Exactly the correctly rounded double: a reader one unit in the last place
  // off would turn 9007199254740993 into 9007199254740994.
  EXPECT_EQ(numeric::numberFromText(GetParam().text), GetParam().value);
}

const double kInfinity = std::numeric_limits<double>::infinity();

// An exponent of 100000 nines fits no built-in integer type, yet the result must still be infinity
// or 0. 0.001e400 is 1e397, beyond the largest double of about 1.8e308. 9007199254740995 lies
// midway between two doubles, and the tie goes to the one with the even significand,
// 9007199254740996.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberFromText,
    ::testing::Values(
        ReadCase{"Empty", "", 0}, ReadCase{"Blank", " ", 0}, ReadCase{"LineBreak", "\n", 0},
        ReadCase{"Letters", "abc", 0}, ReadCase{"Whole", "28", 28}, ReadCase{"LeadingBlanksAndTabs", " \t 28", 28},
        ReadCase{"Negative", "-6", -6}, ReadCase{"Plus", "+6", 6}, ReadCase{"Fraction", "6.5", 6.5},
        ReadCase{"PointFirst", ".5", 0.5}, ReadCase{"PointLast", "5.", 5}, ReadCase{"PointOnly", ".", 0},
        ReadCase{"SignOnly", "-", 0}, ReadCase{"SecondPointEnds", "1.2.3", 1.2}, ReadCase{"Exponent", "3e9", 3e9},
        ReadCase{"ExponentSign", "25E-1", 2.5}, ReadCase{"ExponentWithoutDigits", "7e", 7},
        ReadCase{"ExponentSignWithoutDigits", "7e+", 7}, ReadCase{"BlankEndsTheNumber", "1 2", 1},
        ReadCase{"LineBreakEnds", "12\n34", 12}, ReadCase{"LettersEnd", "12abc", 12},
        ReadCase{"NoHexadecimal", "0x1A", 0}, ReadCase{"NoInfinityWord", "inf", 0}, ReadCase{"NoNanWord", "nan", 0},
        ReadCase{"CommaIsNoPoint", "6,5", 6}, ReadCase{"Overflow", "1e400", kInfinity},
        ReadCase{"NegativeOverflow", "-1e400", -kInfinity}, ReadCase{"Underflow", "1e-400", 0},
        ReadCase{"FractionOverflow", "0.001e400", kInfinity}, ReadCase{"ManyDigitsOverflow", std::string(400, '9'), kInfinity},
        ReadCase{"HugeExponent", "1e" + std::string(100000, '9'), kInfinity},
        ReadCase{"HugeNegativeExponent", "1e-" + std::string(100000, '9'), 0},
        ReadCase{"MegabyteOfZeros", std::string(1 << 20, '0') + "7", 7},
        ReadCase{"Halfway", "9007199254740993", 9007199254740992.0},
        ReadCase{"HalfwayToTheEvenAbove", "9007199254740995", 9007199254740996.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumberToText, BlankHoldsTheSignsPlace) {
  EXPECT_EQ(numeric::numberToText(0), " 0");
  EXPECT_EQ(numeric::numberToText(8128), " 8128");
  EXPECT_EQ(numeric::numberToText(-15), "-15");
  // The smallest value has no positive counterpart in 64 bits: negating it before writing the
  // digits would overflow.
  EXPECT_EQ(numeric::numberToText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(numeric::numberToText(std::numeric_limits<std::int64_t>::max()), " 9223372036854775807");
}

}  // namespace
