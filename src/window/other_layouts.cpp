// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/other_layouts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <algorithm>
#include <cstdint>
#include <dlfcn.h>
#include <memory>
#include <optional>
#include <utility>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

namespace {

xkb_context* context() {
    static xkb_context* const made = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    return made;
}

// A US layout's keys, compiled once from the keyboard descriptions the desktop has.
xkb_keymap* usKeymap() {
    static xkb_keymap* const made = [] {
        const xkb_rule_names us{"evdev", "pc105", "us", "", ""};
        return context() ? xkb_keymap_new_from_names(context(), &us, XKB_KEYMAP_COMPILE_NO_FLAGS)
                         : nullptr;
    }();
    return made;
}

using Keymap = std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)>;
using State = std::unique_ptr<xkb_state, decltype(&xkb_state_unref)>;

// xkbcommon's X11 part, which Qt's X11 platform loads already, opened on the first key that asks
// for the server's keyboard: linked, it and the XKB extension's library would be loaded and bound
// with the program, at a cost to every start before its first window.
struct X11Keyboard {
    decltype(&xkb_x11_setup_xkb_extension) setup;
    decltype(&xkb_x11_get_core_keyboard_device_id) device;
    decltype(&xkb_x11_keymap_new_from_device) keymap;
    decltype(&xkb_x11_state_new_from_device) state;
};

