// SPDX-License-Identifier: GPL-3.0-or-later
#include "lifetime/startup.h"

#include "window/converter.h"
#include "window/event_routing.h"

using runtime::Buttons;

void Form_Load(Converter& form) {
    runtime::MessageBoxes& boxes = form.services().boxes;
    boxes.show("This Conversion Program belongs to Drovanek, who stole it off Quillane!!",
               Buttons::OkExclamation);
    boxes.show("Please Select a Converter", Buttons::Ok);
    form.Option3.select();
}

void loadAndShow(Converter& form) {
    dispatch(form, Form_Load);
    form.show();
}
