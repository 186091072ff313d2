// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace runtime {

// How the user's locale writes a number, each mark as UTF-8. The default is the C locale's.
struct NumberNotation {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string minusSign = "-";
};

// Reads a decimal number in the notation: optional white space (any Unicode white space) around
// an optional sign (+, -, U+2212 or the notation's minus sign), ASCII digits with at most one
// decimal separator, and an optional exponent (e or E, optional sign, digits). The separator is
// the notation's own, or a point where the point does not group digits; a grouping separator is
// never read. Anything else, or a value too large for a double, raises RuntimeError. Independent
// of the process locale.
double textToNumber(std::string_view text, const NumberNotation& notation);

// Writes the number the way C's "%.15G" does, with the notation's decimal separator, no grouping
// and negative zero as "0". The text reads back as the same number in the same notation.
std::string numberToText(double value, const NumberNotation& notation);

// The floating-point check after a formula: an infinite or not-a-number result raises
// RuntimeError; underflow and inexact results pass.
double checkedResult(double value);

} // namespace runtime
