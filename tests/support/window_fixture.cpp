// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/window_fixture.h"

#include "program/routes.h"
#include "support/expected_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <ostream>

// A hidden Text2 or Label2 gets " hidden" after its text and a shown one gets nothing, so failure
// messages mention visibility only when it is off.
void PrintTo(const ControlState& s, std::ostream* os) {
    *os << "{Text1 \"" << s.text1 << "\", Text2 \"" << s.text2 << "\""
        << (s.text2Visible ? "" : " hidden") << ", Text3 \"" << s.text3 << "\", Label1 \""
        << s.label1 << "\", Label2 \"" << s.label2 << "\"" << (s.label2Visible ? "" : " hidden")
        << ", Label3 \"" << s.label3 << "\", mode " << s.mode << "}";
}

// For a radio button, the indicator rectangle is computed by the button's own style from an option
// filled from the button and its text, as painting would do it. Any other button is hit at the
// centre of its rectangle.
QPoint whereAUserClicks(const QAbstractButton& button) {
    if (qobject_cast<const QRadioButton*>(&button)) {
        QStyleOptionButton look;
        look.initFrom(&button);
        look.text = button.text();
        return button.style()
            ->subElementRect(QStyle::SE_RadioButtonIndicator, &look, &button)
            .center();
    }
    return button.rect().center();
}

// With no printer given, recordingPrinter is used. boxes, qtBoxes, recordingPrinter and exits are
// declared before form, so they are constructed before the Converter is built from them and
// destroyed after it.
WindowTest::WindowTest(runtime::Printer* printer, runtime::NumberNotation notation)
    : form(std::make_unique<Converter>(runtime::Services{
          qtBoxes, printer ? *printer : recordingPrinter, exits, std::move(notation)})) {
    routeEvents(*form, converterRoutes);
}

// Every box the test queued through boxes must have been opened; a nonzero unused count fails the
// test.
void WindowTest::TearDown() {
    EXPECT_EQ(boxes.unused(), 0u) << "a message box the test expected never opened";
}

void WindowTest::click(const char* control) {
    auto& button = form->control<QAbstractButton>(control);
    QTest::mouseClick(&button, Qt::LeftButton, {}, whereAUserClicks(button));
}

// Opens the File menu by clicking its title in the bar and waits up to 2000 ms for it to show. It
// then clicks the item at its place in the open menu.
void WindowTest::chooseMenuItem(const char* item) {
    QMenuBar* bar = form->menuBar();
    auto& menu = form->control<QMenu>(expected::fileMenu.name);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu.menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }, 2000))
        << "File menu did not open";
    auto& action = form->control<QAction>(item);
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(&action).center());
    // The item's handler runs from the event loop, as it would right after the click.
    QCoreApplication::sendPostedEvents();
}

// Mode n is the control "Option" followed by n; for example, mode 3 clicks Option3.
void WindowTest::selectMode(int mode) {
    const std::string name = "Option" + std::to_string(mode);
    click(name.c_str());
    ASSERT_TRUE(form->control<QAbstractButton>(name).isChecked())
        << "a click on " << name << " did not select it";
}

// Focus and select-all make the typing replace the old text. Empty text is handled with Delete,
// because typing an empty string would leave the selection in place.
void WindowTest::typeInto(const char* box, const QString& text) {
    auto& edit = form->control<QLineEdit>(box);
    edit.setFocus();
    edit.selectAll();
    if (text.isEmpty())
        QTest::keyClick(&edit, Qt::Key_Delete);
    else
        QTest::keyClicks(&edit, text);
}

void WindowTest::convert(const QString& value, int mode) {
    selectMode(mode);
    typeInto("Text1", value);
    click("Command1");
}

ControlState WindowTest::state() const {
    ControlState s{form->Text1.text(),     form->Text2.text(),     form->Text3.text(),
                   form->Label1.caption(), form->Label2.caption(), form->Label3.caption(),
                   form->Text2.visible(),  form->Label2.visible()};
    // mode stays 0 when no option is set; if several report set, the highest number wins.
    for (int mode = 1; mode <= expected::modeCount; ++mode)
        if (form->option(mode).value())
            s.mode = mode;
    return s;
}
