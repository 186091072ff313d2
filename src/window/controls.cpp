// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {
QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

std::string TextBox::text() const {
    return box_->text().toStdString();
}
// A box scrolls to keep its cursor in view, and setting a text leaves the cursor at its end: a
// result longer than the box would show its tail, "7777777778" for -17.7777777777778. What the
// program writes is shown from its first character, the way a number is read.
void TextBox::setText(std::string_view text) {
    box_->setText(toQt(text));
    box_->setCursorPosition(0);
}
// Visibility is the control's own setting, whether or not the window is on screen yet.
bool TextBox::visible() const {
    return !box_->isHidden();
}
void TextBox::setVisible(bool visible) {
    box_->setVisible(visible);
}

std::string Label::caption() const {
    return label_->text().toStdString();
}
void Label::setCaption(std::string_view caption) {
    label_->setText(toQt(caption));
    unit_ = {};
}
void Label::setUnit(const Unit& unit) {
    label_->setText(toQt(runtime::translated(unit.caption)));
    unit_ = unit.caption.english;
}
bool Label::visible() const {
    return !label_->isHidden();
}
void Label::setVisible(bool visible) {
    label_->setVisible(visible);
}

bool OptionButton::value() const {
    return button_->isChecked();
}
void OptionButton::select() {
    button_->setChecked(true);
}
