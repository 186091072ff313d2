// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_lines.h"

#include "runtime/runtime_error.h"
#include "runtime/translation.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

// Every unit a unit label can show, as the number before it in the report counts it: the
// modes' units, and the captions the window opens with ("Oz", "Grams").
// clang-format off
constexpr runtime::Message countedUnits[] = {
    //: A unit after its number in the report's line: degrees Fahrenheit (the English original
    //: misspells it). Write one word or symbol for every number, or an ICU plural pattern over
    //: your language's plural categories, one form in braces for each, such as
    //: "one {pied} other {pieds}".
    TRANSLATABLE("Counted unit", "Fahrenheight"),
    //: A unit after its number in the report's line: degrees Fahrenheit. One word or symbol for
    //: every number, or a plural pattern such as "one {pied} other {pieds}".
    TRANSLATABLE("Counted unit", "Fahrenheit"),
    //: A unit after its number in the report's line: degrees Celsius. One word or symbol for
    //: every number, or a plural pattern such as "one {pied} other {pieds}".
    TRANSLATABLE("Counted unit", "Celsius"),
    //: A unit after its number in the report's line: pounds (weight), abbreviated in English.
    //: One word or symbol for every number, or a plural pattern such as
    //: "one {pied} other {pieds}".
    TRANSLATABLE("Counted unit", "Lbs"),
    //: A unit after its number in the report's line: ounces (weight), abbreviated in English.
    //: One word or symbol for every number, or a plural pattern such as
    //: "one {pied} other {pieds}".
    TRANSLATABLE("Counted unit", "Ozs"),
    //: The same unit as "Ozs": ounces, as the window opens. Translate both alike.
    TRANSLATABLE("Counted unit", "Oz"),
    //: A unit after its number in the report's line: grams. One word or symbol for every
    //: number, or a plural pattern such as "one {pied} other {pieds}".
    TRANSLATABLE("Counted unit", "grams"),
    //: The same unit as "grams", as the window opens. Translate both alike.
    TRANSLATABLE("Counted unit", "Grams"),
    //: A unit after its number in the report's line: kilograms. One word or symbol for every
    //: number, or a plural pattern such as "one {pied} other {pieds}".
    TRANSLATABLE("Counted unit", "Kilograms"),
    //: A unit after its number in the report's line: feet (length). One word or symbol for
    //: every number, or a plural pattern such as "one {pied} other {pieds}".
    TRANSLATABLE("Counted unit", "Feet"),
    //: A unit after its number in the report's line: metres. One word or symbol for every
    //: number, or a plural pattern such as "one {pied} other {pieds}".
    TRANSLATABLE("Counted unit", "Metres"),
    //: A unit after its number in the report's line: kilometres. One word or symbol for every
    //: number, or a plural pattern such as "one {pied} other {pieds}".
    TRANSLATABLE("Counted unit", "Kilometres"),
    //: A unit after its number in the report's line: miles. One word or symbol for every
    //: number, or a plural pattern such as "one {pied} other {pieds}".
    TRANSLATABLE("Counted unit", "Miles"),
    //: A unit after its number in the report's line: square yards. One word or symbol for every
    //: number, or a plural pattern such as "one {pied} other {pieds}".
    TRANSLATABLE("Counted unit", "Square Yards"),
    //: A unit after its number in the report's line: square metres. One word or symbol for
    //: every number, or a plural pattern such as "one {pied} other {pieds}".
    TRANSLATABLE("Counted unit", "Square Metres"),
};
// clang-format on

constexpr bool isCounted(const runtime::Message& unit) {
    return unit.english.empty() ||
           std::ranges::find(countedUnits, unit.english, &runtime::Message::english) !=
               std::end(countedUnits);
}

// A mode's unit that had no counted form would be printed as its English caption.
static_assert(std::ranges::all_of(modeTable, [](const Mode& mode) {
    return isCounted(mode.valueUnit) && (!mode.secondUnit || isCounted(*mode.secondUnit)) &&
           isCounted(mode.resultUnit) && (!mode.largerUnit || isCounted(mode.largerUnit->name));
}));

// The number a box holds; not a number where it holds none.
double numberIn(const std::string& text, const runtime::NumberNotation& notation) {
    try {
        return runtime::textToNumber(text, notation);
    } catch (const runtime::RuntimeError&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

// The unit a label shows, in the form the box's number counts it; a caption that is no unit as it
// stands.
std::string countedBy(const std::string& number, const UnitCaption& label,
                      const runtime::NumberNotation& notation) {
    const auto unit = std::ranges::find(countedUnits, label.unit, &runtime::Message::english);
    if (label.unit.empty() || unit == std::end(countedUnits))
        return label.caption;
    return runtime::counted(*unit, numberIn(number, notation));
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
    if (m.showsOunces)
        return filledIn(m.reportSentence,
                        std::array{f.value, std::move(valueUnit), f.ounces,
                                   countedBy(f.ounces, f.ouncesUnit, notation), f.result,
                                   std::move(resultUnit)},
                        cutOf(m, 4));
    return filledIn(m.reportSentence,
                    std::array{f.value, std::move(valueUnit), f.result, std::move(resultUnit)},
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
