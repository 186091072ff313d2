// SPDX-License-Identifier: GPL-3.0-or-later
#include "lifetime/startup.h"

#include "runtime/translation.h"
#include "window/converter.h"
#include "window/event_routing.h"

using runtime::Buttons;
using runtime::translated;

void Form_Load(Converter& form) {
    runtime::MessageBoxes& boxes = form.services().boxes;
    //: The first greeting, a joke: the program's author boasts that he stole it. Keep the names
    //: Drovanek and Quillane, and the cheek.
    boxes.show(translated(TRANSLATABLE("Start-up",
                                       "This Conversion Program belongs to Drovanek, who stole it "
                                       "off Quillane!!")),
               Buttons::OkExclamation);
    //: The second greeting: choose one of the conversions.
    boxes.show(translated(TRANSLATABLE("Start-up", "Please Select a Converter")), Buttons::Ok);
    form.Option3.select();
}

void loadAndShow(Converter& form) {
    dispatch(form, Form_Load);
    form.show();
}
