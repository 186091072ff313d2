// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_lines.h"

#include "runtime/runtime_error.h"
#include "runtime/translation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace {

// The number a box holds; not a number where it holds none.
double numberIn(const std::string& text, const runtime::NumberNotation& notation) {
    try {
        return runtime::textToNumber(text, notation);
    } catch (const runtime::RuntimeError&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

// A box's text as an argument of the line. A number stands in a right-to-left line as its box
// shows it, whole and in order, between a left-to-right isolate and its end (U+2066, U+2069):
// left to the line's direction, a minus would move to the number's right and an exponent before
// its mantissa. Other text is the line's own, to be ordered with it.
std::string inLine(const std::string& text, const ReportFields& fields,
                   const runtime::NumberNotation& notation) {
    if (!fields.rightToLeft || std::isnan(numberIn(text, notation)))
        return text;
    return "\u2066" + text + "\u2069";
}

// The unit a label shows, in the form the box's number counts it; a caption that is no unit as it
// stands.
std::string countedBy(const std::string& number, const UnitCaption& label,
                      const runtime::NumberNotation& notation) {
    const Unit* unit = unitNamed(label.unit);
    if (label.unit.empty() || !unit)
        return label.caption;
    return runtime::counted(unit->counted, numberIn(number, notation));
}

// The sentence in the user's language with its arguments put in, cut into two pieces right after
// argument `cutAfter` (counted from 1) where it is given and the sentence holds it.
template <std::size_t N>
ReportLine filledIn(const runtime::Message& sentence, std::array<std::string, N> arguments,
                    std::size_t cutAfter) {
    const auto fill = [&](const std::array<std::string, N>& values) {
        return std::apply(
            [&](const auto&... value) { return runtime::translated(sentence, value...); }, values);
    };
    const std::string line = fill(arguments);
    if (cutAfter == 0)
        return {line};
    // The argument ends where the line filled once with one mark after it, and once with
    // another, first differ: whatever the boxes hold, and wherever the translation puts it.
    arguments[cutAfter - 1] += '\1';
    const std::string first = fill(arguments);
    arguments[cutAfter - 1].back() = '\2';
    const std::string second = fill(arguments);
    const auto end = std::ranges::mismatch(first, second).in1;
    if (end == first.end())
        return {line};
    const auto at = static_cast<std::size_t>(end - first.begin());
    return {line.substr(0, at), line.substr(at)};
}

// The argument a mode's line is cut after: `valueArguments` are the value's, with their units.
std::size_t cutOf(const Mode& mode, std::size_t valueArguments) {
    switch (mode.reportCut) {
    case ReportCut::AfterValue:
        return valueArguments;
    case ReportCut::AfterResult:
        return valueArguments + 1;
    case ReportCut::OnePiece:
        break;
    }
    return 0;
}

} // namespace

ReportLine modeLine(int mode, const ReportFields& f, const runtime::NumberNotation& notation) {
    const Mode& m = modeOf(mode);
    std::string valueUnit = countedBy(f.value, f.valueUnit, notation);
    std::string resultUnit = countedBy(f.result, f.resultUnit, notation);
    std::string value = inLine(f.value, f, notation), result = inLine(f.result, f, notation);
    if (m.showsOunces)
        return filledIn(m.reportSentence,
                        std::array{std::move(value), std::move(valueUnit),
                                   inLine(f.ounces, f, notation),
                                   countedBy(f.ounces, f.ouncesUnit, notation), std::move(result),
                                   std::move(resultUnit)},
                        cutOf(m, 4));
    return filledIn(m.reportSentence,
                    std::array{std::move(value), std::move(valueUnit), std::move(result),
                               std::move(resultUnit)},
                    cutOf(m, 2));
}

std::vector<ReportLine> reportLines(const ReportFields& fields,
                                    const runtime::NumberNotation& notation) {
    std::vector<ReportLine> lines{{runtime::translated(runtime::reportTitle)},
                                  //: The report's second heading: the author's name. Keep the name.
                                  {runtime::translated(TRANSLATABLE("Report", "Drovanek"))},
                                  {""}};
    for (const Mode& mode : modeTable)
        if (fields.selected[static_cast<std::size_t>(mode.number - 1)])
            lines.push_back(modeLine(mode.number, fields, notation));
    lines.push_back({""});
    return lines;
}
