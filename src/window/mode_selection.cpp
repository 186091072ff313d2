// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/mode_selection.h"

#include "modes/mode_table.h"
#include "window/converter.h"

namespace {

// Applies the mode table's row for `mode` to the window; modeOf gets the number as the handlers
// below pass it, 1 to 6.
void selectMode(Converter& form, int mode) {
    const Mode& selected = modeOf(mode);
    // Label2 shows again with Text2, as a Convert in mode 1 hid both.
    form.Text2.setVisible(selected.showsOunces);
    // Label2 is only ever shown here, never hidden: a mode without ounces leaves its visibility as
    // it was.
    if (selected.showsOunces)
        form.Label2.setVisible(true);
    if (selected.emptiesValue)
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
