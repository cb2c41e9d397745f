#pragma once

#include "core/currency.h"

#include <string>
#include <string_view>

namespace ostrik::core {

// Text of a Double: at most 15 significant digits, no exponent, no grouping,
// "." as the point, trailing zeros and a trailing point removed. Independent of
// the process locale. NaN and infinities give "0".
std::string toText(double value);

// Exact decimal text of a Currency with trailing zeros removed ("55", "164.82", "-3.5").
std::string toText(Currency value);

// Reads a number from the start of a text: leading blanks are skipped, then the
// longest prefix of the form [sign] digits [. digits] [exponent] or [sign] . digits
// is read ("12a" reads 12). Text without such a prefix, "inf", "nan", hex forms and
// any non-finite result read 0: the result is always finite.
double val(std::string_view text);

// A label's text as a number to the nearest ten-thousandth: the text read with `val`.
// A text that is not a number reads 0.
Currency readCurrency(std::string_view text);

} // namespace ostrik::core
