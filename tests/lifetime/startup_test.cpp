// SPDX-License-Identifier: GPL-3.0-or-later
#include "lifetime/startup.h"
#include "runtime/locale_notation.h"
#include "runtime/runtime_error.h"
#include "support/window_fixture.h"
#include "window/event_routing.h"

#include <QApplication>
#include <QTest>

namespace {

// The window as the program creates it: not yet shown.
class Startup : public WindowTest {
  protected:
    // Replacing SetUp with nothing keeps the fixture's SetUp from running, so each test begins
    // with the window made but neither loaded nor shown, and starts it itself.
    void SetUp() override {}
};

} // namespace

TEST_F(Startup, GreetsTwiceBeforeTheWindowAppearsInMode3) {
    // The answers are queued before loading, one per greeting in order: OK for the warning, then
    // Escape for the second box, which must close it just as OK does.
    boxes.answerOk();
    boxes.answer({press(Qt::Key_Escape)});
    loadAndShow(*form);

    ASSERT_EQ(boxes.seen().size(), 2u);
    const SeenBox& first = boxes.seen()[0];
    EXPECT_EQ(first.text,
              "This Conversion Program belongs to Drovanek, who stole it off Quillane!!");
    EXPECT_EQ(first.title, "Converter");
    EXPECT_EQ(first.icon, QMessageBox::Warning);
    EXPECT_EQ(first.buttons, QStringList{"OK"});
    const SeenBox& second = boxes.seen()[1];
    EXPECT_EQ(second.text, "Please Select a Converter");
    EXPECT_EQ(second.title, "Converter");
    EXPECT_EQ(second.icon, QMessageBox::NoIcon);
    EXPECT_EQ(second.buttons, QStringList{"OK"});
    // Each greeting must have been shown while no other window was on screen; a failure prints the
    // windows that were.
    for (const SeenBox& greeting : boxes.seen())
        EXPECT_TRUE(greeting.otherWindowsOnScreen.isEmpty())
            << greeting.otherWindowsOnScreen.join(", ").toStdString();

    EXPECT_TRUE(form->isVisible());
    // Loading selects mode 3, pounds and ounces, which clears all three labels and leaves Text2
    // and Label2 visible.
    EXPECT_EQ(state(), (ControlState{"", "", "", "", "", "", true, true, 3}));
    // The window is activated explicitly so that focus has settled before it is checked.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), &form->control<QWidget>("Text1"));
    EXPECT_EQ(form->Label4.caption(), "Drovanek 1999");
}

namespace {

// The year beside the author's name, as a user of each locale reads it. The test keeps English,
// the window's language here: it means the digits, not the words.
struct YearCase {
    const char* locale;
    const char* caption;
};

class YearInTheLocalesDigits : public WindowTest, public ::testing::WithParamInterface<YearCase> {
  protected:
    // The notation comes from the case's locale before the window is made, so the caption is
    // written with that locale's digits.
    YearInTheLocalesDigits()
        : WindowTest(nullptr, runtime::notationOf(QLocale(GetParam().locale))) {}
};

const YearCase years[] = {
    {"de_DE", "Drovanek 1999"}, {"ar_EG", "Drovanek ١٩٩٩"}, // Arabic-Indic digits
    {"ar_MA", "Drovanek 1999"}, // Morocco writes Arabic with Latin digits
    {"fa_IR", "Drovanek ۱۹۹۹"}, // Persian digits
    {"bn_BD", "Drovanek ১৯৯৯"}, // Bengali digits
};

} // namespace

TEST_P(YearInTheLocalesDigits, BesideTheAuthorsName) {
    EXPECT_EQ(form->Label4.caption(), GetParam().caption);
}

INSTANTIATE_TEST_SUITE_P(Locales, YearInTheLocalesDigits, ::testing::ValuesIn(years),
                         [](const auto& info) { return std::string(info.param.locale); });

TEST_F(Startup, ConvertRightAfterStartConvertsPoundsAndOunces) {
    boxes.answerOk();
    boxes.answerOk();
    loadAndShow(*form);
    typeInto("Text1", "2");
    typeInto("Text2", "4");
    click("Command1");
    // Traced: (2 × 16 + 4) × 28 = 1008 grams, at least 1000, so the result is 1.008 in Kilograms.
    EXPECT_EQ(state(), (ControlState{"2", "4", "1.008", "Lbs", "Ozs", "Kilograms", true, true, 3}));
}

TEST_F(Startup, AnErrorNoTrapCatchesIsReportedAndEndsTheProgramWithAFailure) {
    // Shown without loading, so no greetings come first and the error box is the only one seen.
    form->show();
    boxes.answerOk();
    dispatch(*form, [](Converter&) { throw runtime::RuntimeError("the printer caught fire"); });
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_TRUE(boxes.seen()[0].text.contains("the printer caught fire"));
    EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes.seen()[0].title, "Converter");
    // The failure ends the program exactly once, with status 1.
    EXPECT_EQ(exits.statuses, std::vector<int>{1});
}
