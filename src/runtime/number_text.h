// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace runtime {

// Reads a plain decimal number: optional blanks around an optional sign, digits with at most one
// point, and an optional exponent. Anything else, or a value too large for a double, raises
// RuntimeError. Independent of the process locale.
double textToNumber(std::string_view text);

// Writes the number the way C's "%.15G" does in the "C" locale, with negative zero as "0".
std::string numberToText(double value);

// The floating-point check after a formula: an infinite or not-a-number result raises
// RuntimeError; underflow and inexact results pass.
double checkedResult(double value);

} // namespace runtime
