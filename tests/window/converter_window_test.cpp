// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/design_places.h"
#include "support/expected_window.h"
#include "support/test_language.h"
#include "support/window_fixture.h"
#include "window/control_table.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <ostream>
#include <vector>

namespace {

QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A control's caption in the table as an English window writes it, its number filled in.
QString englishCaption(const ControlSpec& spec) {
    const QString caption = qt(spec.caption.english);
    return spec.captionNumber ? caption.arg(*spec.captionNumber) : caption;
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

bool isKind(QWidget& control, expected::Kind kind) {
    switch (kind) {
    case expected::Kind::TextBox:
        return qobject_cast<QLineEdit*>(&control);
    case expected::Kind::Label:
        return qobject_cast<QLabel*>(&control);
    case expected::Kind::CommandButton:
        return qobject_cast<QPushButton*>(&control);
    case expected::Kind::OptionButton:
        return qobject_cast<QRadioButton*>(&control);
    }
    return false;
}

// A caption as it reads on screen: an access-key marker shows only as an underline.
QString asShown(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

QAccessible::Role roleOf(expected::Kind kind) {
    switch (kind) {
    case expected::Kind::TextBox:
        return QAccessible::EditableText;
    case expected::Kind::Label:
        return QAccessible::StaticText;
    case expected::Kind::CommandButton:
        return QAccessible::Button;
    case expected::Kind::OptionButton:
        return QAccessible::RadioButton;
    }
    return QAccessible::NoRole;
}

std::string spokenName(const expected::Control& control) {
    return control.readAs ? control.readAs : control.caption;
}

class ConverterWindow : public WindowTest {
  protected:
    void activate() {
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // A key pressed where the keyboard is now: an open menu takes it before the window does.
    // Once a menu or a box has gone, the window has the keyboard again, as a window manager
    // would see to; the offscreen platform leaves that to the test.
    void pressKey(QKeyCombination keys) {
        QWidget* target = QApplication::activePopupWidget();
        if (!target) {
            if (QApplication::activeWindow() != form.get())
                activate();
            target = QApplication::focusWidget();
        }
        ASSERT_TRUE(target) << "nothing has the keyboard";
        QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
    }

    QMenu& fileMenu() { return form->control<QMenu>(expected::fileMenu.name); }

    // Waits until the File menu is open (or closed); says so if it never is.
    bool fileMenuOpen(bool open = true) {
        return QTest::qWaitFor([&] { return fileMenu().isVisible() == open; }, 2000);
    }
};

} // namespace

TEST(Twips, MapToPixelsThroughTheLogicalDpi) {
    EXPECT_EQ(twipsToPixels(4245, 96), 283);
    EXPECT_EQ(twipsToPixels(240, 96), 16);
    EXPECT_EQ(twipsToPixels(1440, 120), 120);
    EXPECT_EQ(twipsToPixels(4290, 144), 429);
}

TEST_F(ConverterWindow, HoldsEveryControlOfTheTableAsCreated) {
    for (const ControlSpec& spec : controlTable) {
        SCOPED_TRACE(std::string(spec.name));
        auto& control = form->control<QWidget>(std::string(spec.name));
        EXPECT_TRUE(isKind(control, spec.kind));
        EXPECT_EQ(control.parentWidget(), form->centralWidget());
        EXPECT_EQ(captionOf(control), englishCaption(spec));
        EXPECT_FALSE(
            QAccessible::queryAccessibleInterface(&control)->text(QAccessible::Name).isEmpty());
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
    EXPECT_GE(form->centralWidget()->y(), form->menuBar()->geometry().bottom());
}

// Against the design's tables as copied into the tests, not the program's own control table.
TEST_F(ConverterWindow, MatchesTheDesignsControlTableWindowAndMenu) {
    for (const expected::Control& c : expected::controls) {
        SCOPED_TRACE(c.name);
        auto& control = form->control<QWidget>(c.name);
        EXPECT_TRUE(isKind(control, c.kind));
        EXPECT_EQ(control.parentWidget(), form->centralWidget());
        EXPECT_EQ(asShown(captionOf(control)), c.caption);
    }
    EXPECT_EQ(form->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(),
              qsizetype(std::size(expected::controls)))
        << "the client area holds controls the design does not have";

    // The keyboard's order, whole, as the window chains its controls.
    QStringList chain;
    QWidget* text1 = &form->control<QWidget>("Text1");
    QWidget* w = text1;
    for (int steps = 0; steps < 1000; ++steps) {
        if (w->parentWidget() == form->centralWidget() && (w->focusPolicy() & Qt::TabFocus))
            chain << w->objectName();
        w = w->nextInFocusChain();
        if (w == text1)
            break;
    }
    QStringList inTabOrder;
    for (std::string_view name : expected::inTabIndexOrder())
        inTabOrder << qt(name);
    EXPECT_EQ(chain, inTabOrder);

    EXPECT_EQ(form->objectName(), expected::window.name);
    EXPECT_EQ(form->windowTitle(), expected::window.caption);

    const QList<QAction*> menus = form->menuBar()->actions();
    ASSERT_EQ(menus.size(), 1);
    ASSERT_TRUE(menus[0]->menu());
    EXPECT_EQ(menus[0]->menu()->objectName(), expected::fileMenu.name);
    EXPECT_EQ(asShown(menus[0]->text()), expected::fileMenu.caption);
    const QList<QAction*> items = menus[0]->menu()->actions();
    ASSERT_EQ(items.size(), qsizetype(std::size(expected::fileMenuItems)));
    for (qsizetype i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->objectName(), expected::fileMenuItems[i].name);
        EXPECT_EQ(asShown(items[i]->text()), expected::fileMenuItems[i].caption);
    }
}

namespace {

ControlKind programsKind(expected::Kind kind) {
    switch (kind) {
    case expected::Kind::TextBox:
        return ControlKind::TextBox;
    case expected::Kind::Label:
        return ControlKind::Label;
    case expected::Kind::CommandButton:
        return ControlKind::CommandButton;
    case expected::Kind::OptionButton:
        return ControlKind::OptionButton;
    }
    return ControlKind::Label;
}

} // namespace

// The program's table twip for twip against the design's: a slip of a few twips moves nothing
// by a whole pixel, and the labels' tab indexes never show, as labels take no focus.
TEST(ControlTable, IsTheDesignsTwipForTwip) {
    ASSERT_EQ(controlTable.size(), std::size(expected::controls));
    for (const expected::Control& c : expected::controls) {
        SCOPED_TRACE(c.name);
        const auto spec = std::find_if(controlTable.begin(), controlTable.end(),
                                       [&](const ControlSpec& s) { return s.name == c.name; });
        ASSERT_NE(spec, controlTable.end());
        EXPECT_EQ(spec->kind, programsKind(c.kind));
        EXPECT_EQ(englishCaption(*spec), c.caption);
        EXPECT_EQ((std::array{spec->left, spec->top, spec->width, spec->height, spec->tabIndex}),
                  (std::array{c.left, c.top, c.width, c.height, c.tabIndex}));
    }
    EXPECT_EQ(converterWindow.caption, expected::window.caption);
    EXPECT_EQ(converterWindow.clientWidth, expected::window.clientWidth);
    EXPECT_EQ(converterWindow.clientHeight, expected::window.clientHeight);
    EXPECT_EQ(asShown(qt(fileMenu.caption.english)), expected::fileMenu.caption);
    for (std::size_t i = 0; i < fileMenu.items.size(); ++i)
        EXPECT_EQ(asShown(qt(fileMenu.items[i].caption.english)),
                  expected::fileMenuItems[i].caption);
}

// Also run right to left, as under -reverse, where each place mirrors across the client area and
// Option6 reaches past the left edge.
TEST_F(ConverterWindow, EveryControlSitsAtItsDesignPlace) {
    const QWidget& client = *form->centralWidget();
    expectEveryControlAtItsDesignPlace(client, lookAsStarted(client));
}

// What a screen reader is told of each control, through the interface it queries.
TEST_F(ConverterWindow, EveryControlReachesAssistiveTechnologyWithItsNameAndRole) {
    for (const expected::Control& c : expected::controls) {
        SCOPED_TRACE(c.name);
        auto& widget = form->control<QWidget>(c.name);
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(&widget);
        ASSERT_TRUE(control);
        EXPECT_EQ(control->text(QAccessible::Name).toStdString(), spokenName(c));
        // A label is read by its caption, as a sighted user reads it: it has no name of its own
        // that a new caption would leave behind.
        if (c.kind == expected::Kind::Label) {
            EXPECT_EQ(widget.accessibleName().toStdString(), "");
        }
        EXPECT_EQ(control->role(), roleOf(c.kind));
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

// The keys against the words written by hand, as a user reads them: an access key as Alt and its
// letter, a shortcut as the desktop writes it, which a screen reader is told as well.
TEST_F(ConverterWindow, FileMenuHasAccessKeysAndTheDesktopsShortcuts) {
    auto accessKey = [](char letter) { return QKeySequence(QString("Alt+%1").arg(letter)); };
    auto& menu = fileMenu();
    EXPECT_EQ(form->menuBar()->actions(), QList<QAction*>{menu.menuAction()});
    EXPECT_EQ(QKeySequence::mnemonic(menu.title()), accessKey(expected::fileMenu.accessKey));
    const QList<QAction*> items = menu.actions();
    ASSERT_EQ(items.size(), qsizetype(std::size(expected::fileMenuItems)));
    for (qsizetype i = 0; i < items.size(); ++i) {
        const expected::MenuEntry& entry = expected::fileMenuItems[i];
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(items[i]->objectName(), entry.name);
        EXPECT_EQ(QKeySequence::mnemonic(items[i]->text()), accessKey(entry.accessKey));
        EXPECT_EQ(items[i]->shortcut().toString(QKeySequence::PortableText), entry.shortcut);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(items[i])->text(QAccessible::Accelerator),
                  entry.shortcut);
    }
    // The buttons keep no key of their own: Enter and Escape stay with the boxes.
    for (QPushButton* button : form->centralWidget()->findChildren<QPushButton*>()) {
        EXPECT_TRUE(button->shortcut().isEmpty()) << button->objectName().toStdString();
        EXPECT_FALSE(button->isDefault());
    }
}

TEST_F(ConverterWindow, AltFAndF10OpenTheFileMenuOnPrintAndEscapeGivesTheKeyboardBack) {
    activate();
    QWidget& text3 = form->control<QWidget>("Text3");
    text3.setFocus();
    for (QKeyCombination keys : {Qt::ALT | Qt::Key_F, QKeyCombination(Qt::Key_F10)}) {
        SCOPED_TRACE(QKeySequence(keys).toString().toStdString());
        pressKey(keys);
        ASSERT_TRUE(fileMenuOpen()) << "the File menu did not open";
        EXPECT_EQ(fileMenu().activeAction(), &form->control<QAction>("Print"));
        pressKey(Qt::Key_Escape);
        EXPECT_TRUE(fileMenuOpen(false)) << "Escape left the File menu open";
        QCoreApplication::processEvents();
        activate();
        EXPECT_EQ(QApplication::focusWidget(), &text3) << "the keyboard did not go back to Text3";
    }
    EXPECT_TRUE(boxes.seen().empty());

    // Down and Enter choose Exit Program, which asks; the access key P chooses Print.
    boxes.answer({clickButton(QMessageBox::No)});
    pressKey(Qt::Key_F10);
    ASSERT_TRUE(fileMenuOpen());
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.seen().empty(); }, 2000));
    EXPECT_EQ(boxes.seen()[0].title, "Quit");
    pressKey(Qt::ALT | Qt::Key_F);
    ASSERT_TRUE(fileMenuOpen());
    pressKey(Qt::Key_P);
    EXPECT_TRUE(QTest::qWaitFor([&] { return recordingPrinter.documents.size() == 1; }, 2000));
    EXPECT_TRUE(exits.statuses.empty());
}

namespace {

// The File menu's captions in a script whose letters join, as its translators write them: an
// underline under one letter of a word would cut its joining, so the access key stands apart in
// parentheses, or there is none.
struct JoinedScriptMenu {
    const char* name;
    const char* file;
    const char* print;
    const char* exit;
    char32_t fileKey, printKey; // the access keys, or 0 for none
};

void PrintTo(const JoinedScriptMenu& menu, std::ostream* os) {
    *os << menu.name;
}

// clang-format off
const JoinedScriptMenu joinedScriptMenus[] = {
    {"KeysApart", "ملف (&م)", "طباعة (&ط)", "إنهاء البرنامج (&ن)", U'م', U'ط'},
    {"NoKeys", "ملف", "طباعة", "إنهاء البرنامج", 0, 0},
};
// clang-format on

// The File menu's captions in those words.
std::vector<TestLanguage::Text> captionsOf(const JoinedScriptMenu& menu) {
    return {{"Converter", "&File", QString::fromUtf8(menu.file)},
            {"Converter", "&Print", QString::fromUtf8(menu.print)},
            {"Converter", "E&xit Program", QString::fromUtf8(menu.exit)}};
}

class JoinedScriptKeys : public ::testing::WithParamInterface<JoinedScriptMenu>,
                         private TestLanguage,
                         public ConverterWindow {
  protected:
    JoinedScriptKeys() : TestLanguage(captionsOf(GetParam())) {}

    // A letter key of the script, with the text it types, where the keyboard is now.
    void pressLetter(char32_t letter, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::activePopupWidget();
        if (!target)
            target = QApplication::focusWidget();
        ASSERT_TRUE(target) << "nothing has the keyboard";
        QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(letter),
                            QString::fromUcs4(&letter, 1), modifiers);
    }
};

QString letter(char32_t c) {
    return QString::fromUcs4(&c, 1);
}

} // namespace

