// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/accessible_text_box.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

namespace {

// The caret's place, which QLineEdit keeps to itself and its subclasses.
struct CaretOf : QLineEdit {
    using QLineEdit::cursorRect;
};

// A text box as a screen reader reads it. Qt's own line-edit answer gives each offset an empty
// run of text attributes, and Orca, joining those runs, drops the last character of what it
// reads: "3.04" for 3.048. Here one run, with no attributes, covers the whole text; the rest
// answers as Qt's does.
class AccessibleTextBox final : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
  public:
    explicit AccessibleTextBox(QLineEdit* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = box().isReadOnly();
        state.editable = !box().isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value && !box().text().isEmpty())
            return box().text();
        return QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value)
            box().setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (index != 0)
            return;
        *startOffset = box().selectionStart();
        *endOffset = *startOffset + static_cast<int>(box().selectedText().size());
    }
    int selectionCount() const override { return box().hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int index) override {
        if (index == 0)
            box().deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        if (index == 0)
            box().setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return box().cursorPosition(); }
    void setCursorPosition(int position) override { box().setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset)
            return {};
        return box().text().mid(startOffset, endOffset - startOffset);
    }
    // An offset of -2 means the caret's.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return QAccessibleTextInterface::textBeforeOffset(atCaret(offset), boundary, startOffset,
                                                          endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return QAccessibleTextInterface::textAfterOffset(atCaret(offset), boundary, startOffset,
                                                         endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return QAccessibleTextInterface::textAtOffset(atCaret(offset), boundary, startOffset,
                                                      endOffset);
    }
    int characterCount() const override { return static_cast<int>(box().text().size()); }

    // Measured from the caret, the one place the box tells.
    QRect characterRect(int offset) const override {
        const QString text = box().text();
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(box().font());
        const QRect caret = (box().*(&CaretOf::cursorRect))();
        const int x = caret.center().x() + metrics.horizontalAdvance(text.left(offset)) -
                      metrics.horizontalAdvance(text.left(box().cursorPosition()));
        const QRect rect(x, caret.top(), metrics.horizontalAdvance(text.mid(offset, 1)),
                         metrics.height());
        return rect.translated(box().mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box().cursorPositionAt(box().mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        box().setCursorPosition(endIndex);
        box().setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override {
        box().setText(box().text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override {
        box().setText(box().text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        box().setText(box().text().replace(startOffset, endOffset - startOffset, text));
    }

  private:
    QLineEdit& box() const { return *static_cast<QLineEdit*>(widget()); }
    int atCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

QAccessibleInterface* textBoxes(const QString& className, QObject* object) {
    if (className == QLatin1String("QLineEdit") && object && object->isWidgetType())
        return new AccessibleTextBox(static_cast<QLineEdit*>(object));
    return nullptr;
}

QAccessible::UpdateHandler platformHandler = nullptr;

// A box drops its selection as it loses the keyboard, and Orca, told after the keyboard has gone
// on, says "unselected" of a box the user has left. The box looks as it always does; only that
// news is not sent.
void sparingUnselectedOnLeaving(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TextSelectionChanged) {
        const auto* box = qobject_cast<QLineEdit*>(event->object());
        const auto* change = static_cast<QAccessibleTextSelectionEvent*>(event);
        if (box && !box->hasFocus() && change->selectionStart() == change->selectionEnd())
            return;
    }
    if (platformHandler) {
        platformHandler(event);
        return;
    }
    // No handler before this one: Qt then tells the platform itself.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&sparingUnselectedOnLeaving);
}

} // namespace

void useAccessibleTextBoxes() {
    // Qt asks the factory installed last first; the application installs its own when made.
    QAccessible::removeFactory(&textBoxes);
    QAccessible::installFactory(&textBoxes);
    const QAccessible::UpdateHandler before =
        QAccessible::installUpdateHandler(&sparingUnselectedOnLeaving);
    if (before != &sparingUnselectedOnLeaving)
        platformHandler = before;
}
