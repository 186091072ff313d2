// SPDX-License-Identifier: GPL-3.0-or-later
#include "lifetime/reset_and_exit.h"

#include "runtime/translation.h"
#include "window/converter.h"

using runtime::Answer;
using runtime::Buttons;
using runtime::endProgram;
using runtime::translated;

void Command2_Click(Converter& form) {
    form.Text1.setText("");
    form.Text2.setText("");
    form.Text3.setText("");
    //: A joke box after Reset empties the boxes: the program teases the user for using it so
    //: much. Lower case as in the original; make it a tease in your language.
    form.services().boxes.show(
        translated(TRANSLATABLE("Reset and exit", "you love it!")), Buttons::Ok,
        //: The title of the box that says "you love it!", the same tease.
        translated(TRANSLATABLE("Reset and exit", "you can't get enough of it!")));
}

void Command3_Click(Converter& form) {
    runtime::MessageBoxes& boxes = form.services().boxes;
    //: A joke question of the Exit Program button, answered Yes or No: Tamzik is a name (a
    //: person); keep it. Whatever the answer, the program ends.
    if (boxes.show(translated(TRANSLATABLE("Reset and exit", "Do you want it with Tamzik?")),
                   Buttons::YesNoQuestion,
                   //: The title of the question about Tamzik, as cheeky.
                   translated(TRANSLATABLE("Reset and exit", "Do you love it?"))) != Answer::No) {
        //: The mock-disgusted answer to Yes about Tamzik.
        if (boxes.show(
                translated(TRANSLATABLE("Reset and exit", "you make me sick!!")), Buttons::Ok,
                //: The title of "you make me sick!!": mock disgust; the missing
                //: apostrophe is the original's own, no need to copy it.
                translated(TRANSLATABLE("Reset and exit", "thats disgusting"))) == Answer::Ok)
            endProgram();
    }
    //: The disbelieving answer to No about Tamzik: sarcastic, as "yeah, sure!".
    if (boxes.show(translated(TRANSLATABLE("Reset and exit", "yeah right!!")), Buttons::Ok,
                   //: The title of "yeah right!!": rude British slang for "nonsense"; a mild
                   //: swear word of your language that says the same.
                   translated(TRANSLATABLE("Reset and exit", "bollocks"))) == Answer::Ok)
        endProgram();
}

void Exit_Click(Converter& form) {
    //: The question of File > Exit Program; the missing question mark is the original's own.
    if (form.services().boxes.show(
            translated(TRANSLATABLE("Reset and exit", "Do you want to quit")),
            Buttons::YesNoQuestion,
            //: The title of "Do you want to quit": a verb, to quit.
            translated(TRANSLATABLE("Reset and exit", "Quit"))) == Answer::Yes)
        endProgram();
}
