// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modes/formulas.h"
#include "runtime/translation.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// What an empty result box becomes when a mode converts.
enum class EmptyResult { Stays, BecomesZero };

// A larger unit the result is shown in once it reaches one of it.
struct LargerUnit {
    runtime::Message name;
    double size; // in the result's own unit
};

// Where a mode's line of the report is cut into the two pieces printed one after the other: after
// the argument that stands for the value's last unit, or for the result.
enum class ReportCut {
    OnePiece,
    AfterValue,  // the value with its units, then the rest
    AfterResult, // up to the result, then the rest
};

// Every formula takes the value in Text1 and the ounces in Text2, 0 in a mode without them.
using Formula = double (*)(double value, double ounces);

// A formula of the value alone, as the table takes it.
template <double (*formula)(double)> double ofValue(double value, double /*ounces*/) {
    return formula(value);
}

// One conversion mode, all that the window, the Convert command and the report know of it. Its
// button's caption and place are in the window's design.
struct Mode {
    int number; // mode n is the table's nth row; Convert and the report take them in this order
    std::string_view optionButton;
    // Selecting it:
    bool showsOunces;  // Text2 is shown; Convert then reads it and the report prints it
    bool emptiesValue; // Text1
    // Converting in it, the units captioned in Label1, Label2 and Label3:
    EmptyResult emptyResult;
    runtime::Message valueUnit;
    std::optional<runtime::Message> secondUnit; // none: Label2 and Text2 are hidden
    Formula formula;
    runtime::Message resultUnit;
    std::optional<LargerUnit> largerUnit;
    // Its line of the report, one sentence: %1 the value and %2 its unit, then, where the
    // ounces show, %3 the ounces and %4 their unit; then the result and its unit.
    runtime::Message reportSentence;
    ReportCut reportCut;
};

// Every text here is the mode's own English, translated where the window shows it or the report
// prints it. A unit is marked as the caption of the label above its box; the report counts it
// with its number (report/report_lines.cpp).
//: The report's line for a conversion: %1 the value, %2 its unit, %3 the result, %4 its unit,
//: each unit in the form its number counts (context "Counted unit"). The English original joins
//: the verb to the result ("into100"); write the sentence as your language needs it.
inline constexpr runtime::Message lowerSentence =
    TRANSLATABLE("Mode", "%1 %2 Is Converted into%3 %4");
//: The report's line for pounds and ounces: %1 the pounds, %2 their unit, %3 the ounces, %4 their
//: unit, %5 the result, %6 its unit, each unit in the form its number counts (context "Counted
//: unit"). The English original joins the pounds' unit to the ounces ("Lbs3") and the verb to the
//: result ("into980"); write the sentence as your language needs it.
inline constexpr runtime::Message ouncesSentence =
    TRANSLATABLE("Mode", "%1 %2%3 %4 Is Converted into%5 %6");
//: The report's line for a conversion: %1 the value, %2 its unit, %3 the result, %4 its unit,
//: each unit in the form its number counts (context "Counted unit"). The English original
//: capitalises "Into" and joins it to the result ("Into3.048"); write the sentence as your
//: language needs it.
inline constexpr runtime::Message upperSentence =
    TRANSLATABLE("Mode", "%1 %2 Is Converted Into%3 %4");

// The second unit of a mode that captions Label2 with nothing, yet leaves it shown.
inline constexpr runtime::Message noUnit{"Mode", ""};

inline constexpr auto modeTable = [] {
    using enum EmptyResult;
    using enum ReportCut;
    // clang-format off
    return std::to_array<Mode>({
        // number, button, shows ounces, empties value; empty result, value unit, second unit,
        // formula, result unit, larger unit; report sentence, report cut
        {1, "Option1", false, true,
            //: A unit: degrees Fahrenheit. The English original misspells it; write the unit as
            //: your language spells it.
            Stays, TRANSLATABLE("Mode", "Fahrenheight"), std::nullopt, ofValue<fahrenheitToCelsius>,
            //: A unit: degrees Celsius.
            TRANSLATABLE("Mode", "Celsius"), std::nullopt,
            lowerSentence, OnePiece},
        {2, "Option2", false, false,
            Stays, TRANSLATABLE("Mode", "Celsius"), noUnit, ofValue<celsiusToFahrenheit>,
            //: A unit: degrees Fahrenheit, spelt right here.
            TRANSLATABLE("Mode", "Fahrenheit"), std::nullopt,
            lowerSentence, AfterResult},
        {3, "Option3", true, false,
            //: A unit: pounds (weight), abbreviated.
            Stays, TRANSLATABLE("Mode", "Lbs"),
            //: A unit: ounces (weight), abbreviated.
            TRANSLATABLE("Mode", "Ozs"), poundsAndOuncesToGrams,
            //: A unit: grams, in lower case in the English original.
            TRANSLATABLE("Mode", "grams"),
            //: A unit: kilograms, for a result of 1000 grams or more.
            LargerUnit{TRANSLATABLE("Mode", "Kilograms"), gramsPerKilogram},
            ouncesSentence, AfterValue},
        {4, "Option4", false, false,
            //: A unit of length: feet.
            BecomesZero, TRANSLATABLE("Mode", "Feet"), noUnit, ofValue<feetToMetres>,
            //: A unit of length: metres.
            TRANSLATABLE("Mode", "Metres"), std::nullopt,
            upperSentence, OnePiece},
        // The button reads "Kilometres to Metres" and Label2 "Metres", yet the mode converts
        // kilometres to miles, as Label3's "Miles" says: that is the conversion the program
        // offers, and the captions are its own texts, kept as they stand.
        {5, "Option5", false, false,
            //: A unit of length: kilometres.
            BecomesZero, TRANSLATABLE("Mode", "Kilometres"), TRANSLATABLE("Mode", "Metres"),
            ofValue<kilometresToMiles>,
            //: A unit of length: miles.
            TRANSLATABLE("Mode", "Miles"), std::nullopt,
            upperSentence, OnePiece},
        {6, "Option6", false, false,
            //: A unit of area: square yards.
            BecomesZero, TRANSLATABLE("Mode", "Square Yards"), noUnit, ofValue<squareYardsToSquareMetres>,
            //: A unit of area: square metres.
            TRANSLATABLE("Mode", "Square Metres"), std::nullopt,
            upperSentence, OnePiece},
    });
    // clang-format on
}();

inline constexpr std::size_t modeCount = modeTable.size();

// Mode n is the table's nth row, and its button is Option<n>.
static_assert([] {
    constexpr std::string_view kind = "Option";
    for (std::size_t i = 0; i < modeCount; ++i) {
        const Mode& mode = modeTable[i];
        if (mode.number != static_cast<int>(i + 1) || !mode.optionButton.starts_with(kind))
            return false;
        int n = 0;
        for (char digit : mode.optionButton.substr(kind.size()))
            n = n * 10 + (digit - '0');
        if (n != mode.number)
            return false;
    }
    return true;
}());

// The row of a mode, 1 to modeCount.
inline const Mode& modeOf(int number) {
    return modeTable.at(static_cast<std::size_t>(number - 1));
}
