// The nastiest texts found for reading a number: megabytes of digits,
// letters, blanks, line breaks and exponents. Each must give exactly the
// value here, and quickly (the whole table runs in well under a second even
// with the sanitizers).

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "numeric/number_text.h"

namespace {

constexpr std::size_t kMegabyte = std::size_t{1} << 20;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

std::string repeated(std::string_view piece, std::size_t count) {
  std::string text;
  text.reserve(piece.size() * count);
  for (std::size_t i = 0; i < count; ++i) text += piece;
  return text;
}

// A whole number in decimal digits times a small factor.
std::string times(const std::string& digits, std::uint64_t factor) {
  std::string product(digits.size(), '0');
  std::uint64_t carry = 0;
  for (std::size_t i = digits.size(); i-- > 0;) {
    carry += static_cast<std::uint64_t>(digits[i] - '0') * factor;
    product[i] = static_cast<char>('0' + carry % 10);
    carry /= 10;
  }
  return carry == 0 ? product : times(std::to_string(carry), 1) + product;
}

std::string power(std::uint64_t base, int exponent) {
  std::string digits = "1";
  for (int i = 0; i < exponent; ++i) digits = times(digits, base);
  return digits;
}

// Exactly halfway between the largest double and 2^1024: (2^54 - 1) * 2^970.
std::string largestTie() { return times(times(power(2, 970), (1U << 27) - 1), (1U << 27) + 1); }
// Exactly half the smallest subnormal, 2^-1075, as 5^1075 * 10^-1075.
std::string halfSmallestDigits() { return power(5, 1075); }

struct HostileCase {
  const char* name;
  std::string (*make)();  // the text, made when the case runs
  double value;
  friend void PrintTo(const HostileCase& test, std::ostream* out) { *out << test.name; }
};

class HostileText : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileText, GivesExactlyItsValue) {
  const std::string text = GetParam().make();
  const double value = numeric::numberFromText(text);
  // Bit for bit, so that the sign of a zero counts.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(GetParam().value))
      << value << " for a text of " << text.size() << " bytes";
}

INSTANTIATE_TEST_SUITE_P(
    Megabytes, HostileText,
    ::testing::Values(
        HostileCase{"Digits", [] { return std::string(kMegabyte, '9'); }, kInfinity},
        HostileCase{"NegativeDigits", [] { return "-" + std::string(kMegabyte, '1'); }, -kInfinity},
        HostileCase{"Letters", [] { return std::string(kMegabyte, 'a'); }, 0.0},
        HostileCase{"Blanks", [] { return repeated(" \t", kMegabyte / 2); }, 0.0},
        HostileCase{"BlanksThenNumber", [] { return repeated("\t ", kMegabyte / 2) + "-2.5"; }, -2.5},
        HostileCase{"LineBreakBeforeNumber", [] { return "\n" + std::string(kMegabyte, '7'); }, 0.0},
        HostileCase{"MixWithLineBreaks", [] { return repeated("123\r\nabc 4.5e6\n", kMegabyte / 16); }, 123.0},
        HostileCase{"Points", [] { return std::string(kMegabyte, '.'); }, 0.0},
        HostileCase{"Signs", [] { return repeated("+-", kMegabyte / 2) + "1"; }, 0.0},
        HostileCase{"DigitsThenSecondPoint", [] { return "0." + std::string(kMegabyte, '5') + ".5"; }, 5.0 / 9.0},
        HostileCase{"HugeExponent", [] { return "12e" + std::string(kMegabyte, '9'); }, kInfinity},
        HostileCase{"HugeNegativeExponent", [] { return "-12e-" + std::string(kMegabyte, '9'); }, -0.0},
        HostileCase{"ZeroWithHugeExponent", [] { return "0e" + std::string(kMegabyte, '9'); }, 0.0},
        HostileCase{"ExponentOfZeros", [] { return "2.5e+" + std::string(kMegabyte, '0') + "1"; }, 25.0},
        HostileCase{"ExponentCutByLetter", [] { return "3e" + std::string(kMegabyte, '0') + "x1"; }, 3.0},
        HostileCase{"ZerosAfterPointThenDigit", [] { return "0." + std::string(kMegabyte, '0') + "1"; }, 0.0},
        HostileCase{"ZerosAfterPointLiftedByExponent",
                    [] { return "-." + std::string(kMegabyte, '0') + "15e" + std::to_string(kMegabyte + 2); }, -15.0},
        HostileCase{"DigitsLoweredByExponent",
                    [] { return "7" + std::string(kMegabyte, '0') + "e-" + std::to_string(kMegabyte); }, 7.0},
        HostileCase{"LeadingZerosThenDigits",
                    [] { return std::string(kMegabyte, '0') + "9007199254740993"; }, 9007199254740992.0},
        // Ties at both ends of the double range, tipped or not by a digit a
        // megabyte further on.
        HostileCase{"LargestTieGoesToInfinity", [] { return largestTie() + "." + std::string(kMegabyte, '0'); },
                    kInfinity},
        HostileCase{"BelowLargestTieStaysFinite",
                    [] {
                      std::string text = largestTie();
                      --text.back();  // it ends in 2, 4, 6 or 8
                      return text + "." + std::string(kMegabyte, '9');
                    },
                    std::numeric_limits<double>::max()},
        HostileCase{"HalfSmallestGoesToZero",
                    [] { return "-" + halfSmallestDigits() + std::string(kMegabyte, '0') + "e-" +
                                std::to_string(1075 + kMegabyte); },
                    -0.0},
        HostileCase{"AboveHalfSmallestRoundsUp",
                    [] { return halfSmallestDigits() + std::string(kMegabyte, '0') + "1e-" +
                                std::to_string(1075 + kMegabyte + 1); },
                    std::numeric_limits<double>::denorm_min()},
        HostileCase{"TrailingZerosDecideTheTie",
                    // Halfway between two doubles, then a megabyte of zeros and a 1 that
                    // tips it upwards.
                    [] { return "9007199254740993." + std::string(kMegabyte, '0') + "1"; }, 9007199254740994.0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