TEST_P(JoinedScriptKeys, TheMenuOpensAndChoosesByItsKeysOrWithout) {
    const JoinedScriptMenu& captions = GetParam();
    activate();
    QMenu& menu = fileMenu();
    QAction& print = form->control<QAction>("Print");
    ASSERT_EQ(menu.title().toStdString(), captions.file);
    // A screen reader hears the words without the mark, and the keys as GTK's items tell them.
    EXPECT_EQ(menu.accessibleName(), QString::fromUtf8(captions.file).remove('&'));
    const QString bindings = captions.printKey
                                 ? letter(captions.printKey) + ";<Alt>" + letter(captions.fileKey) +
                                       ":" + letter(captions.printKey) + ";<Control>p"
                                 : QString(";;<Control>p");
    QAccessibleActionInterface* item =
        QAccessible::queryAccessibleInterface(&print)->actionInterface();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{bindings});

    // F10 opens the menu on Print whatever its captions; Down and Enter choose Exit Program.
    boxes.answer({clickButton(QMessageBox::No)});
    pressKey(Qt::Key_F10);
    ASSERT_TRUE(fileMenuOpen());
    EXPECT_EQ(menu.activeAction(), &print);
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.seen().size() == 1; }, 2000));
    EXPECT_EQ(boxes.seen()[0].title, "Quit");
    EXPECT_TRUE(fileMenuOpen(false));

    if (captions.fileKey) {
        // Alt and the key apart open the menu; the item's key chooses Print.
        activate();
        pressLetter(captions.fileKey, Qt::AltModifier);
        ASSERT_TRUE(fileMenuOpen()) << "Alt+" << letter(captions.fileKey).toStdString();
        pressLetter(captions.printKey);
    } else {
        // Ctrl+P prints with no access key at all.
        pressKey(Qt::CTRL | Qt::Key_P);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return recordingPrinter.documents.size() == 1; }, 2000));
    EXPECT_TRUE(exits.statuses.empty());
}

