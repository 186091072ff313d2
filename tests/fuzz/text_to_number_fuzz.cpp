// SPDX-License-Identifier: GPL-3.0-or-later
// In every notation, any text either reads as a finite number or raises the runtime error; only a
// decimal in that notation with white space around it reads at all, in the digits of one script
// (Qt's character table says which characters are decimal digits), and it reads as the same
// number as its C-locale spelling.

#include "notations.h"
#include "runtime/runtime_error.h"

#include <QChar>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Unicode's White_Space property, as code points.
bool isWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0d) || c == 0x20 || c == 0x85 || c == 0xa0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f ||
           c == 0x205f || c == 0x3000;
}

struct Character {
    char32_t code;
    std::size_t at, length; // in bytes
};

// The text as UTF-8 characters; a byte that starts no well-formed one stands for itself as
// U+FFFD, which is no white space.
std::vector<Character> characters(std::string_view t) {
    std::vector<Character> out;
    for (std::size_t i = 0; i < t.size();) {
        const auto b = [&](std::size_t k) { return static_cast<unsigned char>(t[i + k]); };
        const auto follows = [&](std::size_t n) {
            for (std::size_t k = 1; k <= n; ++k)
                if (i + k >= t.size() || (b(k) & 0xc0) != 0x80)
                    return false;
            return true;
        };
        // An overlong form (a space in two bytes, say) is no character either.
        char32_t code = 0xfffd;
        std::size_t length = 1;
        if (b(0) < 0x80) {
            code = b(0);
        } else if ((b(0) & 0xe0) == 0xc0 && follows(1)) {
            code = char32_t(b(0) & 0x1f) << 6 | (b(1) & 0x3f);
            length = code >= 0x80 ? 2 : 1;
        } else if ((b(0) & 0xf0) == 0xe0 && follows(2)) {
            code = char32_t(b(0) & 0x0f) << 12 | char32_t(b(1) & 0x3f) << 6 | (b(2) & 0x3f);
            length = code >= 0x800 ? 3 : 1;
        } else if ((b(0) & 0xf8) == 0xf0 && follows(3)) {
            code = char32_t(b(0) & 0x07) << 18 | char32_t(b(1) & 0x3f) << 12 |
                   char32_t(b(2) & 0x3f) << 6 | (b(3) & 0x3f);
            length = code >= 0x10000 && code <= 0x10ffff ? 4 : 1;
        }
        out.push_back({length == 1 && b(0) >= 0x80 ? char32_t{0xfffd} : code, i, length});
        i += out.back().length;
    }
    return out;
}

std::string_view trimmed(std::string_view t) {
    const std::vector<Character> cs = characters(t);
    std::size_t first = 0, last = cs.size();
    while (first < last && isWhiteSpace(cs[first].code))
        ++first;
    while (last > first && isWhiteSpace(cs[last - 1].code))
        --last;
    if (first == last)
        return {};
    return t.substr(cs[first].at, cs[last - 1].at + cs[last - 1].length - cs[first].at);
}

std::u32string codePoints(std::string_view t) {
    std::u32string out;
    for (const Character& c : characters(t))
        out += c.code;
    return out;
}

// The accepted form, spelled out again: white space, [sign] digits [point digits] [exponential
// [sign] digits], white space, with a digit somewhere in the mantissa, all digits of one run of
// ten. A sign is +, -, U+2212 or the notation's; a point the notation's decimal separator, or "."
// where it does not group; an exponential e, E or the notation's. Full-width forms of ASCII
// (U+FF01 to U+FF5E) count as ASCII, but for the digits. Gives the number's C-locale spelling,
// or nothing.
std::optional<std::string> decimalIn(std::string_view all, const runtime::NumberNotation& n) {
    std::u32string t;
    for (char32_t c : codePoints(trimmed(all)))
        t += c >= 0xff01 && c <= 0xff5e && (c < 0xff10 || c > 0xff19) ? c - 0xfee0 : c;
    std::size_t at = 0;
    std::string c;
    auto skip = [&](std::string_view mark) {
        const std::u32string m = codePoints(mark);
        if (m.empty() || t.compare(at, m.size(), m) != 0)
            return false;
        at += m.size();
        return true;
    };
    auto sign = [&] {
        if (skip(n.minusSign) || skip("-") || skip("\u2212"))
            c += '-';
        else if (!skip(n.plusSign))
            skip("+");
    };
    char32_t zero = 0;
    bool mixed = false;
    auto digits = [&] {
        std::size_t k = 0;
        for (; at < t.size() && QChar::category(t[at]) == QChar::Number_DecimalDigit; ++at, ++k) {
            const int value = QChar::digitValue(t[at]);
            if (zero != 0 && t[at] - value != zero) {
                mixed = true;
                break;
            }
            zero = t[at] - value;
            c += static_cast<char>('0' + value);
        }
        return k;
    };
    sign();
    std::size_t mantissa = digits();
    if (skip(n.decimalSeparator) || (n.groupSeparator != "." && skip("."))) {
        c += '.';
        mantissa += digits();
    }
    if (mantissa == 0)
        return std::nullopt;
    if (skip(n.exponential) || skip("e") || skip("E")) {
        c += 'e';
        sign();
        if (digits() == 0)
            return std::nullopt;
    }
    if (at != t.size() || mixed)
        return std::nullopt;
    return c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const runtime::NumberNotation c;
    for (const runtime::NumberNotation& notation : fuzzedNotations) {
        const std::optional<std::string> spelling = decimalIn(text, notation);
        double value;
        try {
            value = runtime::textToNumber(text, notation);
        } catch (const runtime::RuntimeError&) {
            // Refused: fine for anything but a decimal too short to leave a double's range (the
            // largest double has 309 digits before the point).
            if (spelling && spelling->find('e') == std::string::npos && size < 300)
                std::abort();
            continue;
        }
        if (!std::isfinite(value) || !spelling)
            std::abort();
        // Nothing reads as a different number than its C-locale spelling does.
        const double plain = runtime::textToNumber(*spelling, c);
        if (!(value == plain && std::signbit(value) == std::signbit(plain)))
            std::abort();
    }
    return 0;
}
