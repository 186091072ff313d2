// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/number_text.h"

#include "runtime/runtime_error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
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

// The zero of every run of ten decimal digits (Unicode's Nd in version 14, Qt 6.4's), in order:
// each run is one script's digits 0 to 9.
constexpr char32_t digitZeros[] = {
    0x30,    0x660,   0x6f0,   0x7c0,   0x966,   0x9e6,   0xa66,   0xae6,   0xb66,   0xbe6,
    0xc66,   0xce6,   0xd66,   0xde6,   0xe50,   0xed0,   0xf20,   0x1040,  0x1090,  0x17e0,
    0x1810,  0x1946,  0x19d0,  0x1a80,  0x1a90,  0x1b50,  0x1bb0,  0x1c40,  0x1c50,  0xa620,
    0xa8d0,  0xa900,  0xa9d0,  0xa9f0,  0xaa50,  0xabf0,  0xff10,  0x104a0, 0x10d30, 0x11066,
    0x110f0, 0x11136, 0x111d0, 0x112f0, 0x11450, 0x114d0, 0x11650, 0x116c0, 0x11730, 0x118e0,
    0x11950, 0x11c50, 0x11d50, 0x11da0, 0x16a60, 0x16ac0, 0x16b50, 0x1d7ce, 0x1d7d8, 0x1d7e2,
    0x1d7ec, 0x1d7f6, 0x1e140, 0x1e2f0, 0x1e950, 0x1fbf0,
};

// The zero of the digit's run, or 0 when the character is no decimal digit.
char32_t zeroOf(char32_t c) {
    if (c < 0x80)
        return c >= '0' && c <= '9' ? U'0' : 0;
    const char32_t* after = std::upper_bound(std::begin(digitZeros), std::end(digitZeros), c);
    return c - after[-1] < 10 ? after[-1] : 0;
}

struct Character {
    char32_t code;
    std::size_t length; // in bytes
};

// The UTF-8 character the text starts with; a byte that starts no well-formed one stands alone
// as U+FFFD, which no rule takes.
Character firstCharacter(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
    if (lead < 0xc2 || lead > 0xf4 || text.size() < length)
        return {0xfffd, 1};
    char32_t code = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80)
            return {0xfffd, 1};
        code = code << 6 | (byte(i) & 0x3f);
    }
    static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10ffff)
        return {0xfffd, 1};
    return {code, length};
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xc0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xe0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3f));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
}

// The text with its full-width signs and marks (U+FF01 to U+FF5E: ＋ － ． ， ｅ...) in their
// ASCII forms, as an East Asian input method types them; full-width digits stay, being a script
// of their own.
std::string withAsciiMarks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const Character c = firstCharacter(text);
        if (c.code >= 0xff01 && c.code <= 0xff5e && zeroOf(c.code) == 0)
            out += static_cast<char>(c.code - 0xff01 + '!');
        else
            out.append(text.substr(0, c.length));
        text.remove_prefix(c.length);
    }
    return out;
}

// Walks a text left to right, taking the marks it expects.
struct Cursor {
    std::string_view rest;
    char32_t zero = 0;  // the digits' script, from the first digit on
    bool mixed = false; // a digit of another script came after it

    bool take(std::string_view mark) {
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
        while (!rest.empty()) {
            const Character c = firstCharacter(rest);
            const char32_t z = zeroOf(c.code);
            if (z == 0)
                break;
            if (zero != 0 && z != zero) {
                mixed = true;
                break;
            }
            zero = z;
            out += static_cast<char>('0' + (c.code - z));
            rest.remove_prefix(c.length);
            ++n;
        }
        return n;
    }
};

// An optional sign, written onto `out` as the C locale's.
void takeSign(Cursor& cursor, const NumberNotation& notation, std::string& out) {
    if (cursor.takeAny(notation.minusSign, std::string_view{"-"}, std::string_view{"\u2212"}))
        out += '-';
    else
        cursor.takeAny(notation.plusSign, std::string_view{"+"});
}

// The text in the C locale's form: [-] digits [. digits] [e [-] digits], or nothing when the text
// is not a number in the notation.
std::optional<std::string> plainDecimal(std::string_view text, const NumberNotation& notation) {
    // The full-width forms' lead byte; most texts have none.
    const std::string folded =
        text.find('\xef') == std::string_view::npos ? std::string{} : withAsciiMarks(text);
    Cursor cursor{trimWhiteSpace(folded.empty() ? text : std::string_view{folded})};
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
    if (cursor.takeAny(notation.exponential, std::string_view{"e"}, std::string_view{"E"})) {
        plain += 'e';
        takeSign(cursor, notation, plain);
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
    // Negative zero is written as zero.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0 : value,
                                      std::chars_format::general, 15);
    std::string text;
    for (const char* c = buffer; c != result.ptr; ++c) {
        if (*c >= '0' && *c <= '9')
            appendUtf8(text, notation.zeroDigit + static_cast<char32_t>(*c - '0'));
        else if (*c == '.')
            text += notation.decimalSeparator;
        else if (*c == 'e')
            text += notation.exponential;
        else if (*c == '-')
            text += notation.minusSign;
        else if (*c == '+')
            text += notation.plusSign;
    }
    return text;
}

double checkedResult(double value) {
    if (!std::isfinite(value))
        throw RuntimeError("floating-point overflow or invalid operation");
    return value;
}

} // namespace runtime
