// SPDX-License-Identifier: GPL-3.0-or-later
// The text of any finite double is what "%.15G" gives in the C locale (negative zero as "0"),
// and it reads back, through the program's own reading, within 15 significant digits.

#include "runtime/number_text.h"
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

    const std::string text = runtime::numberToText(value);
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.15G", value == 0 ? 0.0 : value);
    if (text != expected)
        std::abort();

    double back;
    try {
        back = runtime::textToNumber(text);
    } catch (const runtime::RuntimeError&) {
        std::abort(); // its own text must read
    }
    const double allowed = std::max(std::fabs(value) * 1e-14, 5e-324);
    if (!(std::fabs(back - value) <= allowed))
        std::abort();
    return 0;
}
