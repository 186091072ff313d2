// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <deque>
#include <map>
#include <vector>

// One thing a user does to a message box.
struct Gesture {
    enum Kind { Key, CloseByFrame, ClickButton } kind;
    int value; // the key, or the standard button to click
};

inline Gesture press(Qt::Key key) {
    return {Gesture::Key, key};
}
inline Gesture closeByFrame() {
    return {Gesture::CloseByFrame, 0};
}
inline Gesture clickButton(QMessageBox::StandardButton button) {
    return {Gesture::ClickButton, button};
}

// Where a button's icon and caption stand across it as drawn: the first and last columns of each
// one's ink, from the button's left edge.
struct Span {
    int first = -1, last = -1;
};
struct ButtonLook {
    int width = 0;
    Span icon, caption;
};

// What a box showed the user.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QStringList buttons;
    QString defaultButton;
    Qt::TextFormat textFormat;
    QStringList otherWindowsOnScreen; // object names of the other visible top-level windows
    int gesturesTaken = 0;            // how many of its gestures it took to close
    int width = 0;
    std::map<QString, QRect> places;           // its icon, its prompt and each button (by its text)
    std::map<QString, ButtonLook> buttonLooks; // each button that shows an icon, by its text
};

// Watches for modal message boxes while a test runs and answers them the way a user would, one
// gesture at a time, while the handler that opened them waits. A box with no answer left is a
// test failure; it is answered with Enter so that the test ends instead of hanging.
class ModalBoxes : public QObject {
  public:
    ModalBoxes();
    ~ModalBoxes() override;

    // Queues the answer to the next box that opens.
    void answer(std::vector<Gesture> gestures);
    void answerOk() { answer({press(Qt::Key_Return)}); }

    const std::vector<SeenBox>& seen() const { return seen_; }
    // Answers queued for boxes that never opened.
    std::size_t unused() const { return scripts_.size(); }
    void clear() { seen_.clear(); }

  private:
    void poll();

    QTimer timer_;
    std::deque<std::vector<Gesture>> scripts_;
    std::vector<SeenBox> seen_;
    QPointer<QMessageBox> current_;
    std::vector<Gesture> currentScript_;
    std::size_t nextGesture_ = 0;
    int idlePolls_ = 0;
};
