// SPDX-License-Identifier: GPL-3.0-or-later
// In every notation, the text of any finite double is what "%.15G" gives in the C locale
// (negative zero as "0") with the notation's decimal separator, and it reads back, through the
// program's own reading in the same notation, within 15 significant digits and to the same text.

#include "notations.h"
#include "runtime/runtime_error.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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
        std::string expected = written;
        if (const std::size_t point = expected.find('.'); point != std::string::npos)
            expected.replace(point, 1, notation.decimalSeparator);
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