INSTANTIATE_TEST_SUITE_P(Captions, JoinedScriptKeys, ::testing::ValuesIn(joinedScriptMenus),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConverterWindow, CtrlPPrintsAndCtrlQAsksBeforeQuitting) {
    activate();
    convert("10", 4);
    pressKey(Qt::CTRL | Qt::Key_P);
    EXPECT_TRUE(QTest::qWaitFor([&] { return recordingPrinter.documents.size() == 1; }, 2000));

    boxes.answer({clickButton(QMessageBox::No)});
    pressKey(Qt::CTRL | Qt::Key_Q);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.seen().size() == 1; }, 2000));
    EXPECT_EQ(boxes.seen()[0].text, "Do you want to quit");
    EXPECT_TRUE(exits.statuses.empty()) << "No ended the program";

    boxes.answer({press(Qt::Key_Return)});
    pressKey(Qt::CTRL | Qt::Key_Q);
    EXPECT_TRUE(QTest::qWaitFor([&] { return exits.statuses == std::vector<int>{0}; }, 2000));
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
    // From Text1 on, then into the modes at the first in tab order, as none is selected yet.
    auto stopsAfterText1 = [](bool ouncesShown) {
        QStringList stops;
        for (std::string_view name : expected::tabStops(ouncesShown))
            stops << qt(name);
        stops.removeFirst();
        return stops;
    };
    const QStringList stops = stopsAfterText1(true);
    EXPECT_EQ(tabPath(int(stops.size()) + 1),
              stops + QStringList{QString("Option%1").arg(expected::modesInTabOrder[0])});
    form->control<QWidget>(std::string(expected::ouncesBox)).setVisible(false);
    EXPECT_EQ(tabPath(2), stopsAfterText1(false).mid(0, 2));
}

