// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/mode_selection.h"

#include "window/converter.h"

#include <array>

namespace {

struct ModeSelection {
    bool showsOunces; // Text2, with its unit Label2, which a Convert in mode 1 hid
    bool emptiesValue;
};

constexpr std::array<ModeSelection, 6> modeTable{{
    {false, true},  // 1 Fahrenheight to Celsius
    {false, false}, // 2 Celsius to Fahrenheight
    {true, false},  // 3 Lbs and Ozs to grams
    {false, false}, // 4 Feet to Metres
    {false, false}, // 5 Kilometres to Metres
    {false, false}, // 6 Sq.Yards to Sq. Metres
}};

void selectMode(Converter& form, int mode) {
    const ModeSelection& selection = modeTable.at(static_cast<std::size_t>(mode - 1));
    form.Text2.setVisible(selection.showsOunces);
    if (selection.showsOunces)
        form.Label2.setVisible(true);
    if (selection.emptiesValue)
        form.Text1.setText("");
    form.Label1.setCaption("");
    form.Label2.setCaption("");
    form.Label3.setCaption("");
}

} // namespace

void Option1_Click(Converter& form) {
    selectMode(form, 1);
}
void Option2_Click(Converter& form) {
    selectMode(form, 2);
}
void Option3_Click(Converter& form) {
    selectMode(form, 3);
}
void Option4_Click(Converter& form) {
    selectMode(form, 4);
}
void Option5_Click(Converter& form) {
    selectMode(form, 5);
}
void Option6_Click(Converter& form) {
    selectMode(form, 6);
}
