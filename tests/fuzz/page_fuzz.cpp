// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever a user can put into the boxes prints as a page: the lines of any bytes, in any script
// and direction, for a reader of any of a few languages, make a whole PDF document, without a
// crash, a hang or an empty document.

#include "printing/page.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// The input: a byte that chooses the reader and the direction, then the lines, each ended by a
// newline.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static const char* const languages[] = {"",      "en-US", "ar-EG", "he-IL",
                                            "ja-JP", "zh-TW", "hi-IN"};
    constexpr std::size_t languageCount = sizeof languages / sizeof *languages;
    printing::PageSettings settings;
    settings.language = languages[(data[0] >> 1) % languageCount];
    settings.rightToLeft = data[0] & 1;
    settings.faces = {"Liberation Sans"};
    settings.title = "Conversion Report";
    std::vector<std::string> lines(1);
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == '\n')
            lines.emplace_back();
        else
            lines.back() += static_cast<char>(data[i]);
    }
    // A4 with half an inch around, in points.
    const printing::Sheet sheet{595.276, 841.89, 36, 36, 36, 36};
    const std::string document = printing::drawPages(lines, sheet, settings);
    const std::string_view pdf = document;
    if (!pdf.starts_with("%PDF-") || !pdf.ends_with("%%EOF\n"))
        std::abort();
    return 0;
}
