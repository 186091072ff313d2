// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/window_fixture.h"

namespace {

// Adds nothing to WindowTest; the tests below use its helpers boxes, click, state, convert and
// exits as they stand.
class ResetAndExit : public WindowTest {};

// Gathers each recorded box's text in the order the boxes came up, so a whole sequence compares in
// one check; no boxes gives an empty list.
QStringList textsOf(const std::vector<SeenBox>& seen) {
    QStringList texts;
    for (const SeenBox& box : seen)
        texts << box.text;
    return texts;
}

} // namespace

TEST_F(ResetAndExit, ResetEmptiesTheBoxesAndLeavesEverythingElse) {
    convert("212", 1);
    // The answer is queued before the click that opens the box, as every test here does.
    boxes.answerOk();
    click("Command2");
    // Only the empty strings are cleared; the two strings the mode 1 conversion left, and mode 1
    // itself, stay.
    EXPECT_EQ(state(), (ControlState{"", "", "", "Fahrenheight", "", "Celsius", false, false, 1}));
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].text, "you love it!");
    EXPECT_EQ(boxes.seen()[0].title, "you can't get enough of it!");
    EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(boxes.seen()[0].buttons, QStringList{"OK"});
}

TEST_F(ResetAndExit, ResetOnEmptyBoxesStillAnswers) {
    selectMode(3);
    // Closing by the frame answers the OK box too, so reset goes on with nothing to empty.
    boxes.answer({closeByFrame()});
    click("Command2");
    EXPECT_EQ(textsOf(boxes.seen()), QStringList{"you love it!"});
    EXPECT_EQ(state(), (ControlState{"", "", "", "", "", "", true, true, 3}));
}

namespace {

// One way through the Exit button's two boxes: the gestures that answer the question, the reply
// that follows, and how that reply is dismissed.
struct ExitButtonCase {
    const char* name;
    std::vector<Gesture> question;
    const char* reply;
    const char* replyTitle;
    Gesture dismissal;
};

// Lets gtest name a failing case by its name.
void PrintTo(const ExitButtonCase& c, std::ostream* os) {
    *os << c.name;
}

// clang-format off
const ExitButtonCase exitButtonCases[] = {
    {"YesThenOk", {clickButton(QMessageBox::Yes)}, "you make me sick!!", "thats disgusting", clickButton(QMessageBox::Ok)},
    {"EnterThenEnter", {press(Qt::Key_Return)}, "you make me sick!!", "thats disgusting", press(Qt::Key_Return)},
    {"YesThenEscape", {clickButton(QMessageBox::Yes)}, "you make me sick!!", "thats disgusting", press(Qt::Key_Escape)},
    {"YesThenClose", {clickButton(QMessageBox::Yes)}, "you make me sick!!", "thats disgusting", closeByFrame()},
    {"NoThenOk", {clickButton(QMessageBox::No)}, "yeah right!!", "bollocks", clickButton(QMessageBox::Ok)},
    {"RefusedEscapeAndCloseThenNo",
     {press(Qt::Key_Escape), closeByFrame(), clickButton(QMessageBox::No)},
     "yeah right!!",
     "bollocks",
     press(Qt::Key_Escape)},
};
// clang-format on

class ExitButton : public WindowTest, public ::testing::WithParamInterface<ExitButtonCase> {};

} // namespace

TEST_P(ExitButton, EndsTheProgramWhateverTheAnswer) {
    const ExitButtonCase& c = GetParam();
    boxes.answer(c.question);
    // Answers are used in the order queued: the question's gestures first, then the reply's.
    boxes.answer({c.dismissal});
    click("Command3");

    ASSERT_EQ(boxes.seen().size(), 2u);
    const SeenBox& question = boxes.seen()[0];
    EXPECT_EQ(question.text, "Do you want it with Tamzik?");
    EXPECT_EQ(question.title, "Do you love it?");
    EXPECT_EQ(question.icon, QMessageBox::Question);
    EXPECT_EQ(question.buttons, (QStringList{"Yes", "No"}));
    EXPECT_EQ(question.defaultButton, "Yes");
    // Each queued gesture reached the question, so for RefusedEscapeAndCloseThenNo it takes 3, the
    // box staying open through Escape and the frame close.
    EXPECT_EQ(question.gesturesTaken, int(c.question.size()));
    EXPECT_EQ(boxes.seen()[1].text, c.reply);
    EXPECT_EQ(boxes.seen()[1].title, c.replyTitle);
    EXPECT_EQ(boxes.seen()[1].icon, QMessageBox::NoIcon);
    EXPECT_EQ(exits.statuses, std::vector<int>{0});
}

// Names each instance by its case, as EveryAnswer/ExitButton.YesThenOk.
INSTANTIATE_TEST_SUITE_P(EveryAnswer, ExitButton, ::testing::ValuesIn(exitButtonCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResetAndExit, FileExitOnYesEndsTheProgram) {
    boxes.answer({press(Qt::Key_Return)});
    chooseMenuItem("Exit");
    ASSERT_EQ(boxes.seen().size(), 1u);
    const SeenBox& question = boxes.seen()[0];
    EXPECT_EQ(question.text, "Do you want to quit");
    EXPECT_EQ(question.title, "Quit");
    EXPECT_EQ(question.icon, QMessageBox::Question);
    EXPECT_EQ(question.buttons, (QStringList{"Yes", "No"}));
    EXPECT_EQ(exits.statuses, std::vector<int>{0});
}

TEST_F(ResetAndExit, FileExitOnNoChangesNothing) {
    // Text2 is filled so the mode 3 conversion has a second value, and the snapshot then holds a
    // conversion's results.
    form->Text2.setText("3");
    convert("2", 3);
    const ControlState before = state();
    boxes.answer({press(Qt::Key_Escape), closeByFrame(), clickButton(QMessageBox::No)});
    chooseMenuItem("Exit");
    ASSERT_EQ(boxes.seen().size(), 1u);
    // Only the third gesture, No, answers the question.
    EXPECT_EQ(boxes.seen()[0].gesturesTaken, 3);
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(exits.statuses.empty());
    EXPECT_TRUE(form->isVisible());
}