const X11Keyboard* x11Keyboard() {
    static const std::optional<X11Keyboard> opened = []() -> std::optional<X11Keyboard> {
        void* library = dlopen("libxkbcommon-x11.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return std::nullopt;
        const auto find = [&]<typename Function>(Function*, const char* name) {
            return reinterpret_cast<Function*>(dlsym(library, name));
        };
        const X11Keyboard found{
            find(&xkb_x11_setup_xkb_extension, "xkb_x11_setup_xkb_extension"),
            find(&xkb_x11_get_core_keyboard_device_id, "xkb_x11_get_core_keyboard_device_id"),
            find(&xkb_x11_keymap_new_from_device, "xkb_x11_keymap_new_from_device"),
            find(&xkb_x11_state_new_from_device, "xkb_x11_state_new_from_device")};
        if (!found.setup || !found.device || !found.keymap || !found.state)
            return std::nullopt;
        return found;
    }();
    return opened ? &*opened : nullptr;
}

// The X server's keyboard as it is now, which a user may have changed since the program started,
// and the layout in use; nothing on another platform.
struct ServerKeyboard {
    Keymap keymap{nullptr, xkb_keymap_unref};
    xkb_layout_index_t inUse = 0;
};

ServerKeyboard serverKeyboard() {
    ServerKeyboard keyboard;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const X11Keyboard* xkb = x11Keyboard();
    if (!x11 || !xkb || !context())
        return keyboard;
    xcb_connection_t* connection = x11->connection();
    if (!xkb->setup(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                    XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
        return keyboard;
    const std::int32_t device = xkb->device(connection);
    keyboard.keymap.reset(xkb->keymap(context(), connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keyboard.keymap)
        return keyboard;
    const State state(xkb->state(keyboard.keymap.get(), connection, device), xkb_state_unref);
    if (state)
        keyboard.inUse = xkb_state_serialize_layout(state.get(), XKB_STATE_LAYOUT_EFFECTIVE);
    return keyboard;
}

// The letter a key has in a layout, unshifted; none where it has no letter there.
QChar letterOf(xkb_keymap* keymap, xkb_keycode_t key, xkb_layout_index_t layout) {
    const xkb_keysym_t* symbols = nullptr;
    if (!keymap || xkb_keymap_key_get_syms_by_level(keymap, key, layout, 0, &symbols) != 1)
        return {};
    const char32_t c = xkb_keysym_to_utf32(symbols[0]);
    if (c == 0 || QChar::requiresSurrogates(c) || !QChar::isLetter(c))
        return {};
    return QChar(static_cast<char16_t>(c)).toLower();
}

} // namespace

std::vector<QChar> lettersOfTheSameKey(const QKeyEvent& event) {
    const auto key = static_cast<xkb_keycode_t>(event.nativeScanCode());
    if (key == 0)
        return {};
    const QChar own = event.text().size() == 1 ? event.text()[0].toLower() : QChar();
    std::vector<QChar> letters;
    const auto add = [&](QChar letter) {
        if (!letter.isNull() && letter != own &&
            std::ranges::find(letters, letter) == letters.end())
            letters.push_back(letter);
    };
    const ServerKeyboard server = serverKeyboard();
    if (server.keymap)
        for (xkb_layout_index_t layout = 0; layout < xkb_keymap_num_layouts(server.keymap.get());
             ++layout)
            if (layout != server.inUse)
                add(letterOf(server.keymap.get(), key, layout));
    add(letterOf(usKeymap(), key, 0));
    return letters;
}

namespace {

Qt::Key keyOf(QChar letter) {
    return Qt::Key(letter.toUpper().unicode());
}

// Answers a key press that nothing took by the same key's letters in the user's other layouts, as
// if that letter had been pressed: Ctrl with a letter for a menu item's shortcut or a text box's
// editing keys, Alt with one for the menu bar, a letter alone in an open menu or a message box.
// An Alt with a letter that is no access key in any layout types nothing into a text box.
class OtherLayouts : public QObject {
  public:
    explicit OtherLayouts(QMainWindow& window) : QObject(&window), window_(&window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || resending_ ||
            watched != QGuiApplication::focusObject())
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const Qt::KeyboardModifiers held =
            key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (held == Qt::ControlModifier)
            return shortcut(*watched, key);
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            box && (held == Qt::NoModifier || held == Qt::AltModifier))
            return boxButton(*box, key);
        if (auto* menu = qobject_cast<QMenu*>(watched); menu && held == Qt::NoModifier)
            return menuItem(*menu, key);
        if (held == Qt::AltModifier)
            return menuBar(key) || qobject_cast<QLineEdit*>(watched);
        return false;
    }

  private:
    // A menu item whose shortcut is Ctrl and the letter, or else the text box's own key.
    bool shortcut(QObject& receiver, const QKeyEvent& key) {
        for (const QChar letter : lettersOfTheSameKey(key)) {
            const QKeySequence wanted(Qt::ControlModifier | keyOf(letter));
            for (QAction* action : window_->findChildren<QAction*>())
                if (action->isEnabled() && action->shortcuts().contains(wanted)) {
                    action->trigger();
                    return true;
                }
            if (qobject_cast<QLineEdit*>(&receiver)) {
                resend(receiver, key, letter);
                return true;
            }
        }
        return false;
    }

    bool menuBar(const QKeyEvent& key) {
        const auto found = withAccessKey(window_->menuBar()->actions(), key);
        if (found)
            window_->menuBar()->setActiveAction(found->first);
        return found.has_value();
    }

    bool menuItem(QMenu& menu, const QKeyEvent& key) {
        const auto found = withAccessKey(menu.actions(), key);
        if (found)
            resend(menu, key, found->second);
        return found.has_value();
    }

    // The first of the actions whose access key is one of the key's letters in another layout,
    // and that letter.
    static std::optional<std::pair<QAction*, QChar>> withAccessKey(const QList<QAction*>& actions,
                                                                   const QKeyEvent& key) {
        for (const QChar letter : lettersOfTheSameKey(key))
            for (QAction* action : actions)
                if (QKeySequence::mnemonic(action->text()) ==
                    QKeySequence(Qt::AltModifier | keyOf(letter)))
                    return std::pair{action, letter};
        return std::nullopt;
    }

    bool boxButton(QMessageBox& box, const QKeyEvent& key) {
        for (const QChar letter : lettersOfTheSameKey(key))
            for (QAbstractButton* button : box.buttons())
                if (!button->shortcut().isEmpty() && button->shortcut()[0].key() == keyOf(letter)) {
                    button->animateClick();
                    return true;
                }
        return false;
    }

    // The key press again, as the letter of the other layout.
    void resend(QObject& receiver, const QKeyEvent& key, QChar letter) {
        QKeyEvent again(QEvent::KeyPress, keyOf(letter), key.modifiers(),
                        key.modifiers() & Qt::ControlModifier ? QString() : QString(letter));
        resending_ = true;
        QCoreApplication::sendEvent(&receiver, &again);
        resending_ = false;
    }

    QMainWindow* window_;
    bool resending_ = false;
};

} // namespace

void answerKeysOfOtherLayouts(QMainWindow& window) {
    qApp->installEventFilter(new OtherLayouts(window));
}
