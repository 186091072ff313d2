// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/language.h"
#include "report/report_lines.h"
#include "window/wording.h"

#include <gtest/gtest.h>

namespace {

ReportFields inMode(int mode, ReportFields fields) {
    fields.selected = {};
    fields.selected[static_cast<std::size_t>(mode - 1)] = true;
    return fields;
}

struct Case {
    const char* name;
    int mode;
    ReportFields fields;
    ReportLine line;
};

// clang-format off
const Case cases[] = {
    {"212F", 1, {{}, "212", "Fahrenheight", "", "", "100", "Celsius"}, {"212 Fahrenheight Is Converted into100 Celsius"}},
    {"100C", 2, {{}, "100", "Celsius", "0", "", "212", "Fahrenheit"}, {"100 Celsius Is Converted into212", " Fahrenheit"}},
    {"2lb3oz", 3, {{}, "2", "Lbs", "3", "Ozs", "980", "grams"}, {"2 Lbs3 Ozs", " Is Converted into980 grams"}},
    {"2lb4oz", 3, {{}, "2", "Lbs", "4", "Ozs", "1.008", "Kilograms"}, {"2 Lbs4 Ozs", " Is Converted into1.008 Kilograms"}},
    {"10ft", 4, {{}, "10", "Feet", "0", "", "3.048", "Metres"}, {"10 Feet Is Converted Into3.048 Metres"}},
    {"5km", 5, {{}, "5", "Kilometres", "0", "Metres", "3.1", "Miles"}, {"5 Kilometres Is Converted Into3.1 Miles"}},
    {"10sqyd", 6, {{}, "10", "Square Yards", "0", "", "7", "Square Metres"}, {"10 Square Yards Is Converted Into7 Square Metres"}},
    // Right after a mode change the captions are empty and nothing has been converted yet.
    {"beforeConvert", 4, {{}, "10", "", "", "", "", ""}, {"10  Is Converted Into "}},
    {"verbatim", 1, {{}, " <b>x</b> ", "", "oz", "", "", ""}, {" <b>x</b>   Is Converted into "}},
    // What the boxes hold is never read as an argument of the line's sentence.
    {"percentSigns", 3, {{}, "%2", "%1", "%6", "%", "%5", "%3"}, {"%2 %1%6 %", " Is Converted into%5 %3"}},
};
// clang-format on

// A translator may put the sentence's arguments in another order: the Japanese line names the unit
// of temperature before its number ("華氏 50 度"). The cut of a two-piece line still follows the
// result, wherever the sentence puts it.
struct TranslatedCase {
    const char* name;
    const char* language;
    int mode;
    ReportFields fields;
    ReportLine line;
};

// clang-format off
const TranslatedCase translatedCases[] = {
    {"japanese50F", "ja", 1, {{}, "50", "華氏", "", "", "10", "摂氏"}, {"華氏 50 度は摂氏 10 度に換算されます"}},
    {"japanese100C", "ja", 2, {{}, "100", "摂氏", "0", "", "212", "華氏"}, {"摂氏 100 度は華氏 212", " 度に換算されます"}},
};
// clang-format on

} // namespace

TEST(ReportLines, StateTheConversionOfEachMode) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ReportLine> lines = reportLines(inMode(c.mode, c.fields));
        EXPECT_EQ(lines, (std::vector<ReportLine>{
                             {"Conversion Report"}, {"Drovanek"}, {""}, c.line, {""}}));
    }
}

TEST(ReportLines, WithNoModeSelectedHoldOnlyTheHeadingAndBlankLines) {
    ReportFields fields{{}, "1", "a", "2", "b", "3", "c"};
    EXPECT_EQ(reportLines(fields),
              (std::vector<ReportLine>{{"Conversion Report"}, {"Drovanek"}, {""}, {""}}));
}

TEST(ReportLines, FollowTheTranslatorsOrderOfTheArguments) {
    for (const TranslatedCase& c : translatedCases) {
        SCOPED_TRACE(c.name);
        Translations translations({c.language});
        translations.install();
        EXPECT_EQ(modeLine(c.mode, inMode(c.mode, c.fields), translated), c.line);
    }
}
