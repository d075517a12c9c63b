#include "numeric/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace numeric {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

struct NumberSpan {
  std::size_t start = 0;  // first character of the sign or the digits
  std::size_t end = 0;    // one past the last character of the number
  bool found = false;
};

NumberSpan findNumber(std::string_view text) {
  NumberSpan span;
  std::size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  span.start = pos;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  std::size_t digits = 0;
  while (pos < text.size() && isDigit(text[pos])) { ++pos; ++digits; }
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    while (pos < text.size() && isDigit(text[pos])) { ++pos; ++digits; }
  }
  if (digits == 0) return span;
  span.found = true;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    std::size_t exponent = pos + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    if (exponent < text.size() && isDigit(text[exponent])) {
      pos = exponent;
      while (pos < text.size() && isDigit(text[pos])) ++pos;
    }
  }
  span.end = pos;
  return span;
}

// For unsigned number text (digits, optional point, optional exponent) that
// holds a non-zero digit: the m with 10^(m-1) <= value < 10^m, saturated far
// beyond the double range so that no count can overflow.
std::int64_t decimalMagnitude(std::string_view digits) {
  constexpr std::int64_t kSaturation = 1'000'000'000;
  std::size_t pos = 0;
  std::int64_t magnitude = 0;
  while (pos < digits.size() && digits[pos] == '0') ++pos;
  std::int64_t integerDigits = 0;
  while (pos < digits.size() && isDigit(digits[pos])) { ++pos; ++integerDigits; }
  if (integerDigits > 0) {
    magnitude = integerDigits;
  } else if (pos < digits.size() && digits[pos] == '.') {
    ++pos;
    std::int64_t zeros = 0;
    while (pos < digits.size() && digits[pos] == '0') { ++pos; ++zeros; }
    magnitude = -zeros;
  }
  while (pos < digits.size() && digits[pos] != 'e' && digits[pos] != 'E') ++pos;
  if (pos < digits.size()) {
    ++pos;
    bool negative = false;
    if (pos < digits.size() && (digits[pos] == '+' || digits[pos] == '-')) negative = digits[pos++] == '-';
    std::int64_t exponent = 0;
    while (pos < digits.size() && isDigit(digits[pos])) {
      if (exponent < kSaturation) exponent = exponent * 10 + (digits[pos] - '0');
      ++pos;
    }
    magnitude += negative ? -exponent : exponent;
  }
  return magnitude;
}

}  // namespace

double numberFromText(std::string_view text) {
  const NumberSpan span = findNumber(text);
  if (!span.found) return 0.0;
  const char* first = text.data() + span.start;
  const char* last = text.data() + span.end;
  const bool negative = *first == '-';
  if (*first == '+' || *first == '-') ++first;  // from_chars takes no '+'
  double value = 0.0;
  const std::from_chars_result parsed = std::from_chars(first, last, value, std::chars_format::general);
  if (parsed.ec == std::errc::result_out_of_range) {
    // from_chars leaves the value alone on both overflow and underflow; the
    // decimal magnitude of the text tells which one it was.
    value = decimalMagnitude(std::string_view(first, static_cast<std::size_t>(last - first))) > 0
                ? std::numeric_limits<double>::infinity()
                : 0.0;
  }
  return negative ? -value : value;
}

std::string numberToText(std::int64_t value) {
  char buffer[24];
  buffer[0] = ' ';
  char* begin = value < 0 ? buffer : buffer + 1;
  const auto result = std::to_chars(begin, std::end(buffer), value);
  return std::string(buffer, result.ptr);
}

}  // namespace numeric
