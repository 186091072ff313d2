// SPDX-License-Identifier: GPL-3.0-or-later
#include "lifetime/reset_and_exit.h"

#include "window/converter.h"

using runtime::Answer;
using runtime::Buttons;
using runtime::endProgram;

void Command2_Click(Converter& form) {
    form.Text1.setText("");
    form.Text2.setText("");
    form.Text3.setText("");
    form.services().boxes.show("you love it!", Buttons::Ok, "you can't get enough of it!");
}

void Command3_Click(Converter& form) {
    runtime::MessageBoxes& boxes = form.services().boxes;
    if (boxes.show("Do you want it with Tamzik?", Buttons::YesNoQuestion, "Do you love it?") !=
        Answer::No) {
        if (boxes.show("you make me sick!!", Buttons::Ok, "thats disgusting") == Answer::Ok)
            endProgram();
    }
    if (boxes.show("yeah right!!", Buttons::Ok, "bollocks") == Answer::Ok)
        endProgram();
}

void Exit_Click(Converter& form) {
    if (form.services().boxes.show("Do you want to quit", Buttons::YesNoQuestion, "Quit") ==
        Answer::Yes)
        endProgram();
}
