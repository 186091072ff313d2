// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/message_box.h"
#include "support/modal_boxes.h"

#include <gtest/gtest.h>

using runtime::Answer;
using runtime::Buttons;

namespace {

struct Look {
    Buttons buttons;
    QMessageBox::Icon icon;
    QStringList buttonTexts;
    QString defaultButton;
};

// clang-format off
const Look looks[] = {
    {Buttons::Ok, QMessageBox::NoIcon, {"OK"}, "OK"},
    {Buttons::OkExclamation, QMessageBox::Warning, {"OK"}, "OK"},
    {Buttons::OkCritical, QMessageBox::Critical, {"OK"}, "OK"},
    {Buttons::YesNoQuestion, QMessageBox::Question, {"Yes", "No"}, "Yes"},
};
// clang-format on

struct Dismissal {
    const char* how;
    Buttons buttons;
    std::vector<Gesture> gestures;
    Answer answer;
    int gesturesTaken;
};

// clang-format off
const Dismissal dismissals[] = {
    {"OK button", Buttons::Ok, {clickButton(QMessageBox::Ok)}, Answer::Ok, 1},
    {"Enter on OK", Buttons::OkExclamation, {press(Qt::Key_Return)}, Answer::Ok, 1},
    {"Escape on OK", Buttons::Ok, {press(Qt::Key_Escape)}, Answer::Ok, 1},
    {"close on OK", Buttons::OkExclamation, {closeByFrame()}, Answer::Ok, 1},
    {"Enter on a question", Buttons::YesNoQuestion, {press(Qt::Key_Return)}, Answer::Yes, 1},
    {"Yes button", Buttons::YesNoQuestion, {clickButton(QMessageBox::Yes)}, Answer::Yes, 1},
    {"No button", Buttons::YesNoQuestion, {clickButton(QMessageBox::No)}, Answer::No, 1},
    // A question must be answered: Escape and the close button are refused.
    {"Escape, close, then No",
     Buttons::YesNoQuestion,
     {press(Qt::Key_Escape), closeByFrame(), clickButton(QMessageBox::No)},
     Answer::No,
     3},
};
// clang-format on

} // namespace

TEST(MessageBoxes, ShowIconButtonsAndTheApplicationTitleWhenGivenNone) {
    runtime::QtMessageBoxes qtBoxes;
    for (const Look& look : looks) {
        ModalBoxes boxes;
        boxes.answer({press(Qt::Key_Return)});
        qtBoxes.show("<b>not bold</b>", look.buttons);
        ASSERT_EQ(boxes.seen().size(), 1u);
        const SeenBox& seen = boxes.seen()[0];
        EXPECT_EQ(seen.title, "Converter");
        EXPECT_EQ(seen.text, "<b>not bold</b>");
        EXPECT_EQ(seen.textFormat, Qt::PlainText);
        EXPECT_EQ(seen.icon, look.icon);
        EXPECT_EQ(seen.buttons, look.buttonTexts);
        EXPECT_EQ(seen.defaultButton, look.defaultButton);
    }
}

TEST(MessageBoxes, ShowTheirOwnTitle) {
    runtime::QtMessageBoxes qtBoxes;
    ModalBoxes boxes;
    boxes.answerOk();
    qtBoxes.show("Enter Digits", Buttons::OkExclamation, "ERROR");
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].title, "ERROR");
}

TEST(MessageBoxes, AnswerTheWayTheyWereDismissed) {
    runtime::QtMessageBoxes qtBoxes;
    for (const Dismissal& d : dismissals) {
        ModalBoxes boxes;
        boxes.answer(d.gestures);
        EXPECT_EQ(qtBoxes.show("?", d.buttons), d.answer) << d.how;
        ASSERT_EQ(boxes.seen().size(), 1u) << d.how;
        EXPECT_EQ(boxes.seen()[0].gesturesTaken, d.gesturesTaken) << d.how;
    }
}
