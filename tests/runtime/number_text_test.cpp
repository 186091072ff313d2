// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/locale_notation.h"
#include "runtime/number_text.h"
#include "runtime/runtime_error.h"

#include <QChar>
#include <QLocale>
#include <QString>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

using runtime::checkedResult;
using runtime::NumberNotation;
using runtime::numberToText;
using runtime::RuntimeError;
using runtime::textToNumber;

namespace {

const NumberNotation cNotation;

struct Reading {
    const char* text;
    double value;
};

// clang-format off
const Reading readings[] = {
    {"212", 212},         {"-40", -40},        {"+7", 7},          {"0", 0},
    {"3.25", 3.25},       {".5", 0.5},         {"5.", 5},          {"  12  ", 12},
    {"\t8", 8},           {"1e3", 1000},       {"1E-2", 0.01},     {"2.5e+2", 250},
    {"-0", 0},            {"00012", 12},       {"1e-400", 0},      {"1.7976931348623157e308", 1.7976931348623157e308},
    // The written text of the largest double, a hair past it, reads back as it.
    {"1.79769313486232E+308", 1.7976931348623157e308}, {"-1.79769313486232e308", -1.7976931348623157e308},
    // Digits of any one script: full-width as a Japanese input method types them, with its sign
    // and marks; Arabic-Indic, Devanagari, Thai; the exponent's digits in the same script.
    {"１０", 10},         {"１０．５", 10.5},    {"－５", -5},        {"＋７", 7},
    {"１ｅ３", 1000},     {"１Ｅ－２", 0.01},    {"١٠", 10},          {"١.٥", 1.5},
    {"١e٣", 1000},        {"१०", 10},           {"๑๒", 12},          {"٣", 3},
    {"１２", 12},         {"-۱۵", -15},
    // As a Japanese input method in kana mode writes them: the ideographic full stop for the
    // point, the long-vowel mark for the minus.
    {"１。５", 1.5},       {"ー４０", -40},      {"ー１。２５ｅー１", -0.125},
};
// clang-format on

// clang-format off
const char* const refusals[] = {
    "",   "   ", "abc", "12a", "1,000", "3,5", "0x1A", "inf", "-inf", "nan",  "1e999",
    "-1e999", "1.79769313486233E+308", ".", "+", "-", "e5", "1e", "1e+", "1.2.3", "1 2", "--1",
    // Two scripts in one number, the exponent's included; a full-width comma groups here.
    "1٠", "١0", "１0", "1e٣", "١e3", "١۰", "１，０００", "１２ａ", "－－１", "１．２．３",
    // The long-vowel mark is a minus only before a number; the full stop a point only inside one.
    "ー", "４ー", "ーー１", "。", "１。２。３", "ー。",
};
// clang-format on

struct Writing {
    double value;
    const char* text;
};

// clang-format off
const Writing writings[] = {
    {100, "100"},
    {1.008, "1.008"},
    {-160.0 / 9, "-17.7777777777778"},
    {10 * 0.3048, "3.048"},
    {3.048e19, "3.048E+19"},
    {1e-5, "1E-05"},
    {0.0001, "0.0001"},
    {1e15, "1E+15"},
    {999999999999999, "999999999999999"},
    {-999999999999999, "-999999999999999"},
    {-1e15, "-1E+15"},
    {-3.048e19, "-3.048E+19"},
    {-40, "-40"},
    {-0.0, "0"},
    {0.1 + 0.2, "0.3"},
    {5 / 1.609344, "3.10685596118667"},
    {1.7976931348623157e308, "1.79769313486232E+308"},
    {4.9406564584124654e-324, "4.94065645841247E-324"},
};
// clang-format on

// Runs every case of the number tables in the C locale's notation; used under more than one
// process locale.
void checkNumberTables() {
    for (const Reading& r : readings)
        EXPECT_EQ(textToNumber(r.text, cNotation), r.value) << '"' << r.text << '"';
    for (const char* text : refusals)
        EXPECT_THROW(textToNumber(text, cNotation), RuntimeError) << '"' << text << '"';
    for (const Writing& w : writings)
        EXPECT_EQ(numberToText(w.value, cNotation), w.text) << w.value;
}

} // namespace

