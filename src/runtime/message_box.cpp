// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/message_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <malloc.h>

namespace runtime {
namespace {

// QMessageBox makes "No" its escape button, so Escape or the close button would answer No.
// A question here must be answered with Yes or No, so both are refused, and the title bar
// offers no close button that would silently do nothing.
class QuestionBox final : public QMessageBox {
  public:
    explicit QuestionBox(QWidget* parent) : QMessageBox(parent) {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }

    void reject() override {}

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape)
            return event->accept();
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

QMessageBox::Icon iconFor(Buttons buttons) {
    switch (buttons) {
    case Buttons::OkCritical:
        return QMessageBox::Critical;
    case Buttons::YesNoQuestion:
        return QMessageBox::Question;
    case Buttons::OkExclamation:
        return QMessageBox::Warning;
    case Buttons::Ok:
        break;
    }
    return QMessageBox::NoIcon;
}

// The window a box belongs to: the active one, or else the program's main window once it is
// shown. On Wayland a program learns which of its windows is active only while it has the
// keyboard, and a box that belongs to no window is placed by the compositor anywhere.
QWidget* ownerWindow() {
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && qobject_cast<QMainWindow*>(window))
            return window;
    return nullptr;
}

} // namespace

Answer QtMessageBoxes::show(const std::string& prompt, Buttons buttons,
                            const std::optional<std::string>& title) {
    const bool question = buttons == Buttons::YesNoQuestion;
    // Over the window that asked, where there is one yet.
    QWidget* parent = ownerWindow();
    std::unique_ptr<QMessageBox> box =
        question ? std::make_unique<QuestionBox>(parent) : std::make_unique<QMessageBox>(parent);
    box->setObjectName("MessageBox");
    box->setIcon(iconFor(buttons));
    box->setWindowTitle(QString::fromStdString(title ? *title : translated(applicationTitle)));
    // What the user typed may reach a prompt: never read it as markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(QString::fromStdString(prompt));
    if (question) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::Yes);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
        box->setDefaultButton(QMessageBox::Ok);
    }
    box->exec();
    const bool yes = question && box->clickedButton() == box->button(QMessageBox::Yes);
    box.reset();
    // For a box's icon, Qt reads the icon theme's whole index (hicolor's is some 4,000 lines) and
    // frees it in small pieces, whose pages glibc keeps in the process until it is asked to give
    // them back: about 0.3 MiB after the greetings.
    malloc_trim(0);
    if (!question)
        return Answer::Ok;
    return yes ? Answer::Yes : Answer::No;
}

} // namespace runtime
