// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/convert_command.h"

#include "conversion/formulas.h"
#include "runtime/number_text.h"
#include "window/converter.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

using runtime::checkedResult;
using runtime::numberToText;
using runtime::textToNumber;

namespace {

// A mode that converts the one value in Text1.
struct SingleValueMode {
    int mode;
    bool defaultsResult; // whether an empty Text3 gets "0" too
    std::string_view valueUnit;
    std::optional<std::string_view> secondUnit; // none: hide Text2 and Label2
    double (*formula)(double);
    std::string_view resultUnit;
};

constexpr std::array<SingleValueMode, 5> singleValueModes{{
    {1, false, "Fahrenheight", std::nullopt, fahrenheitToCelsius, "Celsius"},
    {2, false, "Celsius", "", celsiusToFahrenheit, "Fahrenheit"},
    {4, true, "Feet", "", feetToMetres, "Metres"},
    {5, true, "Kilometres", "Metres", kilometresToMiles, "Miles"},
    {6, true, "Square Yards", "", squareYardsToSquareMetres, "Square Metres"},
}};

// An empty box counts as 0; a box of blanks is not empty and is left to fail.
void defaultIfEmpty(TextBox& box) {
    if (box.text().empty())
        box.setText("0");
}

void convertSingleValue(Converter& form, const SingleValueMode& mode) {
    defaultIfEmpty(form.Text1);
    defaultIfEmpty(form.Text2);
    if (mode.defaultsResult)
        defaultIfEmpty(form.Text3);
    form.Label1.setCaption(mode.valueUnit);
    if (mode.secondUnit) {
        form.Label2.setCaption(*mode.secondUnit);
    } else {
        form.Label2.setVisible(false);
        form.Text2.setVisible(false);
    }
    const runtime::NumberNotation& notation = form.services().notation;
    const double x = textToNumber(form.Text1.text(), notation);
    form.Text3.setText(numberToText(checkedResult(mode.formula(x)), notation));
    form.Label3.setCaption(mode.resultUnit);
}

void convertPoundsAndOunces(Converter& form) {
    defaultIfEmpty(form.Text1);
    defaultIfEmpty(form.Text2);
    form.Label1.setCaption("Lbs");
    form.Label2.setCaption("Ozs");
    const runtime::NumberNotation& notation = form.services().notation;
    const double ounces = textToNumber(form.Text2.text(), notation);
    const double pounds = textToNumber(form.Text1.text(), notation);
    const double grams = checkedResult(poundsAndOuncesToGrams(pounds, ounces));
    if (grams < gramsPerKilogram) {
        form.Label3.setCaption("grams");
        form.Text3.setText(numberToText(grams, notation));
    }
    if (grams >= gramsPerKilogram) {
        form.Label3.setCaption("Kilograms");
        form.Text3.setText(numberToText(grams / gramsPerKilogram, notation));
    }
}

void convertIn(Converter& form, int mode) {
    if (mode == 3)
        return convertPoundsAndOunces(form);
    const auto* row = std::find_if(singleValueModes.begin(), singleValueModes.end(),
                                   [mode](const SingleValueMode& m) { return m.mode == mode; });
    convertSingleValue(form, *row);
}

} // namespace

void Command1_click(Converter& form) {
    try {
        for (int mode = 1; mode <= 6; ++mode)
            if (form.option(mode).value())
                convertIn(form, mode);
    } catch (const runtime::RuntimeError&) {
        form.services().boxes.show("Enter Digits", runtime::Buttons::OkExclamation, "ERROR");
        form.Text1.setText("");
    }
}
