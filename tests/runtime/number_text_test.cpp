// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/number_text.h"
#include "runtime/runtime_error.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using runtime::checkedResult;
using runtime::numberToText;
using runtime::RuntimeError;
using runtime::textToNumber;

namespace {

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
};
// clang-format on

// clang-format off
const char* const refusals[] = {
    "",   "   ", "abc", "12a", "1,000", "3,5", "0x1A", "inf", "-inf", "nan",  "1e999",
    "-1e999", "1.79769313486233E+308", ".", "+", "-", "e5", "1e", "1e+", "1.2.3", "1 2", "--1", "٣", "１２",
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
    {-0.0, "0"},
    {0.1 + 0.2, "0.3"},
    {5 / 1.609344, "3.10685596118667"},
    {1.7976931348623157e308, "1.79769313486232E+308"},
    {4.9406564584124654e-324, "4.94065645841247E-324"},
};
// clang-format on

// Runs every case of the number tables; used under more than one process locale.
void checkNumberTables() {
    for (const Reading& r : readings)
        EXPECT_EQ(textToNumber(r.text), r.value) << '"' << r.text << '"';
    for (const char* text : refusals)
        EXPECT_THROW(textToNumber(text), RuntimeError) << '"' << text << '"';
    for (const Writing& w : writings)
        EXPECT_EQ(numberToText(w.value), w.text) << w.value;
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
        EXPECT_NEAR(textToNumber(numberToText(value)), value, std::abs(value) * 1e-14) << value;
}

TEST(NumberText, FloatingPointCheckRefusesOnlyInfinityAndNotANumber) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_THROW(checkedResult(inf), RuntimeError);
    EXPECT_THROW(checkedResult(-inf), RuntimeError);
    EXPECT_THROW(checkedResult(std::numeric_limits<double>::quiet_NaN()), RuntimeError);
    EXPECT_EQ(checkedResult(1e-320), 1e-320); // underflow is no fault
    EXPECT_EQ(checkedResult(-5), -5);
}
