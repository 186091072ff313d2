// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/accessible_menu.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QStyle>

namespace {

// The access key marked in a caption, lower case, or none.
QString accessKeyOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

// A key as GTK writes an accelerator ("<Control>p"), the form Orca reads through GTK's own parser
// (which takes "<Ctrl>p" too, but not Qt's "Ctrl+P").
QString gtkAccelerator(const QKeySequence& keys) {
    if (keys.isEmpty())
        return {};
    const QKeyCombination key = keys[0];
    QString text;
    const Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
    if (modifiers & Qt::ControlModifier)
        text += "<Control>";
    if (modifiers & Qt::ShiftModifier)
        text += "<Shift>";
    if (modifiers & Qt::AltModifier)
        text += "<Alt>";
    if (modifiers & Qt::MetaModifier)
        text += "<Super>";
    return text + QKeySequence(key.key()).toString(QKeySequence::PortableText).toLower();
}

// An item of a menu as a screen reader reads it, answering as Qt's own does but for its key
// binding. Qt tells only "Ctrl+P", which Orca takes for the path of access keys, so the shortcut
// was never spoken; here it reads "access key;path;accelerator" as GTK's items do:
// "p;<Alt>f:p;<Control>p".
class AccessibleMenuItem final : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    AccessibleMenuItem(QAction* action, QMenu* menu) : action_(action), menu_(menu) {}

    bool isValid() const override { return action_ && menu_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menu_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return withoutAccessKeyMarks(action_->text());
        if (kind == QAccessible::Accelerator)
            return action_->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        return menu_->actionGeometry(action_).translated(menu_->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override {
        return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !menu_->isVisible() || !action_->isVisible();
        state.focused = menu_->activeAction() == action_;
        state.hotTracked = menu_->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
        state.disabled = action_->isSeparator() || !action_->isEnabled();
        state.checked = action_->isChecked();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QStringList actionNames() const override {
        if (action_->isSeparator())
            return {};
        return {pressAction()};
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && action_->isEnabled())
            action_->trigger();
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name != pressAction())
            return {};
        const QString mnemonic = accessKeyOf(action_->text());
        const QString menuKey = accessKeyOf(menu_->title());
        const QString path = menuKey.isEmpty() || mnemonic.isEmpty()
                                 ? QString()
                                 : "<Alt>" + menuKey + ':' + mnemonic;
        return {mnemonic + ';' + path + ';' + gtkAccelerator(action_->shortcut())};
    }

  private:
    QPointer<QAction> action_;
    QPointer<QMenu> menu_;
};

QAccessibleInterface* menuItems(const QString& key, QObject* object) {
    if (key != QLatin1String("QAction"))
        return nullptr;
    auto* action = static_cast<QAction*>(object);
    // Only a command of a menu; a menu bar's titles and submenus are left to Qt.
    if (action->menu())
        return nullptr;
    for (QObject* owner : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner); menu && menu->menuAction() != action)
            return new AccessibleMenuItem(action, menu);
    return nullptr;
}

} // namespace

QString withoutAccessKeyMarks(const QString& caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

void useAccessibleMenuItems() {
    // Qt asks the factory installed last first; the application installs its own when made.
    QAccessible::removeFactory(&menuItems);
    QAccessible::installFactory(&menuItems);
}
