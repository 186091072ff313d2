// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_lines.h"

ReportLine modeLine(int mode, const ReportFields& f) {
    const Mode& m = modeOf(mode);
    std::string value = f.value + " " + f.valueUnit;
    if (m.showsOunces)
        value += f.ounces + " " + f.ouncesUnit;
    const std::string verb(m.reportVerb);
    const std::string resultUnit = " " + f.resultUnit;
    switch (m.reportCut) {
    case ReportCut::BeforeVerb:
        return {value, verb + f.result + resultUnit};
    case ReportCut::BeforeResultUnit:
        return {value + verb + f.result, resultUnit};
    case ReportCut::OnePiece:
        break;
    }
    return {value + verb + f.result + resultUnit};
}

std::vector<ReportLine> reportLines(const ReportFields& fields) {
    std::vector<ReportLine> lines{{"Conversion Report"}, {"Drovanek"}, {""}};
    for (const Mode& mode : modeTable)
        if (fields.selected[static_cast<std::size_t>(mode.number - 1)])
            lines.push_back(modeLine(mode.number, fields));
    lines.push_back({""});
    return lines;
}
