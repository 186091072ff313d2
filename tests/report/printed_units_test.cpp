// SPDX-License-Identifier: GPL-3.0-or-later
// The report's units as the number before each counts them, printed from the real window through
// a private CUPS server and read back from the spooled document. The words are first those of the
// report tests' own catalogues (tests/report/catalogues), so the test holds whatever the shipped
// translations say; each row keeps the numeric notation it names. Then those the program ships, in
// languages whose numbers need more than CLDR's categories or whose review found a unit that did
// not agree.

#include "lifetime/language_cases.h"
#include "support/cups_window_fixture.h"
#include "support/installed_languages.h"

#include <string>
#include <vector>

using namespace cupstest;

namespace {

struct Row {
    const char* name;
    const char* language;
    runtime::NumberNotation notation;
    int mode;
    const char* value;  // typed into Text1
    const char* ounces; // typed into Text2 where the mode shows it
    const char* line;   // the report's line of the conversion
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

// French and Russian write a decimal comma, and group digits with a narrow or a plain no-break
// space.
const runtime::NumberNotation decimalComma{.decimalSeparator = ",", .groupSeparator = "\u00a0"};

// clang-format off
const Row rows[] = {
    {"French1Foot", "fr", decimalComma, 4, "1", "", "1 pied = 0,3048 mètre"},
    {"French10Feet", "fr", decimalComma, 4, "10", "", "10 pieds = 3,048 mètres"},
    {"Russian2Feet", "ru", decimalComma, 4, "2", "", "2 фута = 0,6096 метра"},
    // In the C locale's digits: pdftotext gives right-to-left runs back in an order of their own.
    {"Arabic10Feet", "ar", {}, 4, "10", "", "10 أقدام = 3.048 متر"},
    // Each unit by its own number: the pounds by theirs, the ounces by theirs.
    {"French1Pound2Ounces", "fr", decimalComma, 3, "1", "2", "1 livre et 2 onces = 504 grammes"},
    // Judged to the fifteenth significant digit, as the box shows it: a decimal, not one.
    {"RussianFifteenDigitsOfFeet", "ru", decimalComma, 4, "1,00000000000001", "",
     "1,00000000000001 фута = 0,304800000000003 метра"},
    // A result written with an exponent is judged with it: French counts 3,048E-05 as `many`,
    // which the pattern gives in its `other` form.
    {"FrenchMetresWithAnExponent", "fr", decimalComma, 4, "0,0001", "", "0,0001 pied = 3,048E-05 mètres"},
};
// clang-format on

class PrintedUnits : public ::testing::WithParamInterface<Row>,
                     private InstalledLanguages,
                     public CupsWindowTest {
  protected:
    PrintedUnits()
        : InstalledLanguages({GetParam().language}, REPORT_CATALOGUES),
          CupsWindowTest(GetParam().notation) {}
};

} // namespace

TEST_P(PrintedUnits, EachUnitTakesTheFormOfItsNumber) {
    selectMode(GetParam().mode);
    typeInto("Text1", GetParam().value);
    if (*GetParam().ounces)
        typeInto("Text2", GetParam().ounces);
    click("Command1");
    click("Command4");
    const std::vector<std::string> jobs = cups.waitForJobTexts(1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(languages::wordsOf(printedLines(jobs[0])),
              languages::wordsOf({"Conversion Report", "Drovanek", GetParam().line}));
}

INSTANTIATE_TEST_SUITE_P(Languages, PrintedUnits, ::testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct ShippedRow {
    const char* name;
    const char* language;
    const char* heading; // the report's heading in the language
    int mode;
    const char* value; // typed into Text1, in the C locale's notation
    const char* line;
};

void PrintTo(const ShippedRow& row, std::ostream* os) {
    *os << row.name;
}

// clang-format off
const ShippedRow shippedRows[] = {
    // Slovenian counts 3 and 103 with the plural, a decimal with the genitive singular.
    {"Slovenian3Feet", "sl", "Poročilo o pretvorbi", 4, "3", "3 čevlji = 0.9144 metra"},
    {"Slovenian103Feet", "sl", "Poročilo o pretvorbi", 4, "103", "103 čevlji = 31.3944 metra"},
    {"Slovenian1AndAHalfFeet", "sl", "Poročilo o pretvorbi", 4, "1.5", "1.5 čevlja = 0.4572 metra"},
    {"Slovenian104SquareYards", "sl", "Poročilo o pretvorbi", 6, "104",
     "104 kvadratni jardi = 86.95724544 kvadratnega metra"},
    // Icelandic's square yard declines as its other units do.
    {"Icelandic1SquareYard", "is", "Umreikningsskýrsla", 6, "1", "1 ferjard = 0.83612736 fermetrar"},
    {"Icelandic10SquareYards", "is", "Umreikningsskýrsla", 6, "10", "10 ferjardar = 8.3612736 fermetrar"},
};
// clang-format on

class ShippedUnits : public ::testing::WithParamInterface<ShippedRow>,
                     private InstalledLanguages,
                     public CupsWindowTest {
  protected:
    ShippedUnits() : InstalledLanguages({GetParam().language}) {}
};

} // namespace

TEST_P(ShippedUnits, EachUnitTakesTheFormOfItsNumber) {
    convert(GetParam().value, GetParam().mode);
    click("Command4");
    const std::vector<std::string> jobs = cups.waitForJobTexts(1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(languages::wordsOf(printedLines(jobs[0])),
              languages::wordsOf({GetParam().heading, "Drovanek", GetParam().line}));
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedUnits, ::testing::ValuesIn(shippedRows),
                         [](const auto& info) { return std::string(info.param.name); });
