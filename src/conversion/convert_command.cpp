// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/convert_command.h"

#include "modes/mode_table.h"
#include "runtime/number_text.h"
#include "runtime/translation.h"
#include "window/converter.h"

using runtime::checkedResult;
using runtime::numberToText;
using runtime::textToNumber;
using runtime::translated;

namespace {

// An empty box counts as 0, written as the user's locale writes it (٠ in Egypt); a box of blanks
// is not empty and is left to fail.
void defaultIfEmpty(TextBox& box, const runtime::NumberNotation& notation) {
    if (box.text().empty())
        box.setText(numberToText(0, notation));
}

// The result in the mode's one unit: the box is written before its unit is captioned.
void showResult(Converter& form, const Mode& mode, double result) {
    form.Text3.setText(numberToText(result, form.services().notation));
    form.Label3.setUnit(mode.resultUnit);
}

// The result in whichever of two units suits its size, each captioned before the box is
// written; the two tests are on the same unchanged result.
void showResultInSuitedUnit(Converter& form, const Mode& mode, double result) {
    const runtime::NumberNotation& notation = form.services().notation;
    const LargerUnit& larger = *mode.largerUnit;
    if (result < larger.size) {
        form.Label3.setUnit(mode.resultUnit);
        form.Text3.setText(numberToText(result, notation));
    }
    if (result >= larger.size) {
        form.Label3.setUnit(larger.unit);
        form.Text3.setText(numberToText(result / larger.size, notation));
    }
}

void convertIn(Converter& form, const Mode& mode) {
    const runtime::NumberNotation& notation = form.services().notation;
    defaultIfEmpty(form.Text1, notation);
    defaultIfEmpty(form.Text2, notation);
    if (mode.emptyResult == EmptyResult::BecomesZero)
        defaultIfEmpty(form.Text3, notation);
    form.Label1.setUnit(mode.valueUnit);
    if (mode.secondUnit) {
        form.Label2.setUnit(*mode.secondUnit);
    } else {
        form.Label2.setVisible(false);
        form.Text2.setVisible(false);
    }
    const double ounces = mode.showsOunces ? textToNumber(form.Text2.text(), notation) : 0;
    const double value = textToNumber(form.Text1.text(), notation);
    const double result = checkedResult(mode.formula(value, ounces));
    if (mode.largerUnit)
        showResultInSuitedUnit(form, mode, result);
    else
        showResult(form, mode, result);
}

} // namespace

void Command1_click(Converter& form) {
    try {
        for (const Mode& mode : modeTable)
            if (form.option(mode.number).value())
                convertIn(form, mode);
    } catch (const runtime::RuntimeError&) {
        //: Said when a box holds no number.
        form.services().boxes.show(translated(TRANSLATABLE("Convert", "Enter Digits")),
                                   runtime::Buttons::OkExclamation,
                                   //: The title of the box that says "Enter Digits".
                                   translated(TRANSLATABLE("Convert", "ERROR")));
        form.Text1.setText("");
    }
}
