// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/window_fixture.h"
#include "window/control_table.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString captionOf(QWidget& control) {
    if (auto* edit = qobject_cast<QLineEdit*>(&control))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(&control))
        return label->text();
    return qobject_cast<QAbstractButton*>(&control)->text();
}

bool isKind(QWidget& control, ControlKind kind) {
    switch (kind) {
    case ControlKind::TextBox:
        return qobject_cast<QLineEdit*>(&control);
    case ControlKind::Label:
        return qobject_cast<QLabel*>(&control);
    case ControlKind::CommandButton:
        return qobject_cast<QPushButton*>(&control);
    case ControlKind::OptionButton:
        return qobject_cast<QRadioButton*>(&control);
    }
    return false;
}

QAccessible::Role roleOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::TextBox:
        return QAccessible::EditableText;
    case ControlKind::Label:
        return QAccessible::StaticText;
    case ControlKind::CommandButton:
        return QAccessible::Button;
    case ControlKind::OptionButton:
        return QAccessible::RadioButton;
    }
    return QAccessible::NoRole;
}

class ConverterWindow : public WindowTest {};

} // namespace

TEST(Twips, MapToPixelsThroughTheLogicalDpi) {
    EXPECT_EQ(twipsToPixels(4245, 96), 283);
    EXPECT_EQ(twipsToPixels(240, 96), 16);
    EXPECT_EQ(twipsToPixels(1440, 120), 120);
    EXPECT_EQ(twipsToPixels(4290, 144), 429);
}

TEST_F(ConverterWindow, HoldsEveryControlOfTheTableAsCreated) {
    const double dpi = form->centralWidget()->logicalDpiX();
    auto px = [dpi](int twips) { return twipsToPixels(twips, dpi); };
    for (const ControlSpec& spec : controlTable) {
        SCOPED_TRACE(std::string(spec.name));
        auto& control = form->control<QWidget>(std::string(spec.name));
        EXPECT_TRUE(isKind(control, spec.kind));
        EXPECT_EQ(control.parentWidget(), form->centralWidget());
        EXPECT_EQ(captionOf(control), qt(spec.caption));
        EXPECT_EQ(control.accessibleName(), qt(spec.accessibleName));
        EXPECT_FALSE(
            QAccessible::queryAccessibleInterface(&control)->text(QAccessible::Name).isEmpty());
        EXPECT_EQ(control.geometry(),
                  QRect(px(spec.left), px(spec.top), px(spec.width), px(spec.height)));
        EXPECT_TRUE(control.isVisible());
        EXPECT_TRUE(control.isEnabled());
        if (auto* button = qobject_cast<QPushButton*>(&control)) {
            EXPECT_FALSE(button->isDefault());
            EXPECT_FALSE(button->autoDefault());
        }
        if (auto* option = qobject_cast<QRadioButton*>(&control)) {
            EXPECT_FALSE(option->isChecked());
        }
        if (auto* label = qobject_cast<QLabel*>(&control)) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
    }
    EXPECT_EQ(form->windowTitle(), " ");
    EXPECT_EQ(form->objectName(), "Converter");
    EXPECT_EQ(form->centralWidget()->size(), QSize(px(4245), px(4290)));
    EXPECT_GE(form->centralWidget()->y(), form->menuBar()->geometry().bottom());
}

TEST_F(ConverterWindow, Option6IsCutOffByTheWindowEdge) {
    const QRect option6 = form->control<QWidget>("Option6").geometry();
    EXPECT_GT(option6.right(), form->centralWidget()->rect().right());
    EXPECT_EQ(option6.right() + 1 - form->centralWidget()->width(),
              twipsToPixels(90, form->logicalDpiX()));
}

