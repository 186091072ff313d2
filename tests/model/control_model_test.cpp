// SPDX-License-Identifier: GPL-3.0-or-later
// The model itself, held against worked examples, so that the walk compares the window with
// something known to be right.

#include "model/control_model.h"

#include <gtest/gtest.h>

namespace {

using model::BoxKind;
using model::ControlModel;

// Reading pairs a typed text with what readNumber must give; an empty optional means the text must
// be refused.
struct Reading {
    const char* text;
    std::optional<double> value;
};

// clang-format off
const Reading readings[] = {
    {"212", 212},       {" -1.5e3 ", -1500}, {"+.5", 0.5},   {"5.", 5},       {"\t7\t", 7},
    {"1e-400", 0},      {"abc", {}},         {"", {}},       {" ", {}},       {".", {}},
    {"1e", {}},         {"1.2.3", {}},       {"1 2", {}},    {"0x10", {}},    {"inf", {}},
    {"nan", {}},        {"1e400", {}},       {"1,5", {}},    {"１２", 12},     {"--1", {}},
    {"1.79769313486232E+308", 1.7976931348623157e308}, {"1.79769313486233E+308", {}},
    // One script's digits, the exponent's too; full-width signs and marks.
    {"١٢", 12},         {"۱۲", 12},          {"१२", 12},     {"১২", 12},      {"๑๒", 12},
    {"１２．５", 12.5},  {"－１ｅ３", -1000},  {"1٢", {}},     {"١2", {}},      {"١e3", {}},
    {"１2", {}},        {"١۲", {}},          {"１，２", {}},
};
// clang-format on

TEST(ControlModel, ReadsOnlyPlainFiniteDecimals) {
    // Each text is read in the default Notation, the C locale's marks, and a failure names the
    // text in quotes.
    for (const Reading& r : readings)
        EXPECT_EQ(model::readNumber(r.text), r.value) << '"' << r.text << '"';
}

// The expected texts follow "%.15G": 0.1 + 0.2 is 0.30000000000000004 as a double, which rounds to
// "0.3" at fifteen significant digits, while 1e-5 takes the exponent form because its exponent is
// below -4.
TEST(ControlModel, WritesNumbersInFifteenSignificantDigits) {
    // clang-format off
    const std::pair<double, const char*> writings[] = {
        {100, "100"}, {1.008, "1.008"}, {-0.0, "0"}, {1e20, "1E+20"}, {-160.0 / 9, "-17.7777777777778"},
        {0.1 + 0.2, "0.3"}, {1e-5, "1E-05"}, {123456789012345678.0, "1.23456789012346E+17"},
    };
    // clang-format on
    for (const auto& [value, text] : writings)
        EXPECT_EQ(model::writeNumber(value), text) << value;
}

// Conversion gives the mode to select, the texts typed into boxes 1 and 2, and the whole
// ControlState expected after convert.
struct Conversion {
    int mode;
    const char *text1, *text2;
    ControlState after;
};

// clang-format off
const Conversion conversions[] = {
    {1, "212", "",  {"212", "0", "100", "Fahrenheight", "", "Celsius", false, false, 1}},
    {2, "100", "",  {"100", "0", "212", "Celsius", "", "Fahrenheit", false, true, 2}},
    {3, "2",   "3", {"2", "3", "980", "Lbs", "Ozs", "grams", true, true, 3}},
    {3, "2",   "4", {"2", "4", "1.008", "Lbs", "Ozs", "Kilograms", true, true, 3}},
    // 35.714285714285715 ounces make exactly 1000.0 grams as doubles; the next double down, 999.9999999999998
    {3, "0",   "35.714285714285715", {"0", "35.714285714285715", "1", "Lbs", "Ozs", "Kilograms", true, true, 3}},
    {3, "0",   "35.71428571428571",  {"0", "35.71428571428571", "1000", "Lbs", "Ozs", "grams", true, true, 3}},
    {4, "10",  "",  {"10", "0", "3.048", "Feet", "", "Metres", false, true, 4}},
    {5, "",    "",  {"0", "0", "0", "Kilometres", "Metres", "Miles", false, true, 5}},
    {6, "10",  "",  {"10", "0", "8.3612736", "Square Yards", "", "Square Metres", false, true, 6}},
    {4, "abc", "",  {"", "0", "0", "Feet", "", "", false, true, 4}},
    {3, "1",   "x", {"", "x", "", "Lbs", "Ozs", "", true, true, 3}},
    {2, "1e308", "", {"", "0", "", "Celsius", "", "", false, true, 2}},
};
// clang-format on

TEST(ControlModel, ConvertsAsTheModeTableSays) {
    for (const Conversion& c : conversions) {
        ControlModel m;
        m.select(c.mode);
        m.setText(1, c.text1);
        m.setText(2, c.text2);
        // A row whose expected Text1 is empty is one where the conversion fails, as with "abc" in
        // mode 4, so exactly one box is expected for it and none for any other row.
        const bool fails = c.after.text1.empty();
        const model::Outcome outcome = m.convert();
        // The message names the mode and the first text, because several rows share a mode.
        EXPECT_EQ(m.state(), c.after) << c.mode << " " << c.text1;
        EXPECT_EQ(outcome.boxes.size(), fails ? 1u : 0u);
    }
}

TEST(ControlModel, PrintsTheModeLineOfTheSelectedMode) {
    ControlModel m;
    EXPECT_EQ(m.print().printed->size(), 4u); // no mode: the headings and two blank lines
    m.select(3);
    m.setText(1, "2");
    m.setText(2, "3");
    m.convert();
    EXPECT_EQ(m.print().printed->at(3), (model::Line{"2 Lbs3 Ozs", " Is Converted into980 grams"}));
    m.select(4);
    m.setText(1, "10");
    // Text3 is emptied after switching to mode 4 without converting, so the mode line comes out as
    // a single piece with a blank result.
    m.setText(3, "");
    EXPECT_EQ(m.print().printed->at(3), (model::Line{"10  Is Converted Into "}));
    // A refused print yields no document and one OkExclamation box that repeats the printer's
    // words unchanged.
    const model::Outcome refused = m.print("The report could not be printed: gone.");
    EXPECT_FALSE(refused.printed);
    EXPECT_EQ(refused.boxes.at(0).text, "The report could not be printed: gone.");
    EXPECT_EQ(refused.boxes.at(0).kind, BoxKind::OkExclamation);
}

TEST(ControlModel, ReadsAndWritesInTheLocalesNotation) {
    // The notations are given by position as decimal, group and minus, with the rest left at the C
    // locale's. Because German groups with ".", "1.5" is refused there, while Swedish groups with
    // a no-break space and still accepts it.
    const model::Notation german{",", ".", "-"}, swedish{",", "\u00a0", "\u2212"};
    // clang-format off
    const std::pair<model::Notation, Reading> readings[] = {
        {{}, {"12\n", 12}},         {{}, {"\u00a012\u2009", 12}}, {{}, {"\u221240", -40}},
        {{}, {"\r\n-3\t", -3}},      {{}, {"\u200b12", {}}},         {{}, {"1\u00a02", {}}},
        {german, {"1,5", 1.5}},    {german, {"1.5", {}}},         {german, {"1.500", {}}},
        {german, {"-1,5e3", -1500}}, {german, {"1,5,0", {}}},     {swedish, {"1.5", 1.5}},
        {swedish, {"\u22121,5", -1.5}}, {swedish, {"1\u00a0500", {}}}, {swedish, {"1e\u22122", 0.01}},
    };
    // clang-format on
    for (const auto& [notation, r] : readings)
        EXPECT_EQ(model::readNumber(r.text, notation), r.value) << '"' << r.text << '"';
    // -160 / 9 is -17.777…, which at fifteen significant digits is -17.7777777777778, written here
    // with the German comma.
    EXPECT_EQ(model::writeNumber(-160.0 / 9, german), "-17,7777777777778");
    // Egypt's: Arabic-Indic digits, the Arabic decimal separator, signs after an Arabic letter
    // mark, اس for the exponent.
    const model::Notation egyptian{"\u066b", "\u066c", "\u061c-", "\u061c+", "اس", U'\u0660'};
    EXPECT_EQ(model::readNumber("١٫٥", egyptian), 1.5);
    // The Egyptian signs are two code points each, an Arabic letter mark before "-" or "+", so -1
    // × 10² reads as -100 only with the whole mark.
    EXPECT_EQ(model::readNumber("\u061c-١اس\u061c+٢", egyptian), -100);
    // An ASCII 1 among Arabic-Indic digits mixes scripts, so the text is refused.
    EXPECT_EQ(model::readNumber("1٫٥", egyptian), std::nullopt);
    EXPECT_EQ(model::writeNumber(-160.0 / 9, egyptian), "\u061c-١٧٫٧٧٧٧٧٧٧٧٧٧٧٧٨");
    // "%.15G" gives "3.048E+19", and its digits, point, exponent and plus are each swapped for the
    // Egyptian forms.
    EXPECT_EQ(model::writeNumber(3.048e19, egyptian), "٣٫٠٤٨اس\u061c+١٩");
    // Negative zero is written as the locale's zero with no sign.
    EXPECT_EQ(model::writeNumber(-0.0, egyptian), "٠");
    EXPECT_EQ(model::writeNumber(3.048e19, german), "3,048E+19");

    ControlModel m(german);
    m.select(4);
    m.setText(1, "1,5");
    m.convert();
    // Mode 4 multiplies feet by 0.3048, as its row above turns 10 into 3.048, so 1,5 feet gives
    // 0.4572, written with the comma.
    EXPECT_EQ(m.state().text3, "0,4572");
}

} // namespace
