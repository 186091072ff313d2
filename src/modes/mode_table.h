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

// A unit a label shows: its caption above the box, and its form after a number in the report's
// line, which a language may decline with the number (runtime::counted).
struct Unit {
    runtime::Message caption;
    runtime::Message counted;
};

// Every unit a unit label can show, each in one row for the window and the report alike: the
// modes' units, and the captions the window opens with. A new unit is a new row here.
namespace units {
// clang-format off
inline constexpr Unit fahrenheight{
    //: A unit: degrees Fahrenheit. The English original misspells it; write the unit as your
    //: language spells it.
    TRANSLATABLE("Mode", "Fahrenheight"),
    //: A unit after its number in the report's line: degrees Fahrenheit (the English original
    //: misspells it). Write one word or symbol for every number, or an ICU plural pattern over
    //: your language's plural categories, one form in braces for each, such as
    //: "one {pied} other {pieds}".
    TRANSLATABLE("Counted unit", "Fahrenheight")};
inline constexpr Unit fahrenheit{
    //: A unit: degrees Fahrenheit, spelt right here.
    TRANSLATABLE("Mode", "Fahrenheit"),
    //: A unit after its number in the report's line: degrees Fahrenheit. One word or symbol for
    //: every number, or a plural pattern such as "one {pied} other {pieds}".
    TRANSLATABLE("Counted unit", "Fahrenheit")};
inline constexpr Unit celsius{
    //: A unit: degrees Celsius.
    TRANSLATABLE("Mode", "Celsius"),
    //: A unit after its number in the report's line: degrees Celsius. One word or symbol for
    //: every number, or a plural pattern such as "one {pied} other {pieds}".
    TRANSLATABLE("Counted unit", "Celsius")};
inline constexpr Unit pounds{
    //: A unit: pounds (weight), abbreviated; also above the value box as the window opens.
    TRANSLATABLE("Mode", "Lbs"),
    //: A unit after its number in the report's line: pounds (weight), abbreviated in English.
    //: One word or symbol for every number, or a plural pattern such as
    //: "one {pied} other {pieds}".
    TRANSLATABLE("Counted unit", "Lbs")};
inline constexpr Unit ounces{
    //: A unit: ounces (weight), abbreviated.
    TRANSLATABLE("Mode", "Ozs"),
    //: A unit after its number in the report's line: ounces (weight), abbreviated in English.
    //: One word or symbol for every number, or a plural pattern such as
    //: "one {pied} other {pieds}".
    TRANSLATABLE("Counted unit", "Ozs")};
inline constexpr Unit ouncesAtStart{
    //: The unit above the ounces box as the window opens: ounces, abbreviated.
    TRANSLATABLE("Converter", "Oz"),
    //: The same unit as "Ozs": ounces, as the window opens. Translate both alike.
    TRANSLATABLE("Counted unit", "Oz")};
inline constexpr Unit grams{
    //: A unit: grams, in lower case in the English original.
    TRANSLATABLE("Mode", "grams"),
    //: A unit after its number in the report's line: grams. One word or symbol for every
    //: number, or a plural pattern such as "one {pied} other {pieds}".
    TRANSLATABLE("Counted unit", "grams")};
inline constexpr Unit gramsAtStart{
    //: The unit above the result box as the window opens.
    TRANSLATABLE("Converter", "Grams"),
    //: The same unit as "grams", as the window opens. Translate both alike.
    TRANSLATABLE("Counted unit", "Grams")};
inline constexpr Unit kilograms{
    //: A unit: kilograms, for a result of 1000 grams or more.
    TRANSLATABLE("Mode", "Kilograms"),
    //: A unit after its number in the report's line: kilograms. One word or symbol for every
    //: number, or a plural pattern such as "one {pied} other {pieds}".
    TRANSLATABLE("Counted unit", "Kilograms")};
inline constexpr Unit feet{
    //: A unit of length: feet.
    TRANSLATABLE("Mode", "Feet"),
    //: A unit after its number in the report's line: feet (length). One word or symbol for
    //: every number, or a plural pattern such as "one {pied} other {pieds}".
    TRANSLATABLE("Counted unit", "Feet")};
inline constexpr Unit metres{
    //: A unit of length: metres.
    TRANSLATABLE("Mode", "Metres"),
    //: A unit after its number in the report's line: metres. One word or symbol for every
    //: number, or a plural pattern such as "one {pied} other {pieds}".
    TRANSLATABLE("Counted unit", "Metres")};
inline constexpr Unit kilometres{
    //: A unit of length: kilometres.
    TRANSLATABLE("Mode", "Kilometres"),
    //: A unit after its number in the report's line: kilometres. One word or symbol for every
    //: number, or a plural pattern such as "one {pied} other {pieds}".
    TRANSLATABLE("Counted unit", "Kilometres")};
inline constexpr Unit miles{
    //: A unit of length: miles.
    TRANSLATABLE("Mode", "Miles"),
    //: A unit after its number in the report's line: miles. One word or symbol for every
    //: number, or a plural pattern such as "one {pied} other {pieds}".
    TRANSLATABLE("Counted unit", "Miles")};
inline constexpr Unit squareYards{
    //: A unit of area: square yards.
    TRANSLATABLE("Mode", "Square Yards"),
    //: A unit after its number in the report's line: square yards. One word or symbol for every
    //: number, or a plural pattern such as "one {pied} other {pieds}".
    TRANSLATABLE("Counted unit", "Square Yards")};
inline constexpr Unit squareMetres{
    //: A unit of area: square metres.
    TRANSLATABLE("Mode", "Square Metres"),
    //: A unit after its number in the report's line: square metres. One word or symbol for
    //: every number, or a plural pattern such as "one {pied} other {pieds}".
    TRANSLATABLE("Counted unit", "Square Metres")};
// clang-format on

// The second unit of a mode that captions Label2 with nothing, yet leaves it shown.
inline constexpr Unit none{{"Mode", ""}, {"Counted unit", ""}};

inline constexpr const Unit* all[] = {
    &fahrenheight,  &fahrenheit, &celsius,      &pounds,      &ounces,
    &ouncesAtStart, &grams,      &gramsAtStart, &kilograms,   &feet,
    &metres,        &kilometres, &miles,        &squareYards, &squareMetres,
};
} // namespace units

