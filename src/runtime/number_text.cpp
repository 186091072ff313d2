// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/number_text.h"

#include "runtime/runtime_error.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <optional>

namespace runtime {
namespace {

// Unicode's White_Space characters in UTF-8: what a paste from a spreadsheet, a terminal or a
// web page may carry around a number (line breaks, tabs, no-break and thin spaces).
constexpr std::string_view whiteSpace[] = {
    "\t",     "\n",     "\v",     "\f",     "\r",     " ",      "\u0085", "\u00a0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200a", "\u2028", "\u2029", "\u202f", "\u205f", "\u3000",
};

std::string_view trimWhiteSpace(std::string_view text) {
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view space : whiteSpace) {
            if (text.starts_with(space)) {
                text.remove_prefix(space.size());
                trimmed = true;
            }
            if (text.ends_with(space)) {
                text.remove_suffix(space.size());
                trimmed = true;
            }
        }
    }
    return text;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Walks a text left to right, taking the marks it expects.
struct Cursor {
    std::string_view rest;

    bool take(std::string_view mark) {
        if (mark.empty() || !rest.starts_with(mark))
            return false;
        rest.remove_prefix(mark.size());
        return true;
    }
    template <typename... Marks> bool takeAny(const Marks&... marks) {
        return (take(marks) || ...);
    }
    // Copies the run of digits that starts here onto `out`; tells how many there were.
    std::size_t takeDigits(std::string& out) {
        std::size_t n = 0;
        while (n < rest.size() && isDigit(rest[n]))
            ++n;
        out.append(rest.substr(0, n));
        rest.remove_prefix(n);
        return n;
    }
};

// An optional sign, written onto `out` as the C locale's.
void takeSign(Cursor& cursor, const NumberNotation& notation, std::string& out) {
    if (cursor.takeAny(notation.minusSign, std::string_view{"-"}, std::string_view{"\u2212"}))
        out += '-';
    else
        cursor.take("+");
}

// The text in the C locale's form: [-] digits [. digits] [e [-] digits], or nothing when the text
// is not a number in the notation.
std::optional<std::string> plainDecimal(std::string_view text, const NumberNotation& notation) {
    Cursor cursor{trimWhiteSpace(text)};
    std::string plain;
    takeSign(cursor, notation, plain);
    std::size_t mantissaDigits = cursor.takeDigits(plain);
    // Where the point groups digits, as in 1.500 for fifteen hundred, it is never a decimal one.
    const std::string_view point = notation.groupSeparator == "." ? "" : ".";
    if (cursor.takeAny(notation.decimalSeparator, point)) {
        plain += '.';
        mantissaDigits += cursor.takeDigits(plain);
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (cursor.takeAny(std::string_view{"e"}, std::string_view{"E"})) {
        plain += 'e';
        takeSign(cursor, notation, plain);
        if (cursor.takeDigits(plain) == 0)
            return std::nullopt;
    }
    if (!cursor.rest.empty())
        return std::nullopt;
    return plain;
}

// The text of the largest double, read in the wider long double.
constexpr long double largestWrittenNumber = 1.79769313486232e308L;

// strtod in the "C" locale: the process locale may use a decimal comma.
locale_t cLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

} // namespace

double textToNumber(std::string_view text, const NumberNotation& notation) {
    const std::optional<std::string> number = plainDecimal(text, notation);
    if (!number)
        throw RuntimeError("not a number: \"" + std::string{text} + "\"");
    const double value = strtod_l(number->c_str(), nullptr, cLocale());
    // Overflow comes back as infinity; underflow as zero or a denormal, which is fine.
    if (!std::isfinite(value)) {
        // The largest double is written rounded up to 1.79769313486232E+308, just past the range;
        // what numberToText writes must read back.
        const long double wide = strtold_l(number->c_str(), nullptr, cLocale());
        if (std::fabs(wide) <= largestWrittenNumber)
            return std::copysign(std::numeric_limits<double>::max(), static_cast<double>(wide));
        throw RuntimeError("number out of range: \"" + std::string{text} + "\"");
    }
    return value;
}

std::string numberToText(double value, const NumberNotation& notation) {
    if (value == 0)
        return "0";
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text;
    for (const char* c = buffer; c != result.ptr; ++c) {
        if (*c == '.' && !notation.decimalSeparator.empty())
            text += notation.decimalSeparator;
        else
            text += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    }
    return text;
}

double checkedResult(double value) {
    if (!std::isfinite(value))
        throw RuntimeError("floating-point overflow or invalid operation");
    return value;
}

} // namespace runtime
