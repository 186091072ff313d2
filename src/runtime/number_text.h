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
    std::string plusSign = "+";
    std::string exponential = "E";
    char32_t zeroDigit = U'0'; // the digits written are this one and the nine after it
};

// Reads a decimal number in the notation: optional white space (any Unicode white space) around
// an optional sign (+, -, U+2212 or the notation's signs), decimal digits with at most one
// decimal separator, and an optional exponent (e, E or the notation's exponential, optional sign,
// digits). The digits are those of any one script (Unicode's decimal digits: ASCII, Arabic-Indic,
// Devanagari, full-width...), the same throughout the number, exponent included. The separator is
// the notation's own, or a point where the point does not group digits; a grouping separator is
// never read. A full-width sign or mark (＋ － ． ， ｅ Ｅ) counts as its ASCII form. Anything
// else, or a value too large for a double, raises RuntimeError. Independent of the process
// locale.
double textToNumber(std::string_view text, const NumberNotation& notation);

// Writes the number the way C's "%.15G" does, in the notation's digits, decimal separator, signs
// and exponential, with no grouping and negative zero as zero. The text reads back as the same
// number in the same notation.
std::string numberToText(double value, const NumberNotation& notation);

// The floating-point check after a formula: an infinite or not-a-number result raises
// RuntimeError; underflow and inexact results pass.
double checkedResult(double value);

} // namespace runtime