// What a screen reader is told of each control, through the interface it queries.
TEST_F(ConverterWindow, EveryControlReachesAssistiveTechnologyWithItsNameAndRole) {
    for (const ControlSpec& spec : controlTable) {
        SCOPED_TRACE(std::string(spec.name));
        QAccessibleInterface* control =
            QAccessible::queryAccessibleInterface(&form->control<QWidget>(std::string(spec.name)));
        ASSERT_TRUE(control);
        // A label is read by its caption, as a sighted user reads it.
        EXPECT_EQ(control->text(QAccessible::Name),
                  qt(spec.kind == ControlKind::Label ? spec.caption : spec.accessibleName));
        EXPECT_EQ(control->role(), roleOf(spec.kind));
        EXPECT_EQ(control->parent()->object(), form->centralWidget());
    }
    // Each box comes with its unit, whatever the unit's caption is now.
    form->Label3.setCaption("Metres");
    for (const auto& [box, unit] :
         {std::pair{"Text1", "Lbs"}, {"Text2", "Oz"}, {"Text3", "Metres"}}) {
        const auto labels = QAccessible::queryAccessibleInterface(&form->control<QWidget>(box))
                                ->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << box;
        EXPECT_EQ(labels[0].first->text(QAccessible::Name), unit) << box;
    }
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    EXPECT_EQ(window->text(QAccessible::Name), "Converter");
    EXPECT_EQ(window->role(), QAccessible::Window);
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(form->menuBar());
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->role(), QAccessible::MenuBar);
    ASSERT_EQ(menu->childCount(), 1);
    EXPECT_EQ(menu->child(0)->text(QAccessible::Name), "File");
}

TEST_F(ConverterWindow, FileMenuHasPrintAndExitProgramWithoutShortcuts) {
    auto& menu = form->control<QMenu>("Name");
    EXPECT_EQ(menu.title(), "File");
    EXPECT_EQ(form->menuBar()->actions(), QList<QAction*>{menu.menuAction()});
    const QList<QAction*> items = menu.actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->objectName(), "Print");
    EXPECT_EQ(items[0]->text(), "Print");
    EXPECT_EQ(items[1]->objectName(), "Exit");
    EXPECT_EQ(items[1]->text(), "Exit Program");
    for (QAction* item : items)
        EXPECT_TRUE(item->shortcut().isEmpty());
}

TEST_F(ConverterWindow, FocusStartsOnText1AndTabFollowsTheTabIndexes) {
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), &form->control<QWidget>("Text1"));

    auto tabPath = [&](int steps) {
        QStringList path;
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            path << QApplication::focusWidget()->objectName();
        }
        form->control<QWidget>("Text1").setFocus();
        return path;
    };
    EXPECT_EQ(tabPath(7), (QStringList{"Text2", "Command1", "Text3", "Command2", "Command3",
                                       "Command4", "Option1"}));
    form->Text2.setVisible(false);
    EXPECT_EQ(tabPath(2), (QStringList{"Command1", "Text3"}));
}

TEST_F(ConverterWindow, TypingAndEnterOrEscapeInABoxRunNoHandler) {
    typeInto("Text1", "abc");
    QTest::keyClick(&form->control<QWidget>("Text1"), Qt::Key_Return);
    QTest::keyClick(&form->control<QWidget>("Text1"), Qt::Key_Escape);
    QTest::mouseClick(&form->control<QWidget>("Label4"), Qt::LeftButton);
    EXPECT_EQ(state(), (ControlState{"abc", "", "", "Lbs", "Oz", "Grams", true, true, 0}));
    EXPECT_TRUE(boxes.seen().empty());
}

TEST_F(ConverterWindow, TextBoxesHoldTextsOfAnyLength) {
    // Past the 32767 characters at which a toolkit text box stops by default.
    const QString longText = "0." + QString(40000, '0') + "25";
    for (const char* box : {"Text1", "Text2", "Text3"}) {
        auto& edit = form->control<QLineEdit>(box);
        edit.setFocus();
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, longText, Qt::NoModifier);
        QTest::keyClick(&edit, Qt::Key_5);
        EXPECT_EQ(edit.text().size(), longText.size() + 1) << box;
    }
    selectMode(4);
    click("Command1");
    EXPECT_EQ(form->Text3.text(), "0") << "0.0...0255 feet underflow to nothing";
}
