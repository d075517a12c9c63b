#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace numeric {

// Reads the decimal number at the start of a text: leading blanks and tabs are
// skipped, then an optional sign, digits with at most one decimal point and an
// optional exponent (e or E, optional sign, at least one digit). Reading stops
// at the first character that cannot continue the number. Text that does not
// begin with a number gives 0; a number beyond the double range gives an
// infinity of its sign. The result is correctly rounded and never depends on
// the locale.
double numberFromText(std::string_view text);

// A whole number as the windows write it: a blank holds the sign's place for
// a number that is not negative (" 6"), a minus sign stands there otherwise.
std::string numberToText(std::int64_t value);

}  // namespace numeric
