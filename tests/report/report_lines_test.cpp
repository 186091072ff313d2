// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_lines.h"
#include "support/installed_languages.h"

#include <gtest/gtest.h>

namespace {

ReportFields inMode(int mode, ReportFields fields) {
    fields.selected = {};
    fields.selected[static_cast<std::size_t>(mode - 1)] = true;
    return fields;
}

// A unit label captioned with a unit, as the English window shows it.
UnitCaption unit(const char* english) {
    return {english, english};
}
// A label whose caption is no unit.
UnitCaption caption(const char* text) {
    return {text, ""};
}
const UnitCaption none = caption("");

struct Case {
    const char* name;
    int mode;
    ReportFields fields;
    ReportLine line;
};

// clang-format off
const Case cases[] = {
    {"212F", 1, {{}, "212", unit("Fahrenheight"), "", none, "100", unit("Celsius")}, {"212 Fahrenheight Is Converted into100 Celsius"}},
    {"100C", 2, {{}, "100", unit("Celsius"), "0", none, "212", unit("Fahrenheit")}, {"100 Celsius Is Converted into212", " Fahrenheit"}},
    {"2lb3oz", 3, {{}, "2", unit("Lbs"), "3", unit("Ozs"), "980", unit("grams")}, {"2 Lbs3 Ozs", " Is Converted into980 grams"}},
    {"2lb4oz", 3, {{}, "2", unit("Lbs"), "4", unit("Ozs"), "1.008", unit("Kilograms")}, {"2 Lbs4 Ozs", " Is Converted into1.008 Kilograms"}},
    {"1ft", 4, {{}, "1", unit("Feet"), "0", none, "0.3048", unit("Metres")}, {"1 Feet Is Converted Into0.3048 Metres"}},
    {"10ft", 4, {{}, "10", unit("Feet"), "0", none, "3.048", unit("Metres")}, {"10 Feet Is Converted Into3.048 Metres"}},
    {"5km", 5, {{}, "5", unit("Kilometres"), "0", unit("Metres"), "3.1", unit("Miles")}, {"5 Kilometres Is Converted Into3.1 Miles"}},
    {"10sqyd", 6, {{}, "10", unit("Square Yards"), "0", none, "7", unit("Square Metres")}, {"10 Square Yards Is Converted Into7 Square Metres"}},
    // The captions the window opens with, before any mode is chosen.
    {"asOpened", 3, {{}, "1", unit("Lbs"), "1", unit("Oz"), "", unit("Grams")}, {"1 Lbs1 Oz", " Is Converted into Grams"}},
    // Right after a mode change the captions are empty and nothing has been converted yet.
    {"beforeConvert", 4, {{}, "10", none, "", none, "", none}, {"10  Is Converted Into "}},
    {"verbatim", 1, {{}, " <b>x</b> ", none, "oz", none, "", none}, {" <b>x</b>   Is Converted into "}},
    // What the boxes and captions hold is never read as an argument of the line's sentence.
    {"percentSigns", 3, {{}, "%2", caption("%1"), "%6", caption("%"), "%5", caption("%3")}, {"%2 %1%6 %", " Is Converted into%5 %3"}},
    {"percentSignsInACountedLine", 2, {{}, "%4", unit("Celsius"), "", none, "%3", unit("Fahrenheit")}, {"%4 Celsius Is Converted into%3", " Fahrenheit"}},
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
    {"japanese50F", "ja", 1, {{}, "50", caption("華氏"), "", none, "10", caption("摂氏")}, {"華氏 50 度は摂氏 10 度に換算されます"}},
    {"japanese100C", "ja", 2, {{}, "100", caption("摂氏"), "0", none, "212", caption("華氏")}, {"摂氏 100 度は華氏 212", " 度に換算されます"}},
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
    ReportFields fields{{}, "1", unit("Feet"), "2", caption("b"), "3", unit("Metres")};
    EXPECT_EQ(reportLines(fields),
              (std::vector<ReportLine>{{"Conversion Report"}, {"Drovanek"}, {""}, {""}}));
}

TEST(ReportLines, FollowTheTranslatorsOrderOfTheArguments) {
    for (const TranslatedCase& c : translatedCases) {
        SCOPED_TRACE(c.name);
        InstalledLanguages language({c.language});
        EXPECT_EQ(modeLine(c.mode, inMode(c.mode, c.fields)), c.line);
    }
}

namespace {

// A line in one of the report tests' own catalogues (tests/report/catalogues), whose units are
// counted by plural patterns, written as symbols, or left English where the pattern is broken.
struct CountedCase {
    const char* name;
    const char* language;
    runtime::NumberNotation notation; // as the boxes write numbers
    int mode;
    ReportFields fields;
    ReportLine line;
};

const runtime::NumberNotation decimalComma{.decimalSeparator = ",", .groupSeparator = "\u00a0"};
const runtime::NumberNotation egypt{
    .decimalSeparator = "٫", .groupSeparator = "٬", .zeroDigit = U'\u0660'};

// clang-format off
const CountedCase countedCases[] = {
    // French counts 0 and 1 as one, and the decimals below 2 too.
    {"french1ft", "fr", decimalComma, 4, {{}, "1", unit("Feet"), "0", none, "0,3048", unit("Metres")}, {"1 pied = 0,3048 mètre"}},
    {"french1.5ft", "fr", decimalComma, 4, {{}, "1,5", unit("Feet"), "0", none, "0,4572", unit("Metres")}, {"1,5 pied = 0,4572 mètre"}},
    {"french10ft", "fr", decimalComma, 4, {{}, "10", unit("Feet"), "0", none, "3,048", unit("Metres")}, {"10 pieds = 3,048 mètres"}},
    // Symbols, the same for every number.
    {"french10sqyd", "fr", decimalComma, 6, {{}, "10", unit("Square Yards"), "0", none, "8,3612736", unit("Square Metres")}, {"10 yd² = 8,3612736 m²"}},
    // A pattern ICU cannot read leaves the unit English.
    {"frenchBrokenPattern", "fr", decimalComma, 5, {{}, "5", unit("Kilometres"), "0", none, "3,10685596118667", unit("Miles")}, {"5 kilomètres = 3,10685596118667 Miles"}},
    // A box that holds no number counts as `other`; a caption that is no unit stands as it is.
    {"frenchNoNumber", "fr", decimalComma, 4, {{}, "abc", unit("Feet"), "0", none, "3,048", caption("mesure")}, {"abc pieds = 3,048 mesure"}},
    // Russian: one for 1 and 21, few for 2 to 4, many for 5 to 20; decimals are `other`, even
    // one that is nearly 1.
    {"russian2ft", "ru", decimalComma, 4, {{}, "2", unit("Feet"), "0", none, "0,6096", unit("Metres")}, {"2 фута = 0,6096 метра"}},
    {"russian5ft", "ru", decimalComma, 4, {{}, "5", unit("Feet"), "0", none, "1,524", unit("Metres")}, {"5 футов = 1,524 метра"}},
    {"russian21ft", "ru", decimalComma, 4, {{}, "21", unit("Feet"), "0", none, "6,4008", unit("Metres")}, {"21 фут = 6,4008 метра"}},
    {"russian1.0001ft", "ru", decimalComma, 4, {{}, "1,0001", unit("Feet"), "0", none, "0,30483048", unit("Metres")}, {"1,0001 фута = 0,30483048 метра"}},
    // Arabic, in Egypt's digits: two, few (3 to 10), many (11 to 99); decimals are `other`.
    {"arabic2ft", "ar", egypt, 4, {{}, "٢", unit("Feet"), "٠", none, "٠٫٦٠٩٦", unit("Metres")}, {"٢ قدمان = ٠٫٦٠٩٦ متر"}},
    {"arabic10ft", "ar", egypt, 4, {{}, "١٠", unit("Feet"), "٠", none, "٣٫٠٤٨", unit("Metres")}, {"١٠ أقدام = ٣٫٠٤٨ متر"}},
    {"arabic11ft", "ar", egypt, 4, {{}, "١١", unit("Feet"), "٠", none, "٣٫٣٥٢٨", unit("Metres")}, {"١١ قدمًا = ٣٫٣٥٢٨ متر"}},
};
// clang-format on

} // namespace

TEST(ReportLines, CountEachUnitByTheNumberBeforeIt) {
    for (const CountedCase& c : countedCases) {
        SCOPED_TRACE(c.name);
        InstalledLanguages language({c.language}, REPORT_CATALOGUES);
        EXPECT_EQ(modeLine(c.mode, inMode(c.mode, c.fields), c.notation), c.line);
    }
}
