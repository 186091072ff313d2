// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modes/formulas.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// What an empty result box becomes when a mode converts.
enum class EmptyResult { Stays, BecomesZero };

// A larger unit the result is shown in once it reaches one of it.
struct LargerUnit {
    std::string_view name;
    double size; // in the result's own unit
};

// Where a mode's line of the report is cut into the two pieces printed one after the other.
enum class ReportCut {
    OnePiece,
    BeforeVerb,       // the value with its units, then the verb, the result and its unit
    BeforeResultUnit, // the value, its unit, the verb and the result, then the result's unit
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
    std::string_view valueUnit;
    std::optional<std::string_view> secondUnit; // none: Label2 and Text2 are hidden
    Formula formula;
    std::string_view resultUnit;
    std::optional<LargerUnit> largerUnit;
    // Its line of the report:
    std::string_view reportVerb;
    ReportCut reportCut;
};

inline constexpr std::string_view lowerVerb = " Is Converted into";
inline constexpr std::string_view upperVerb = " Is Converted Into";

inline constexpr auto modeTable = [] {
    using enum EmptyResult;
    using enum ReportCut;
    // clang-format off
    return std::to_array<Mode>({
        // number, button, shows ounces, empties value; empty result, value unit, second unit,
        // formula, result unit, larger unit; report verb, report cut
        {1, "Option1", false, true,
            Stays, "Fahrenheight", std::nullopt, ofValue<fahrenheitToCelsius>, "Celsius", std::nullopt,
            lowerVerb, OnePiece},
        {2, "Option2", false, false,
            Stays, "Celsius", "", ofValue<celsiusToFahrenheit>, "Fahrenheit", std::nullopt,
            lowerVerb, BeforeResultUnit},
        {3, "Option3", true, false,
            Stays, "Lbs", "Ozs", poundsAndOuncesToGrams, "grams", LargerUnit{"Kilograms", gramsPerKilogram},
            lowerVerb, BeforeVerb},
        {4, "Option4", false, false,
            BecomesZero, "Feet", "", ofValue<feetToMetres>, "Metres", std::nullopt,
            upperVerb, OnePiece},
        // The button reads "Kilometres to Metres" and Label2 "Metres", yet the mode converts
        // kilometres to miles, as Label3's "Miles" says: that is the conversion the program
        // offers, and the captions are its own texts, kept as they stand.
        {5, "Option5", false, false,
            BecomesZero, "Kilometres", "Metres", ofValue<kilometresToMiles>, "Miles", std::nullopt,
            upperVerb, OnePiece},
        {6, "Option6", false, false,
            BecomesZero, "Square Yards", "", ofValue<squareYardsToSquareMetres>, "Square Metres", std::nullopt,
            upperVerb, OnePiece},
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
