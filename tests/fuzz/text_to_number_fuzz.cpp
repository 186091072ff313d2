// SPDX-License-Identifier: GPL-3.0-or-later
// Any text either reads as a finite number or raises the runtime error, and only a plain decimal
// with blanks around it reads at all.

#include "runtime/number_text.h"
#include "runtime/runtime_error.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The accepted form, spelled out again: blanks, [sign] digits [. digits] [e [sign] digits],
// blanks, with a digit somewhere in the mantissa.
bool plainDecimal(const std::string& t) {
    std::size_t i = 0, end = t.size();
    while (i < end && (t[i] == ' ' || t[i] == '\t'))
        ++i;
    while (end > i && (t[end - 1] == ' ' || t[end - 1] == '\t'))
        --end;
    auto digitsRun = [&] {
        std::size_t n = 0;
        for (; i < end && t[i] >= '0' && t[i] <= '9'; ++i)
            ++n;
        return n;
    };
    if (i < end && (t[i] == '+' || t[i] == '-'))
        ++i;
    const std::size_t whole = digitsRun();
    std::size_t fraction = 0;
    if (i < end && t[i] == '.') {
        ++i;
        fraction = digitsRun();
    }
    if (whole + fraction == 0)
        return false;
    if (i < end && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < end && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (digitsRun() == 0)
            return false;
    }
    return i == end;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    double value;
    try {
        value = runtime::textToNumber(text);
    } catch (const runtime::RuntimeError&) {
        // Refused: fine for anything but a plain decimal too short to leave a double's range
        // (the largest double has 309 digits before the point).
        if (plainDecimal(text) && text.find_first_of("eE") == std::string::npos && size < 300)
            std::abort();
        return 0;
    }
    if (!std::isfinite(value) || !plainDecimal(text))
        std::abort();
    return 0;
}
