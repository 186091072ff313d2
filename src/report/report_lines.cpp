// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_lines.h"

#include "modes/translatable.h"

std::string inEnglish(const char* /*context*/, std::string_view english) {
    return std::string(english);
}

ReportLine fillIn(std::string_view sentence, const std::vector<std::string>& arguments,
                  std::size_t cutAfter) {
    ReportLine pieces{""};
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        const std::size_t number = sentence[i] == '%' && i + 1 < sentence.size() &&
                                           sentence[i + 1] >= '1' && sentence[i + 1] <= '9'
                                       ? static_cast<std::size_t>(sentence[i + 1] - '0')
                                       : 0;
        if (number == 0 || number > arguments.size()) {
            pieces.back() += sentence[i];
            continue;
        }
        pieces.back() += arguments[number - 1];
        ++i;
        if (number == cutAfter && pieces.size() == 1)
            pieces.emplace_back();
    }
    return pieces;
}

ReportLine modeLine(int mode, const ReportFields& f, Translate inLanguage) {
    const Mode& m = modeOf(mode);
    std::vector<std::string> arguments{f.value, f.valueUnit};
    if (m.showsOunces)
        arguments.insert(arguments.end(), {f.ounces, f.ouncesUnit});
    arguments.insert(arguments.end(), {f.result, f.resultUnit});
    const std::size_t valueArguments = m.showsOunces ? 4 : 2;
    std::size_t cutAfter = 0;
    switch (m.reportCut) {
    case ReportCut::AfterValue:
        cutAfter = valueArguments;
        break;
    case ReportCut::AfterResult:
        cutAfter = valueArguments + 1;
        break;
    case ReportCut::OnePiece:
        break;
    }
    return fillIn(inLanguage("Mode", m.reportSentence), arguments, cutAfter);
}

std::vector<ReportLine> reportLines(const ReportFields& fields, Translate inLanguage) {
    std::vector<ReportLine> lines{
        {inLanguage("Report", TRANSLATABLE("Report", "Conversion Report"))},
        //: The report's second heading: the author's name. Keep the name.
        {inLanguage("Report", TRANSLATABLE("Report", "Drovanek"))},
        {""}};
    for (const Mode& mode : modeTable)
        if (fields.selected[static_cast<std::size_t>(mode.number - 1)])
            lines.push_back(modeLine(mode.number, fields, inLanguage));
    lines.push_back({""});
    return lines;
}
