// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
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

// Where a style gives a box's buttons icons (a GNOME desktop's Fusion), Qt 6.4 draws a
// right-to-left button's icon at its right and its caption pressed against its left frame, where
// left to right the two stand centred together. A box's buttons draw their icon and caption as the
// mirror image of the left-to-right ones; everything else as the application's style draws it.
class MirroredButtonLabels final : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_PushButtonLabel || !button || button->direction != Qt::RightToLeft ||
            button->icon.isNull() || button->text.isEmpty())
            return QProxyStyle::drawControl(element, option, painter, widget);
        // Caption, a gap, icon: the whole centred, from the right as it is read.
        const int gap = 4; // as Qt's own left-to-right label leaves
        const QRect caption =
            itemTextRect(button->fontMetrics, button->rect, Qt::AlignCenter, true, button->text);
        const int width = caption.width() + gap + button->iconSize.width();
        const int left = button->rect.x() + (button->rect.width() - width) / 2;
        QRect shown = button->rect;
        if (button->state & (State_On | State_Sunken))
            shown.translate(pixelMetric(PM_ButtonShiftHorizontal, option, widget),
                            pixelMetric(PM_ButtonShiftVertical, option, widget));
        QStyleOptionButton words = *button;
        words.icon = QIcon();
        words.rect = QRect(left, button->rect.y(), caption.width(), button->rect.height());
        QProxyStyle::drawControl(element, &words, painter, widget);
        const QIcon::Mode mode = !(button->state & State_Enabled)   ? QIcon::Disabled
                                 : (button->state & State_HasFocus) ? QIcon::Active
                                                                    : QIcon::Normal;
        const QRect icon(left + caption.width() + gap + shown.x() - button->rect.x(),
                         shown.y() + (shown.height() - button->iconSize.height()) / 2,
                         button->iconSize.width(), button->iconSize.height());
        drawItemPixmap(painter, icon, Qt::AlignCenter,
                       button->icon.pixmap(button->iconSize, painter->device()->devicePixelRatio(),
                                           mode,
                                           button->state & State_On ? QIcon::On : QIcon::Off));
    }
};

// The style of a box's buttons: the application's style, by its name, with mirrored labels; made
// again only when the application's style has changed.
QStyle* boxButtonStyle() {
    static QPointer<QStyle> style;
    static QString madeFor;
    const QString name = QApplication::style()->name();
    if (!style || madeFor != name) {
        delete style;
        style = new MirroredButtonLabels(QStyleFactory::create(name));
        style->setParent(qApp);
        madeFor = name;
    }
    return style;
}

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
    // Only a right-to-left button with an icon needs the mirrored label; a left-to-right box is
    // left to the application's style alone, which its first greeting need not make again.
    for (QAbstractButton* button : box->buttons())
        if (button->isRightToLeft() && !button->icon().isNull())
            button->setStyle(boxButtonStyle());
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
