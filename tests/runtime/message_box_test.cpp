// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/message_box.h"
#include "support/modal_boxes.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <algorithm>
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

namespace {

// A box as it shows in a layout direction.
SeenBox shownIn(Qt::LayoutDirection direction, Buttons buttons) {
    QApplication::setLayoutDirection(direction);
    runtime::QtMessageBoxes qtBoxes;
    ModalBoxes boxes;
    boxes.answerOk();
    qtBoxes.show("Do you want to quit", buttons, "Quit");
    QApplication::setLayoutDirection(Qt::LeftToRight);
    return boxes.seen().empty() ? SeenBox{} : boxes.seen()[0];
}

} // namespace

// Right to left, as in Arabic, Hebrew or Persian, a box is laid out as those desktops mirror it:
// the icon at the right, the prompt to its left, the buttons towards the left edge, in reading
// order from the right (Yes right of No).
TEST(MessageBoxes, RightToLeftAreTheMirrorImageOfLeftToRight) {
    for (const Buttons buttons : {Buttons::YesNoQuestion, Buttons::OkExclamation}) {
        const SeenBox leftToRight = shownIn(Qt::LeftToRight, buttons);
        const SeenBox rightToLeft = shownIn(Qt::RightToLeft, buttons);
        ASSERT_EQ(rightToLeft.width, leftToRight.width);
        ASSERT_EQ(rightToLeft.places.size(), leftToRight.places.size());
        for (const auto& [part, place] : leftToRight.places) {
            const QRect mirrored(leftToRight.width - place.x() - place.width(), place.y(),
                                 place.width(), place.height());
            EXPECT_EQ(rightToLeft.places.at(part), mirrored) << part.toStdString();
        }
        const auto& at = rightToLeft.places;
        EXPECT_GT(at.at("qt_msgboxex_icon_label").left(), at.at("qt_msgbox_label").right());
        if (buttons == Buttons::YesNoQuestion) {
            EXPECT_GT(at.at("Yes").left(), at.at("No").right());
        }
    }
}

namespace {

// Fusion as a GNOME desktop has it: the boxes' standard buttons show icons.
class ButtonsWithIcons : public QProxyStyle {
  public:
    ButtonsWithIcons() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

// A button's icon and caption stand together in its middle, the icon first as its line is read:
// at the left left to right, at the right right to left, the one the mirror image of the other.
TEST(MessageBoxes, IconAndCaptionStandTogetherInTheButtonsMiddleInEitherDirection) {
    const QString styleBefore = QApplication::style()->name();
    QApplication::setStyle(new ButtonsWithIcons);
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        QApplication::setLayoutDirection(direction);
        runtime::QtMessageBoxes qtBoxes;
        ModalBoxes boxes;
        boxes.answer({clickButton(QMessageBox::No)});
        qtBoxes.show("Do you want to quit", Buttons::YesNoQuestion);
        ASSERT_EQ(boxes.seen().size(), 1u);
        const auto& looks = boxes.seen()[0].buttonLooks;
        ASSERT_EQ(looks.size(), 2u) << "the buttons show no icons";
        for (const auto& [caption, look] : looks) {
            SCOPED_TRACE(caption.toStdString() + ": icon at " + std::to_string(look.icon.first) +
                         " to " + std::to_string(look.icon.last) + ", caption at " +
                         std::to_string(look.caption.first) + " to " +
                         std::to_string(look.caption.last));
            ASSERT_GE(look.icon.first, 0);
            ASSERT_GE(look.caption.first, 0);
            if (direction == Qt::LeftToRight)
                EXPECT_LT(look.icon.last, look.caption.first)
                    << "the icon is not left of the caption";
            else
                EXPECT_LT(look.caption.last, look.icon.first)
                    << "the icon is not right of the caption";
            const int first = std::min(look.icon.first, look.caption.first);
            const int last = std::max(look.icon.last, look.caption.last);
            // Give or take the pixel that halving an odd width leaves.
            EXPECT_NEAR(first + last, look.width - 1, 3)
                << "icon and caption span columns " << first << " to " << last << " of "
                << look.width;
        }
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QApplication::setStyle(styleBefore);
}
