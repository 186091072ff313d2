// SPDX-License-Identifier: GPL-3.0-or-later
// In every notation, the text of any finite double is what "%.15G" gives in the C locale
// (negative zero as "0") with the notation's digits, decimal separator, signs and exponential in
// place of C's, and it reads back, through the program's own reading in the same notation,
// within 15 significant digits and to the same text.

#include "notations.h"
#include "runtime/runtime_error.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string utf8(char32_t c) {
    if (c < 0x80)
        return std::string(1, static_cast<char>(c));
    std::string s;
    int continuation = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    const unsigned char lead[] = {0, 0xc0, 0xe0, 0xf0};
    s += static_cast<char>(lead[continuation] | (c >> (6 * continuation)));
    while (continuation-- > 0)
        s += static_cast<char>(0x80 | ((c >> (6 * continuation)) & 0x3f));
    return s;
}

// C's text in the notation, character by character.
std::string inNotation(const std::string& c, const runtime::NumberNotation& notation) {
    std::string out;
    for (char ch : c) {
        if (ch >= '0' && ch <= '9')
            out += utf8(notation.zeroDigit + static_cast<char32_t>(ch - '0'));
        else if (ch == '.')
            out += notation.decimalSeparator;
        else if (ch == 'E')
            out += notation.exponential;
        else if (ch == '-')
            out += notation.minusSign;
        else if (ch == '+')
            out += notation.plusSign;
        else
            out += ch;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size != sizeof(double))
        return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value))
        return 0;

    char written[64];
    std::snprintf(written, sizeof written, "%.15G", value == 0 ? 0.0 : value);
    for (const runtime::NumberNotation& notation : fuzzedNotations) {
        const std::string expected = inNotation(written, notation);
        const std::string text = runtime::numberToText(value, notation);
        if (text != expected)
            std::abort();

        double back;
        try {
            back = runtime::textToNumber(text, notation);
        } catch (const runtime::RuntimeError&) {
            std::abort(); // its own text must read
        }
        const double allowed = std::max(std::fabs(value) * 1e-14, 5e-324);
        if (!(std::fabs(back - value) <= allowed) || runtime::numberToText(back, notation) != text)
            std::abort();
    }
    return 0;
}
