// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/number_text.h"

#include "runtime/runtime_error.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace runtime {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Checks the whole text against: [sign] digits [. digits] [(e|E) [sign] digits], with at least
// one mantissa digit on either side of the point.
bool isPlainDecimal(std::string_view s) {
    std::size_t i = 0;
    auto digitsFrom = [&] {
        const std::size_t start = i;
        while (i < s.size() && isDigit(s[i]))
            ++i;
        return i - start;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t mantissaDigits = digitsFrom();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissaDigits += digitsFrom();
    }
    if (mantissaDigits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (digitsFrom() == 0)
            return false;
    }
    return i == s.size();
}

// The text of the largest double, read in the wider long double.
constexpr long double largestWrittenNumber = 1.79769313486232e308L;

// strtod in the "C" locale: the process locale may use a decimal comma.
locale_t cLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

} // namespace

double textToNumber(std::string_view text) {
    const std::string number{trimBlanks(text)};
    if (!isPlainDecimal(number))
        throw RuntimeError("not a number: \"" + std::string{text} + "\"");
    const double value = strtod_l(number.c_str(), nullptr, cLocale());
    // Overflow comes back as infinity; underflow as zero or a denormal, which is fine.
    if (!std::isfinite(value)) {
        // The largest double is written rounded up to 1.79769313486232E+308, just past the range;
        // what numberToText writes must read back.
        const long double wide = strtold_l(number.c_str(), nullptr, cLocale());
        if (std::fabs(wide) <= largestWrittenNumber)
            return std::copysign(std::numeric_limits<double>::max(), static_cast<double>(wide));
        throw RuntimeError("number out of range: \"" + std::string{text} + "\"");
    }
    return value;
}

std::string numberToText(double value) {
    if (value == 0)
        return "0";
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text{buffer, result.ptr};
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

double checkedResult(double value) {
    if (!std::isfinite(value))
        throw RuntimeError("floating-point overflow or invalid operation");
    return value;
}

} // namespace runtime
