// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_lines.h"

namespace {
constexpr const char* lowerVerb = " Is Converted into"; // modes 1 to 3
constexpr const char* upperVerb = " Is Converted Into"; // modes 4 to 6
} // namespace

ReportLine modeLine(int mode, const ReportFields& f) {
    switch (mode) {
    case 1:
        return {f.value + " " + f.valueUnit + lowerVerb + f.result + " " + f.resultUnit};
    case 2:
        return {f.value + " " + f.valueUnit + lowerVerb + f.result, " " + f.resultUnit};
    case 3:
        return {f.value + " " + f.valueUnit + f.ounces + " " + f.ouncesUnit,
                lowerVerb + f.result + " " + f.resultUnit};
    default:
        return {f.value + " " + f.valueUnit + upperVerb + f.result + " " + f.resultUnit};
    }
}

std::vector<ReportLine> reportLines(const ReportFields& fields) {
    std::vector<ReportLine> lines{{"Conversion Report"}, {"Drovanek"}, {""}};
    for (int mode = 1; mode <= 6; ++mode)
        if (fields.selected[static_cast<std::size_t>(mode - 1)])
            lines.push_back(modeLine(mode, fields));
    lines.push_back({""});
    return lines;
}