// Tab from Print enters the modes at the selected one, as Shift+Tab from Text1 does; with none
// selected, at the first in tab order and at the last, wherever the keyboard was in them before.
// A button pressed and let go off it takes the keyboard, but Tab still enters at the selected one.
TEST_F(ConverterWindow, TabEntersTheModesAtTheSelectedOneOrWithNoneAtTheEdgeItComesTo) {
    activate();
    const std::vector<std::string_view> stops = expected::tabStops(true);
    auto enter = [&](bool forward) {
        auto& from = form->control<QWidget>(std::string(forward ? stops.back() : stops.front()));
        from.setFocus(Qt::MouseFocusReason);
        QTest::keyClick(&from, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        return QApplication::focusWidget()->objectName().toStdString();
    };
    const std::string first = "Option" + std::to_string(expected::modesInTabOrder.front());
    const std::string last = "Option" + std::to_string(expected::modesInTabOrder.back());
    EXPECT_EQ(enter(false), last);
    EXPECT_EQ(enter(true), first);
    EXPECT_EQ(enter(false), last);

    selectMode(5);
    auto& pressed = form->control<QAbstractButton>("Option2");
    QTest::mousePress(&pressed, Qt::LeftButton, {}, whereAUserClicks(pressed));
    QTest::mouseRelease(&pressed, Qt::LeftButton, {}, QPoint(-1, pressed.height() * 3));
    EXPECT_EQ(QApplication::focusWidget(), &pressed);
    EXPECT_EQ(state().mode, 5);
    EXPECT_EQ(enter(true), "Option5");
    EXPECT_EQ(enter(false), "Option5");
}

TEST_F(ConverterWindow, TypingAndEnterOrEscapeInABoxRunNoHandler) {
    typeInto("Text1", "abc");
    QTest::keyClick(&form->control<QWidget>("Text1"), Qt::Key_Return);
    QTest::keyClick(&form->control<QWidget>("Text1"), Qt::Key_Escape);
    QTest::mouseClick(&form->control<QWidget>("Label4"), Qt::LeftButton);
    EXPECT_EQ(state(), (ControlState{"abc", "", "", "Lbs", "Oz", "Grams", true, true, 0}));
    EXPECT_TRUE(boxes.seen().empty());
}

// With a mode selected and values typed, a wrongly wired key would convert or reset.
TEST_F(ConverterWindow, EnterAndEscapeInEachBoxConvertNothingAndChangeNothing) {
    selectMode(3);
    typeInto("Text1", "2");
    typeInto("Text2", "4");
    typeInto("Text3", "7");
    const ControlState typed{"2", "4", "7", "", "", "", true, true, 3};
    ASSERT_EQ(state(), typed);
    for (const char* box : {"Text1", "Text2", "Text3"}) {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            auto& edit = form->control<QLineEdit>(box);
            edit.setFocus();
            QTest::keyClick(&edit, key);
            QCoreApplication::processEvents();
            EXPECT_EQ(state(), typed)
                << box << " after " << QKeySequence(key).toString().toStdString();
        }
    }
    EXPECT_TRUE(boxes.seen().empty());
    EXPECT_TRUE(recordingPrinter.documents.empty());
    EXPECT_TRUE(exits.statuses.empty());
}

