// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/number_text.h"

#include "runtime/runtime_error.h"

#include <QChar>
#include <QString>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <optional>

namespace runtime {
namespace {

// Text as Unicode characters: UTF-8 is read and written by Qt, a byte that starts no well-formed
// character standing alone as U+FFFD, which no rule takes.
std::u32string characters(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toStdU32String();
}

std::string utf8(std::u32string_view text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

// Unicode's White_Space characters: what a paste from a spreadsheet, a terminal or a web page may
// carry around a number (line breaks, tabs, no-break and thin spaces).
std::u32string_view trimWhiteSpace(std::u32string_view text) {
    while (!text.empty() && QChar::isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && QChar::isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The zero of the script a decimal digit is of, or 0 when the character is no decimal digit:
// Unicode's decimal digits come in runs of ten, 0 to 9, one run to a script.
char32_t zeroOf(char32_t c) {
    if (QChar::category(c) != QChar::Number_DecimalDigit)
        return 0;
    return c - static_cast<char32_t>(QChar::digitValue(c));
}

// The text with its full-width signs and marks (＋ － ． ， ｅ...) in the ASCII forms they are
// drawn wide from, as an East Asian input method types them; full-width digits stay, being a
// script of their own.
std::u32string withAsciiMarks(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (const char32_t c : text) {
        const QString narrow = QChar::decompositionTag(c) == QChar::Wide && zeroOf(c) == 0
                                   ? QChar::decomposition(c)
                                   : QString();
        if (narrow.size() == 1 && narrow[0].unicode() < 0x80)
            out += narrow[0].unicode();
        else
            out += c;
    }
    return out;
}

// Walks a text left to right, taking the marks it expects.
struct Cursor {
    std::u32string_view rest;
    char32_t zero = 0;  // the digits' script, from the first digit on
    bool mixed = false; // a digit of another script came after it

    bool take(std::u32string_view mark) {
        if (mark.empty() || !rest.starts_with(mark))
            return false;
        rest.remove_prefix(mark.size());
        return true;
    }
    template <typename... Marks> bool takeAny(const Marks&... marks) {
        return (take(marks) || ...);
    }
    // Copies the run of digits that starts here onto `out` as ASCII; tells how many there were.
    std::size_t takeDigits(std::string& out) {
        std::size_t n = 0;
        for (; !rest.empty(); rest.remove_prefix(1), ++n) {
            const char32_t z = zeroOf(rest.front());
            if (z == 0)
                break;
            if (zero != 0 && z != zero) {
                mixed = true;
                break;
            }
            zero = z;
            out += static_cast<char>('0' + (rest.front() - z));
        }
        return n;
    }
};

// The notation's marks as characters.
struct Marks {
    explicit Marks(const NumberNotation& notation)
        : decimalSeparator(characters(notation.decimalSeparator)),
          minusSign(characters(notation.minusSign)), plusSign(characters(notation.plusSign)),
          exponential(characters(notation.exponential)),
          // Where the point groups digits, as in 1.500 for fifteen hundred, it is never a
          // decimal one. A Japanese or Chinese input method in its own punctuation types the
          // ideographic full stop for it.
          point(notation.groupSeparator == "." ? U"" : U"."),
          ideographicPoint(notation.groupSeparator == "." ? U"" : U"\u3002") {}
    std::u32string decimalSeparator, minusSign, plusSign, exponential;
    std::u32string_view point, ideographicPoint;
};

// An optional sign, written onto `out` as the C locale's. Besides the hyphen-minus and the minus
// sign, the long-vowel mark ー that a Japanese input method in kana mode types for the minus key.
void takeSign(Cursor& cursor, const Marks& marks, std::string& out) {
    if (cursor.takeAny(marks.minusSign, std::u32string_view{U"-"}, std::u32string_view{U"\u2212"},
                       std::u32string_view{U"\u30fc"}))
        out += '-';
    else
        cursor.takeAny(marks.plusSign, std::u32string_view{U"+"});
}

// The text in the C locale's form: [-] digits [. digits] [e [-] digits], or nothing when the text
// is not a number in the notation.
std::optional<std::string> plainDecimal(std::string_view text, const NumberNotation& notation) {
    const Marks marks(notation);
    const std::u32string folded = withAsciiMarks(characters(text));
    Cursor cursor{trimWhiteSpace(folded)};
    std::string plain;
    takeSign(cursor, marks, plain);
    std::size_t mantissaDigits = cursor.takeDigits(plain);
    if (cursor.takeAny(marks.decimalSeparator, marks.point, marks.ideographicPoint)) {
        plain += '.';
        mantissaDigits += cursor.takeDigits(plain);
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (cursor.takeAny(marks.exponential, std::u32string_view{U"e"}, std::u32string_view{U"E"})) {
        plain += 'e';
        takeSign(cursor, marks, plain);
        if (cursor.takeDigits(plain) == 0)
            return std::nullopt;
    }
    if (!cursor.rest.empty() || cursor.mixed)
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
    char buffer[64];
    // A whole number under 10^15 is written as "%.15G" writes it, its digits alone, and the
    // integer writer gives them. The floating-point writer's code and tables are some 190 KiB of
    // libstdc++ that the window's first numbers (its year, a zero) would otherwise bring into
    // memory. Negative zero is written as zero.
    const bool whole = std::fabs(value) < 1e15 && value == std::trunc(value);
    const auto result =
        whole
            ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value))
            : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::u32string text;
    for (const char* c = buffer; c != result.ptr; ++c) {
        if (*c >= '0' && *c <= '9')
            text += notation.zeroDigit + static_cast<char32_t>(*c - '0');
        else if (*c == '.')
            text += characters(notation.decimalSeparator);
        else if (*c == 'e')
            text += characters(notation.exponential);
        else if (*c == '-')
            text += characters(notation.minusSign);
        else if (*c == '+')
            text += characters(notation.plusSign);
    }
    return utf8(text);
}

double checkedResult(double value) {
    if (!std::isfinite(value))
        throw RuntimeError("floating-point overflow or invalid operation");
    return value;
}

} // namespace runtime