TEST(NumberText, ReadsAndWritesPlainDecimals) {
    checkNumberTables();
}

TEST(NumberText, IgnoresALocaleWithADecimalComma) {
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the de_DE.UTF-8 locale is missing; scripts/setup.sh generates it";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    checkNumberTables();
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(NumberText, WrittenNumbersReadBackToFifteenDigits) {
    for (double value : {1.0 / 3, -2.0 / 7, 6.02214076e23, 1.602176634e-19, 123456.789012345})
        EXPECT_NEAR(textToNumber(numberToText(value, cNotation), cNotation), value,
                    std::abs(value) * 1e-14)
            << value;
}

TEST(NumberText, FloatingPointCheckRefusesOnlyInfinityAndNotANumber) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_THROW(checkedResult(inf), RuntimeError);
    EXPECT_THROW(checkedResult(-inf), RuntimeError);
    EXPECT_THROW(checkedResult(std::numeric_limits<double>::quiet_NaN()), RuntimeError);
    EXPECT_EQ(checkedResult(1e-320), 1e-320); // underflow is no fault
    EXPECT_EQ(checkedResult(-5), -5);
}

namespace {

// How a number is read and written in one locale, as a user of it would type and expect it.
struct LocaleCases {
    const char* locale;
    std::vector<Reading> readings;
    std::vector<std::string> refusals;
    std::vector<Writing> writings;
};

// In every locale: white space of any kind around the number, as a paste brings it, and the
// minus sign U+2212; refused alike everywhere: what is no number in any notation.
// clang-format off
const std::vector<Reading> everywhereReadings = {
    {"212", 212},          {"+7", 7},           {"-40", -40},          {"1e3", 1000},
    {"12\n", 12},          {"\t12", 12},        {"\u00a012", 12},      {"12\u2009", 12},
    {"\u221240", -40},     {"\r\n 7 \u202f", 7}, {"\u3000-3\u2028", -3}, {"\u2212" "0", 0},
    {"\u0663", 3},        {"\uff11\uff12", 12},  {"\u0967\u0966", 10},   {"\uff0d\uff11", -1},
};
const std::vector<std::string> everywhereRefusals = {
    "", "\n", "\u00a0", "abc", "12a", "1 2", "1\u00a02", "\u200b12", "0x1A", "inf", "nan", "1e999",
    "1\u0660", "\u06610", "\u0967" "0", "--1", "\u2212-1", "-\u22121", "e5", "1e", "+", "\u2212",
};

const LocaleCases localeCases[] = {
    {"C",
     {{"1.5", 1.5}, {"-2.5e3", -2500}, {".5", 0.5}},
     {"1,5", "1,500", "1,500.25", "1.5.0", "1.5,0"},
     {{0.4572, "0.4572"}, {-160.0 / 9, "-17.7777777777778"}, {1234567.5, "1234567.5"}, {3.048e19, "3.048E+19"}}},
    // An unknown locale is the C locale.
    {"xx_YY",
     {{"1.5", 1.5}, {"-2.5e3", -2500}},
     {"1,5", "1,500"},
     {{0.4572, "0.4572"}, {3.048e19, "3.048E+19"}}},
    {"en_US",
     {{"1.5", 1.5}, {"1500", 1500}, {"-0.25", -0.25}},
     {"1,500", "1,5", "1,500.25", "1.5.0"},
     {{0.4572, "0.4572"}, {1500, "1500"}, {1234567.5, "1234567.5"}}},
    // The point groups digits here, so it is no decimal separator.
    {"de_DE",
     {{"1,5", 1.5}, {",5", 0.5}, {"5,", 5}, {"-1,5e3", -1500}, {"1500", 1500}, {"１，５", 1.5}},
     {"1.500", "1.5", "1.500,5", "1,5,0", "1,,5", "1,5.0", ".5", "１．５００"},
     {{0.4572, "0,4572"}, {-160.0 / 9, "-17,7777777777778"}, {3.048e19, "3,048E+19"}, {1e-5, "1E-05"},
      {1234567.5, "1234567,5"}, {1.008, "1,008"}}},
    // Grouping is a narrow no-break space; the point is free to be a decimal separator.
    {"fr_FR",
     {{"1,5", 1.5}, {"1.5", 1.5}, {"-0,25", -0.25}, {"1,5\u202f", 1.5}},
     {"1\u202f500", "1 500", "1\u00a0500", "1,5.0", "1.5,0", "1,,5", "1\u202f500,5"},
     {{0.4572, "0,4572"}, {1234567.5, "1234567,5"}}},
    // A decimal point, grouping by an apostrophe.
    {"de_CH",
     {{"1.5", 1.5}, {"-0.25", -0.25}},
     {"1,5", "1'500", "1\u2019500", "1.5.0", "1'500.5"},
     {{0.4572, "0.4572"}, {1234567.5, "1234567.5"}}},
    // The minus sign is U+2212; grouping is a no-break space.
    {"sv_SE",
     {{"1,5", 1.5}, {"1.5", 1.5}, {"\u22121,5", -1.5}, {"-1,5", -1.5}, {"1e\u22122", 0.01}, {"1×10^3", 1000}},
     {"1\u00a0500", "1 500", "1,5,0", "\u2212\u22121", "1,5.0"},
     {{0.4572, "0,4572"}, {-160.0 / 9, "\u221217,7777777777778"}, {3.048e19, "3,048×10^+19"}}},
    // Arabic-Indic digits, the Arabic decimal separator ٫ (the point is free too; ٬ groups), a
    // minus and plus after an Arabic letter mark, and اس for the exponent.
    {"ar_EG",
     {{"١٠", 10}, {"١٫٥", 1.5}, {"1٫5", 1.5}, {"١.٥", 1.5}, {"-١٫٥", -1.5}, {"\u061c-١٫٥", -1.5},
      {"١اس٣", 1000}, {"١اس\u061c-٢", 0.01}, {"١٫٥e٣", 1500}, {"１０．５", 10.5}, {"\u061c－١", -1}},
     {"١٬٠٠٠", "1٫٠", "١٫5", "١اس3", "1,5", "١٫٥٫٠", "\u061c-\u061c-١"},
     {{0.4572, "٠٫٤٥٧٢"}, {-160.0 / 9, "\u061c-١٧٫٧٧٧٧٧٧٧٧٧٧٧٧٨"}, {3.048e19, "٣٫٠٤٨اس\u061c+١٩"},
      {1e-5, "١اس\u061c-٠٥"}, {1234567.5, "١٢٣٤٥٦٧٫٥"}, {100, "١٠٠"}, {-0.0, "٠"}}},
    // Extended Arabic-Indic digits, a minus after a left-to-right mark, ×۱۰^ for the exponent.
    {"fa_IR",
     {{"۱۰", 10}, {"۱٫۵", 1.5}, {"\u2212۱٫۵", -1.5}, {"۱×۱۰^۳", 1000}, {"١٠", 10}},
     {"۱٠", "۱٬۵۰۰", "1۰"},
     {{0.4572, "۰٫۴۵۷۲"}, {-1.5, "\u200e\u2212۱٫۵"}, {3.048e19, "۳٫۰۴۸×۱۰^\u200e+۱۹"}}},
    // Bengali digits with a decimal point.
    {"bn_BD",
     {{"১০", 10}, {"১.৫", 1.5}, {"১.৫E৩", 1500}},
     {"১,৫০০", "১0"},
     {{0.4572, "০.৪৫৭২"}, {3.048e19, "৩.০৪৮E+১৯"}, {-2.5, "-২.৫"}}},
    // Hindi and Thai desktops write Latin digits, and read their own script's as well.
    {"hi_IN",
     {{"१०", 10}, {"१.५", 1.5}, {"10", 10}},
     {"1०", "१,५००"},
     {{0.4572, "0.4572"}, {3.048e19, "3.048E+19"}}},
    {"th_TH",
     {{"๑๐", 10}, {"๑.๕", 1.5}},
     {"๑0", "๑,๕๐๐"},
     {{0.4572, "0.4572"}}},
    // A decimal point: the full-width one is one too, the full-width comma groups.
    {"ja_JP",
     {{"１０", 10}, {"１０．５", 10.5}, {"１０.５", 10.5}, {"－１．５", -1.5}},
     {"１，０００", "1０", "１０，５"},
     {{0.4572, "0.4572"}}},
};
// clang-format on

// The number a text reads as, or not-a-number where it is refused.
double readOrNan(const std::string& text, const NumberNotation& notation) {
    try {
        return textToNumber(text, notation);
    } catch (const RuntimeError&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

} // namespace

TEST(NumberText, FollowsTheLocalesNotation) {
    for (const LocaleCases& l : localeCases) {
        const NumberNotation notation = runtime::notationOf(QLocale(l.locale));
        std::vector<Reading> all = everywhereReadings;
        all.insert(all.end(), l.readings.begin(), l.readings.end());
        for (const Reading& r : all)
            EXPECT_EQ(readOrNan(r.text, notation), r.value) << l.locale << ": \"" << r.text << '"';
        std::vector<std::string> refused = everywhereRefusals;
        refused.insert(refused.end(), l.refusals.begin(), l.refusals.end());
        for (const std::string& text : refused)
            EXPECT_THROW(textToNumber(text, notation), RuntimeError)
                << l.locale << ": \"" << text << '"';
        for (const Writing& w : l.writings)
            EXPECT_EQ(numberToText(w.value, notation), w.text) << l.locale << ": " << w.value;
    }
}

TEST(NumberText, WrittenResultsReadBackToTheSameTextInEveryLocale) {
    const double values[] = {1.0 / 3,
                             -2.0 / 7,
                             6.02214076e23,
                             1.602176634e-19,
                             0.4572,
                             1e15,
                             -160.0 / 9,
                             123456.789012345,
                             1.008e-5,
                             4.9406564584124654e-324,
                             1.7976931348623157e308};
    for (const LocaleCases& l : localeCases) {
        const NumberNotation notation = runtime::notationOf(QLocale(l.locale));
        for (double value : values) {
            const std::string text = numberToText(value, notation);
            double back = 0;
            ASSERT_NO_THROW(back = textToNumber(text, notation)) << l.locale << ": " << text;
            EXPECT_EQ(numberToText(back, notation), text) << l.locale;
            EXPECT_NEAR(back, value, std::abs(value) * 1e-14) << l.locale << ": " << text;
        }
    }
}

// Qt's character table is the independent word on which characters are decimal digits: each of
// them reads, twice over, as its value eleven times; a character just before or after a run of
// ten that is no digit itself is refused.
TEST(NumberText, ReadsEveryDecimalDigitOfUnicodeAndNothingElse) {
    const auto text = [](char32_t c) { return QString::fromUcs4(&c, 1).toStdString(); };
    const auto isDigit = [](char32_t c) {
        return QChar::category(c) == QChar::Number_DecimalDigit;
    };
    int digits = 0;
    for (char32_t c = 0; c <= QChar::LastValidCodePoint; ++c) {
        if (!isDigit(c))
            continue;
        ++digits;
        EXPECT_EQ(readOrNan(text(c) + text(c), cNotation), QChar::digitValue(c) * 11)
            << "U+" << std::hex << static_cast<unsigned>(c);
        for (char32_t next : {c - 1, c + 1}) {
            if (!isDigit(next)) {
                EXPECT_THROW(textToNumber(text(next), cNotation), RuntimeError)
                    << "U+" << std::hex << static_cast<unsigned>(next);
            }
        }
    }
    EXPECT_EQ(digits, 660); // Unicode 14's
    // Numbers that are no decimal digits: superscript, circled, Roman, fractions, CJK numerals.
    for (const char* other : {"²", "①", "Ⅷ", "½", "〇", "一", "٢½", "𝟏²"})
        EXPECT_THROW(textToNumber(other, cNotation), RuntimeError) << other;
}