// A key held down repeats: the focused button is pressed once, as the key goes down, however long
// it is held. X tells each repeat as a release and a press at one moment, which Qt marks as
// repeats when it reads both together, and on a busy machine may leave unmarked.
TEST_F(ConverterWindow, AHeldEnterPressesTheFocusedButtonOnce) {
    activate();
    selectMode(4);
    typeInto("Text1", "10");
    struct Held {
        const char* button;
        bool prints;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool repeatsMarked;
    };
    // Each button held twice with one key, so that a key let go presses again when next pressed.
    const Held rows[] = {{"Command1", false, Qt::Key_Return, Qt::NoModifier, true},
                         {"Command1", false, Qt::Key_Return, Qt::NoModifier, false},
                         {"Command4", true, Qt::Key_Enter, Qt::KeypadModifier, false},
                         {"Command4", true, Qt::Key_Enter, Qt::KeypadModifier, true}};
    quint64 now = 1000; // milliseconds, as X counts them
    for (const Held& held : rows) {
        SCOPED_TRACE(std::string(held.button) + " " +
                     QKeySequence(held.key).toString().toStdString() +
                     (held.repeatsMarked ? ", repeats marked" : ", repeats unmarked"));
        auto& button = form->control<QPushButton>(held.button);
        button.setFocus();
        int presses = 0;
        const auto counting =
            QObject::connect(&button, &QAbstractButton::clicked, [&] { ++presses; });
        const std::size_t printed = recordingPrinter.documents.size();
        auto send = [&](QEvent::Type type, bool repeat) {
            QKeyEvent key(type, held.key, held.modifiers, QString(), repeat);
            key.setTimestamp(now);
            QApplication::sendEvent(&button, &key);
        };
        send(QEvent::KeyPress, false);
        now += 660; // the delay before a held key repeats
        for (int repeat = 0; repeat < 5; ++repeat, now += 40) {
            send(QEvent::KeyRelease, held.repeatsMarked);
            send(QEvent::KeyPress, held.repeatsMarked);
        }
        send(QEvent::KeyRelease, false);
        now += 1000;
        QCoreApplication::processEvents();
        QObject::disconnect(counting);
        EXPECT_EQ(presses, 1);
        EXPECT_EQ(recordingPrinter.documents.size() - printed, held.prints ? 1u : 0u);
    }
    EXPECT_EQ(form->Text3.text(), "3.048");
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
