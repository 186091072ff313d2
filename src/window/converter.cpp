// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/converter.h"

#include "modes/mode_table.h"
#include "runtime/faces.h"
#include "runtime/message_box.h"
#include "runtime/number_text.h"
#include "runtime/translation.h"
#include "window/accessible_menu.h"
#include "window/accessible_text_box.h"
#include "window/control_table.h"
#include "window/design_scale.h"
#include "window/event_routing.h"
#include "window/keyboard.h"
#include "window/other_layouts.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace {

QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The control's caption in the user's language, with the number it holds in the user's digits.
QString captionOf(const ControlSpec& spec, const runtime::NumberNotation& notation) {
    if (spec.captionNumber)
        return toQt(runtime::translated(spec.caption,
                                        runtime::numberToText(*spec.captionNumber, notation)));
    return toQt(runtime::translated(spec.caption));
}

QWidget* makeControl(const ControlSpec& spec, const runtime::NumberNotation& notation,
                     QWidget* client) {
    const QString caption = captionOf(spec, notation);
    switch (spec.kind) {
    case ControlKind::TextBox: {
        auto* box = new QLineEdit(caption, client);
        // The boxes have no length limit of their own; the toolkit's default stops at 32767.
        box->setMaxLength(std::numeric_limits<int>::max());
        return box;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(caption, client);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::CommandButton: {
        auto* button = new QPushButton(caption, client);
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::OptionButton:
        return new QRadioButton(caption, client);
    }
    return nullptr;
}

// The desktop's keys for a command, or the usual ones where it binds none (Qt's own default
// platform theme has no key to quit).
QList<QKeySequence> shortcutsOf(const MenuItemSpec& item) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(item.shortcut);
    if (keys.isEmpty())
        keys.append(QKeySequence(toQt(item.usualShortcut), QKeySequence::PortableText));
    return keys;
}

void buildMenu(QMainWindow& window) {
    useAccessibleMenuItems();
    QMenuBar* bar = window.menuBar();
    QMenu* menu = bar->addMenu(toQt(runtime::translated(fileMenu.caption)));
    menu->setObjectName(toQt(fileMenu.name));
    // The menu's own name for a screen reader; Qt gives it none.
    menu->setAccessibleName(withoutAccessKeyMarks(menu->title()));
    for (const MenuItemSpec& item : fileMenu.items) {
        QAction* action = menu->addAction(toQt(runtime::translated(item.caption)));
        action->setObjectName(toQt(item.name));
        action->setShortcuts(shortcutsOf(item));
    }
    // Closed by Escape, the menu leaves the menu bar holding the keyboard, where the style shows
    // no sign of it and typing seems lost: the keyboard goes back to the control that had it.
    // A number still being composed in an input method is committed before the menu takes the
    // keyboard, which would leave the composition open past the item's command.
    auto hadFocus = std::make_shared<QPointer<QWidget>>();
    QObject::connect(menu, &QMenu::aboutToShow, menu, [&window, hadFocus] {
        commitComposition();
        *hadFocus = window.focusWidget();
    });
    QObject::connect(menu, &QMenu::aboutToHide, bar, [&window, bar, hadFocus] {
        QMetaObject::invokeMethod(
            bar,
            [&window, bar, hadFocus] {
                if (window.focusWidget() == bar && *hadFocus)
                    (*hadFocus)->setFocus(Qt::MenuBarFocusReason);
            },
            Qt::QueuedConnection);
    });
    // F10 opens the menu bar on Linux desktops; the toolkit leaves it to the program. As with the
    // access key, the menu opens on its first item.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    QObject::connect(menuKey, &QShortcut::activated, bar, [bar, menu] {
        bar->setActiveAction(menu->menuAction());
        menu->setActiveAction(menu->actions().constFirst());
    });
}

