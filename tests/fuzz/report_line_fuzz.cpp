// SPDX-License-Identifier: GPL-3.0-or-later
// The report's lines are the plain concatenation of their parts, whatever the boxes and
// captions hold: nothing trimmed, escaped or put between them beyond the report's literals. The
// captions are none of the units, which stand as they are.

#include "report/report_lines.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace {

bool isUtf8(const std::string& text) {
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

std::string joined(const ReportLine& line) {
    std::string all;
    for (const std::string& piece : line)
        all += piece;
    return all;
}

} // namespace

// The input: a byte of selected modes, then the six texts separated by NUL bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    ReportFields f;
    for (std::size_t m = 0; m < f.selected.size(); ++m)
        f.selected[m] = (data[0] >> m) & 1;
    std::string* parts[] = {&f.value,  &f.valueUnit.caption, &f.ounces, &f.ouncesUnit.caption,
                            &f.result, &f.resultUnit.caption};
    std::size_t part = 0;
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == 0 && part < 5)
            ++part;
        else
            *parts[part] += static_cast<char>(data[i]);
    }
    // The boxes and captions hold Unicode text, as UTF-8: other bytes are none of theirs.
    for (const std::string* text : parts)
        if (!isUtf8(*text))
            return 0;

    const std::string lower = " Is Converted into", upper = " Is Converted Into";
    const std::string &valueUnit = f.valueUnit.caption, &ouncesUnit = f.ouncesUnit.caption,
                      &resultUnit = f.resultUnit.caption;
    const std::string expected[] = {
        f.value + " " + valueUnit + lower + f.result + " " + resultUnit,
        f.value + " " + valueUnit + lower + f.result + " " + resultUnit,
        f.value + " " + valueUnit + f.ounces + " " + ouncesUnit + lower + f.result + " " +
            resultUnit,
        f.value + " " + valueUnit + upper + f.result + " " + resultUnit,
        f.value + " " + valueUnit + upper + f.result + " " + resultUnit,
        f.value + " " + valueUnit + upper + f.result + " " + resultUnit,
    };
    // Pieces per mode: the two-piece lines of modes 2 and 3 split at a fixed place.
    const std::string firstPieces[] = {expected[0],
                                       f.value + " " + valueUnit + lower + f.result,
                                       f.value + " " + valueUnit + f.ounces + " " + ouncesUnit,
                                       expected[3],
                                       expected[4],
                                       expected[5]};
    static_assert(std::extent_v<decltype(expected)> == std::tuple_size_v<decltype(f.selected)>,
                  "a line is expected of every mode");

    const std::vector<ReportLine> lines = reportLines(f);
    std::size_t selected = 0;
    for (bool s : f.selected)
        selected += s;
    if (lines.size() != 4 + selected || lines[0] != ReportLine{"Conversion Report"} ||
        lines[1] != ReportLine{"Drovanek"} || lines[2] != ReportLine{""} ||
        lines.back() != ReportLine{""})
        std::abort();
    std::size_t at = 3;
    for (int mode = 1; mode <= static_cast<int>(f.selected.size()); ++mode) {
        if (!f.selected[static_cast<std::size_t>(mode - 1)])
            continue;
        const ReportLine& line = lines[at++];
        const std::size_t pieces = mode == 2 || mode == 3 ? 2 : 1;
        if (line != modeLine(mode, f) || line.size() != pieces ||
            joined(line) != expected[mode - 1] || line[0] != firstPieces[mode - 1])
            std::abort();
    }
    return 0;
}