// The unit whose caption is `english` in English, or none.
constexpr const Unit* unitNamed(std::string_view english) {
    for (const Unit* unit : units::all)
        if (unit->caption.english == english)
            return unit;
    return nullptr;
}

// A larger unit the result is shown in once it reaches one of it.
struct LargerUnit {
    Unit unit;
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
    Unit valueUnit;
    std::optional<Unit> secondUnit; // none: Label2 and Text2 are hidden
    Formula formula;
    Unit resultUnit;
    std::optional<LargerUnit> largerUnit;
    // Its line of the report, one sentence: %1 the value and %2 its unit, then, where the
    // ounces show, %3 the ounces and %4 their unit; then the result and its unit.
    runtime::Message reportSentence;
    ReportCut reportCut;
};

// Every text here is the mode's own English, translated where the window shows it or the report
// prints it.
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

inline constexpr auto modeTable = [] {
    using enum EmptyResult;
    using enum ReportCut;
    // clang-format off
    return std::to_array<Mode>({
        // number, button, shows ounces, empties value; empty result, value unit, second unit,
        // formula, result unit, larger unit; report sentence, report cut
        {1, "Option1", false, true,
            Stays, units::fahrenheight, std::nullopt, ofValue<fahrenheitToCelsius>,
            units::celsius, std::nullopt,
            lowerSentence, OnePiece},
        {2, "Option2", false, false,
            Stays, units::celsius, units::none, ofValue<celsiusToFahrenheit>,
            units::fahrenheit, std::nullopt,
            lowerSentence, AfterResult},
        {3, "Option3", true, false,
            Stays, units::pounds, units::ounces, poundsAndOuncesToGrams,
            units::grams, LargerUnit{units::kilograms, gramsPerKilogram},
            ouncesSentence, AfterValue},
        {4, "Option4", false, false,
            BecomesZero, units::feet, units::none, ofValue<feetToMetres>,
            units::metres, std::nullopt,
            upperSentence, OnePiece},
        // The button reads "Kilometres to Metres" and Label2 "Metres", yet the mode converts
        // kilometres to miles, as Label3's "Miles" says: that is the conversion the program
        // offers, and the captions are its own texts, kept as they stand.
        {5, "Option5", false, false,
            BecomesZero, units::kilometres, units::metres, ofValue<kilometresToMiles>,
            units::miles, std::nullopt,
            upperSentence, OnePiece},
        {6, "Option6", false, false,
            BecomesZero, units::squareYards, units::none, ofValue<squareYardsToSquareMetres>,
            units::squareMetres, std::nullopt,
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