// Every unit the Convert command may caption a unit label with, as the user's language words it:
// the value's unit in Label1, the second value's in Label2, the result's in Label3.
std::map<std::string_view, QStringList> unitCaptions() {
    std::map<std::string_view, QStringList> units;
    const auto add = [&](std::string_view label, const Unit& unit) {
        const QString caption = toQt(runtime::translated(unit.caption));
        if (!caption.isEmpty() && !units[label].contains(caption))
            units[label].append(caption);
    };
    for (const Mode& mode : modeTable) {
        add("Label1", mode.valueUnit);
        if (mode.secondUnit)
            add("Label2", *mode.secondUnit);
        add("Label3", mode.resultUnit);
        if (mode.largerUnit)
            add("Label3", mode.largerUnit->unit);
    }
    return units;
}

// Creates the client area with every control of the table placed, named and in tab order.
void buildClientArea(QMainWindow& window, const runtime::NumberNotation& notation) {
    // Before anything is measured: the window, its menu and its boxes draw the user's language
    // in a face that has it. The window, made already, takes the new font; it has none of its own.
    if (runtime::drawUserLanguageInItsFaces())
        window.setFont(QFont());
    useAccessibleTextBoxes();
    window.setObjectName(toQt(converterWindow.name));
    window.setWindowTitle(toQt(converterWindow.caption));
    // The caption is a blank; a screen reader still says which program this is.
    window.setAccessibleName(toQt(runtime::translated(runtime::applicationTitle)));
    buildMenu(window);

    auto* client = new QWidget(&window);
    client->setObjectName("client");
    std::map<int, QWidget*> byTabIndex;
    std::vector<DesignPlace> places;
    const std::map<std::string_view, QStringList> units = unitCaptions();
    for (const ControlSpec& spec : controlTable) {
        QWidget* control = makeControl(spec, notation, client);
        control->setObjectName(toQt(spec.name));
        if (!spec.accessibleName.english.empty())
            control->setAccessibleName(toQt(runtime::translated(spec.accessibleName)));
        const auto later = units.find(spec.name);
        places.push_back({control, QRect(spec.left, spec.top, spec.width, spec.height),
                          later == units.end() ? QStringList() : later->second});
        byTabIndex[spec.tabIndex] = control;
    }
    const QSize clientTwips(converterWindow.clientWidth, converterWindow.clientHeight);
    placeAsDesigned(*client, clientTwips, places, designDpi(*client, clientTwips, places));
    // A screen reader finds each box's unit through its label, whatever the caption is now.
    for (const UnitLabel& unit : unitLabels)
        client->findChild<QLabel*>(toQt(unit.label))
            ->setBuddy(client->findChild<QWidget*>(toQt(unit.textBox)));
    QWidget* previous = nullptr;
    for (const auto& [index, control] : byTabIndex) {
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
    byTabIndex.begin()->second->setFocus();

    window.setCentralWidget(client);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// The unit a unit label's caption shows as the window opens, by its English name; none for any
// other label.
std::string_view unitAtStart(std::string_view label) {
    if (std::ranges::none_of(unitLabels,
                             [&](const UnitLabel& unit) { return unit.label == label; }))
        return {};
    return std::ranges::find(controlTable, label, &ControlSpec::name)->caption.english;
}

} // namespace

Converter::Converter(runtime::Services services, QWidget* parent)
    : QMainWindow(parent),
      // The client area comes first: the members wrap its controls.
      services_((buildClientArea(*this, services.notation), services)),
      Text1(control<QLineEdit>("Text1")), Text2(control<QLineEdit>("Text2")),
      Text3(control<QLineEdit>("Text3")), Label1(control<QLabel>("Label1"), unitAtStart("Label1")),
      Label2(control<QLabel>("Label2"), unitAtStart("Label2")),
      Label3(control<QLabel>("Label3"), unitAtStart("Label3")),
      Label4(control<QLabel>("Label4"), unitAtStart("Label4")),
      Option3(control<QRadioButton>("Option3")) {
    for (const Mode& mode : modeTable)
        options_.emplace_back(control<QRadioButton>(std::string(mode.optionButton)));
    useKeyboardConventions(*this);
    answerKeysOfOtherLayouts(*this);
}
