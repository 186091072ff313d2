// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/window_fixture.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

namespace {

// Each test drives the window held in form through the WindowTest helpers selectMode, state,
// typeInto and convert, and through the controls' own setters.
class ModeSelection : public WindowTest {
  protected:
    // A window in the middle of use: every text and caption holds something.
    void fillEverything() {
        form->Text1.setText("12");
        form->Text2.setText("7");
        form->Text3.setText("99");
        form->Label1.setCaption("a");
        form->Label2.setCaption("b");
        form->Label3.setCaption("c");
    }
};

// One row per mode, read against a window that fillEverything has filled: mode 1 empties Text1 and
// the rest keep its "12", and only mode 3 shows Text2.
struct Selection {
    int mode;
    bool text2Visible;
    const char* text1After;
};

// clang-format off
const Selection selections[] = {
    {1, false, ""}, {2, false, "12"}, {3, true, "12"}, {4, false, "12"}, {5, false, "12"}, {6, false, "12"},
};
// clang-format on

} // namespace

TEST_F(ModeSelection, EachModeEmptiesTheCaptionsAndSetsTheOuncesBox) {
    for (const Selection& s : selections) {
        SCOPED_TRACE(s.mode);
        // Mode 3 starts from mode 4 and every other mode starts from mode 3, so the selection
        // under test is always a change and its handler runs.
        selectMode(s.mode == 3 ? 4 : 3); // start from another mode
        fillEverything();
        selectMode(s.mode);
        // Text2 and Text3 must keep "7" and "99" while all three captions are emptied.
        EXPECT_EQ(state(), (ControlState{s.text1After, "7", "99", "", "", "", s.text2Visible, true,
                                         s.mode}));
    }
}

TEST_F(ModeSelection, OuncesKeepTheirTextWhileHidden) {
    selectMode(3);
    typeInto("Text2", "5");
    // Mode 4 hides Text2 without clearing it, so the "5" typed in mode 3 is still there when mode
    // 3 shows the box again.
    selectMode(4);
    EXPECT_FALSE(form->Text2.visible());
    selectMode(3);
    EXPECT_TRUE(form->Text2.visible());
    EXPECT_EQ(form->Text2.text(), "5");
}

TEST_F(ModeSelection, Mode3ShowsTheOuncesUnitAgainAfterAMode1Convert) {
    // A mode 1 conversion hides Label2, the ounces unit, and mode 3 must show it again.
    convert("212", 1);
    EXPECT_FALSE(form->Label2.visible());
    selectMode(3);
    EXPECT_TRUE(form->Label2.visible());
    EXPECT_TRUE(form->Text2.visible());
}

TEST_F(ModeSelection, OnlyOneModeIsSelectedAndItsHandlerRunsOncePerSelection) {
    selectMode(3);
    form->Text1.setText("12");
    int emptied = 0;
    // The counter rises only when a change leaves Text1 empty, so it proves that mode 1 cleared
    // Text1 exactly once.
    QObject::connect(&form->control<QLineEdit>("Text1"), &QLineEdit::textChanged,
                     [&](const QString& text) { emptied += text.isEmpty(); });
    selectMode(1);
    EXPECT_EQ(emptied, 1);
    selectMode(5);
    for (const Selection& s : selections)
        EXPECT_EQ(form->option(s.mode).value(), s.mode == 5) << s.mode;
}

TEST_F(ModeSelection, ArrowKeysSelectAModeLikeAClick) {
    selectMode(1);
    form->Label1.setCaption("x");
    form->Text1.setText("12");
    QApplication::setActiveWindow(form.get());
    form->control<QWidget>("Option1").setFocus();
    // The Down arrow moves from Option1 to Option2, which must run the same handler as a click:
    // the caption empties and Text1 keeps "12".
    QTest::keyClick(&form->control<QWidget>("Option1"), Qt::Key_Down);
    EXPECT_EQ(state().mode, 2);
    EXPECT_EQ(form->Label1.caption(), "");
    EXPECT_EQ(form->Text1.text(), "12");
}

TEST_F(ModeSelection, SelectingFromCodeRunsTheHandlerBeforeReturning) {
    form->Label1.setCaption("x");
    // state() is read with no event processing in between, so select() must have run the mode
    // handler synchronously.
    form->Option3.select();
    EXPECT_EQ(state(), (ControlState{"", "", "", "", "", "", true, true, 3}));
}
