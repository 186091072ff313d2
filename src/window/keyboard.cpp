// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/keyboard.h"

#include <QKeyEvent>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <optional>
#include <utility>

namespace {

bool unmodified(const QKeyEvent& key) {
    return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The mode button after `from` in tab order, or before it, round the ends.
QRadioButton& neighbour(QRadioButton& from, bool forward) {
    for (QWidget* at = &from;
         (at = forward ? at->nextInFocusChain() : at->previousInFocusChain()) != &from;)
        if (auto* option = qobject_cast<QRadioButton*>(at);
            option && option->parentWidget() == from.parentWidget())
            return *option;
    return from;
}

// Only the selected mode is a tab stop, so Tab enters the group there; with none selected yet,
// each is, so Tab enters at the first and Shift+Tab at the last. Qt makes whichever button takes
// the focus the group's one tab stop, selected or not, so this is said again when it leaves.
void keepOneTabStop(const QList<QRadioButton*>& options) {
    const bool anySelected = std::any_of(options.begin(), options.end(),
                                         [](auto* option) { return option->isChecked(); });
    for (QRadioButton* option : options)
        option->setFocusPolicy(!anySelected || option->isChecked() ? Qt::StrongFocus
                                                                   : Qt::ClickFocus);
}

class KeyboardConventions final : public QObject {
  public:
    KeyboardConventions(QWidget& window, QList<QRadioButton*> options)
        : QObject(&window), options_(std::move(options)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut && qobject_cast<QRadioButton*>(watched)) {
            keepOneTabStop(options_);
            return false;
        }
        if (event->type() == QEvent::KeyRelease) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            lastRelease_ = {key.key(), key.timestamp()};
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!unmodified(key))
            return false;
        if (auto* option = qobject_cast<QRadioButton*>(watched))
            return moveSelection(*option, key.key());
        if (auto* button = qobject_cast<QPushButton*>(watched))
            return press(*button, key);
        return false;
    }

  private:
    static bool moveSelection(QRadioButton& from, int key) {
        const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
        if (!forward && key != Qt::Key_Up && key != Qt::Key_Left)
            return false;
        QRadioButton& to = neighbour(from, forward);
        to.click();
        to.setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }

    // A held key presses the button once. X tells each repeat as a release and a press at the
    // same moment, and Qt marks them repeats only if it has read both when it takes the release;
    // on a busy machine it may not have, so a press at the moment of the last release is a repeat.
    // Keys made up by a program may carry no moment (0), and are taken as they come.
    bool press(QPushButton& button, const QKeyEvent& key) const {
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
            return false;
        const bool repeat =
            key.isAutoRepeat() ||
            (key.timestamp() != 0 && lastRelease_ == std::pair{key.key(), key.timestamp()});
        if (!repeat)
            button.click();
        return true;
    }

    QList<QRadioButton*> options_;
    std::optional<std::pair<int, quint64>> lastRelease_; // the key and its moment
};

} // namespace

void useKeyboardConventions(QWidget& window) {
    const QList<QRadioButton*> options = window.findChildren<QRadioButton*>();
    auto* conventions = new KeyboardConventions(window, options);
    for (QRadioButton* option : options) {
        option->installEventFilter(conventions);
        QObject::connect(option, &QAbstractButton::toggled, conventions,
                         [options] { keepOneTabStop(options); });
    }
    keepOneTabStop(options);
    for (QPushButton* button : window.findChildren<QPushButton*>())
        button->installEventFilter(conventions);
}
