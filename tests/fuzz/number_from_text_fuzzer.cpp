// libFuzzer target: reading a number from any text, checked against a
// reference built separately from the C library. Any disagreement aborts,
// which libFuzzer reports as a crash and saves the input.
//
// The reference: the longest prefix of the text that the number grammar
// matches (blanks and tabs skipped; optional sign; digits with at most one
// point and at least one digit; an exponent e or E with an optional sign,
// taken only when a digit follows), converted by strtod in the C locale.
// strtod accepts more than the grammar (hexadecimal, inf, nan), so it only
// ever sees the matched prefix. For numbers beyond the double range it gives
// an infinity of the number's sign; for numbers too small it gives the
// correctly rounded subnormal, or a zero of the number's sign when even the
// smallest subnormal is too large. The program must give the same bits.

#include <bit>
#include <cinttypes>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "numeric/number_text.h"
#include "numeric/whole.h"

namespace {

[[noreturn]] void disagree(const char* what, std::string_view text) {
  std::fprintf(stderr, "disagreement: %s (text of %zu bytes)\n", what, text.size());
  std::abort();
}

void check(bool holds, const char* what, std::string_view text) {
  if (!holds) disagree(what, text);
}

// The matched prefix: where the sign or the first digit stands, and one past
// the last character of the number. No value when no number starts the text.
struct Prefix {
  std::size_t begin;
  std::size_t end;
};

std::size_t digitRun(std::string_view text, std::size_t from) {
  std::size_t to = from;
  while (to < text.size() && text[to] >= '0' && text[to] <= '9') ++to;
  return to - from;
}

std::optional<Prefix> referencePrefix(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return std::nullopt;
  std::size_t at = begin;
  if (text[at] == '+' || text[at] == '-') ++at;
  const std::size_t whole = digitRun(text, at);
  at += whole;
  std::size_t fraction = 0;
  if (at < text.size() && text[at] == '.') {
    fraction = digitRun(text, at + 1);
    if (whole + fraction > 0) at += 1 + fraction;
  }
  if (whole + fraction == 0) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t digits = digitRun(text, exponent);
    if (digits > 0) at = exponent + digits;
  }
  return Prefix{begin, at};
}

double referenceValue(std::string_view text, const std::optional<Prefix>& prefix) {
  if (!prefix) return 0.0;
  const std::string number(text.substr(prefix->begin, prefix->end - prefix->begin));
  char* stop = nullptr;
  const double value = std::strtod(number.c_str(), &stop);
  check(stop == number.c_str() + number.size(), "strtod reads the whole matched prefix", text);
  return value;
}

bool sameBits(double left, double right) {
  return std::bit_cast<std::uint64_t>(left) == std::bit_cast<std::uint64_t>(right);
}

// Rounding to whole numbers: std::nearbyint in the default rounding mode
// rounds halves to even, the rule the program implements by hand.
void checkWhole(double value, std::string_view text) {
  const std::optional<double> nearest = numeric::nearestWholeHalfEven(value);
  check(nearest.has_value() == std::isfinite(value), "nearest whole exists exactly for finite values", text);
  if (!nearest) {
    check(!numeric::toInt32HalfEven(value), "no whole for infinity", text);
    return;
  }
  const double expected = std::nearbyint(value);
  check(*nearest == expected, "nearest whole, halves to even", text);

  const std::optional<std::int32_t> int32 = numeric::toInt32HalfEven(value);
  const bool fitsInt32 = expected >= -2147483648.0 && expected <= 2147483647.0;
  check(int32.has_value() == fitsInt32, "32-bit whole exists exactly within range", text);
  if (int32) {
    check(static_cast<double>(*int32) == expected, "32-bit whole value", text);
    const std::string written = numeric::numberToText(*int32);
    check(numeric::numberFromText(written) == expected, "written whole reads back its value", text);
  }
}

// numberToText over the whole 64-bit range, from the first eight bytes.
void checkWritten(const std::uint8_t* data, std::size_t size, std::string_view text) {
  if (size < sizeof(std::int64_t)) return;
  std::int64_t value = 0;
  std::memcpy(&value, data, sizeof value);
  char expected[32];
  std::snprintf(expected, sizeof expected, value < 0 ? "%" PRId64 : " %" PRId64, value);
  check(numeric::numberToText(value) == expected, "number to text", text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  std::setlocale(LC_ALL, "C");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<Prefix> prefix = referencePrefix(text);

  const double value = numeric::numberFromText(text);
  check(!std::isnan(value), "never NaN", text);
  check(sameBits(value, referenceValue(text, prefix)), "value of the number", text);

  checkWhole(value, text);
  checkWritten(data, size, text);
  return 0;
}
