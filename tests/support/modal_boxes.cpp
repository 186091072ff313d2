// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/modal_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Gives a box time to close after a gesture before deciding the gesture was refused.
constexpr int pollsPerGesture = 4;
// A box still open this long after its last gesture fails the test.
constexpr int pollsBeforeGivingUp = 400;

// Where a part of the box stands in it.
QRect placeIn(const QMessageBox& box, const QWidget& part) {
    return QRect(part.mapTo(&box, QPoint(0, 0)), part.size());
}

// The columns where two drawings of a button differ.
Span differing(const QImage& a, const QImage& b) {
    Span span;
    for (int x = 0; x < a.width() && x < b.width(); ++x)
        for (int y = 0; y < a.height() && y < b.height(); ++y)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                if (span.first < 0)
                    span.first = x;
                span.last = x;
                break;
            }
    return span;
}

// A button drawn as it is, then with its icon drawn clear in the same place: what changes is the
// icon's ink; then with no caption either: what changes is the caption's.
ButtonLook lookOf(QAbstractButton& button) {
    const QImage whole = button.grab().toImage();
    const QIcon icon = button.icon();
    const QString caption = button.text();
    QPixmap clear(button.iconSize());
    clear.fill(Qt::transparent);
    button.setIcon(QIcon(clear));
    const QImage noIcon = button.grab().toImage();
    button.setText(QString());
    const QImage nothing = button.grab().toImage();
    button.setText(caption);
    button.setIcon(icon);
    return {button.width(), differing(whole, noIcon), differing(noIcon, nothing)};
}

SeenBox describe(const QMessageBox& box) {
    SeenBox seen{box.windowTitle(), box.text(), box.icon(), {}, {}, box.textFormat(), {}, 0,
                 box.width(),       {},         {}};
    for (const char* part : {"qt_msgboxex_icon_label", "qt_msgbox_label"})
        if (const auto* label = box.findChild<const QLabel*>(part); label && label->isVisible())
            seen.places[part] = placeIn(box, *label);
    for (QAbstractButton* button : box.buttons()) {
        seen.buttons << button->text().remove('&');
        seen.places[seen.buttons.back()] = placeIn(box, *button);
        if (!button->icon().isNull())
            seen.buttonLooks[seen.buttons.back()] = lookOf(*button);
    }
    if (box.defaultButton())
        seen.defaultButton = box.defaultButton()->text().remove('&');
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != &box && window->isVisible())
            seen.otherWindowsOnScreen << window->objectName();
    return seen;
}

void perform(QMessageBox& box, const Gesture& gesture) {
    switch (gesture.kind) {
    case Gesture::Key: {
        QWidget* target = box.focusWidget() ? box.focusWidget() : &box;
        QTest::keyClick(target, static_cast<Qt::Key>(gesture.value));
        break;
    }
    case Gesture::CloseByFrame:
        box.close();
        break;
    case Gesture::ClickButton:
        if (QAbstractButton* button =
                box.button(static_cast<QMessageBox::StandardButton>(gesture.value)))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            ADD_FAILURE() << "the box \"" << box.text().toStdString() << "\" has no such button";
        break;
    }
}

} // namespace

ModalBoxes::ModalBoxes() {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    timer_.start();
}

ModalBoxes::~ModalBoxes() {
    timer_.stop();
}

void ModalBoxes::answer(std::vector<Gesture> gestures) {
    scripts_.push_back(std::move(gestures));
}

void ModalBoxes::poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    if (box != current_) {
        current_ = box;
        seen_.push_back(describe(*box));
        nextGesture_ = 0;
        idlePolls_ = 0;
        if (scripts_.empty()) {
            ADD_FAILURE() << "unexpected message box \"" << box->text().toStdString()
                          << "\" titled \"" << box->windowTitle().toStdString() << "\"";
            currentScript_ = {press(Qt::Key_Return)};
        } else {
            currentScript_ = std::move(scripts_.front());
            scripts_.pop_front();
        }
    }
    if (++idlePolls_ % pollsPerGesture != 1)
        return;
    if (nextGesture_ < currentScript_.size()) {
        seen_.back().gesturesTaken = static_cast<int>(++nextGesture_);
        perform(*box, currentScript_[nextGesture_ - 1]);
    } else if (idlePolls_ > pollsBeforeGivingUp) {
        ADD_FAILURE() << "the box \"" << box->text().toStdString()
                      << "\" stayed open after all its answers";
        box->done(0);
    }
}
