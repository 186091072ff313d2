// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of memory: one window with the converter's controls as plain widgets, placed as its
// design places them at the desktop's font, under the same File menu. With --greetings, the
// converter's two greeting boxes come first, as Qt's message boxes with nothing of the program's:
// what the boxes alone cost.
#include "greetings.h"
#include "support/expected_window.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

namespace {

// The design's twips at the screen's DPI, as much larger as the desktop's font is than the face
// they were laid out around, as the window draws them (without its check that every caption fits
// the style, which the floor leaves out).
int pixels(const QWidget& window, int twips) {
    const double dpi = window.logicalDpiX() *
                       std::max(1.0, window.font().pointSizeF() / expected::designFacePoints);
    return static_cast<int>(std::lround(twips * dpi / 1440));
}

QWidget* make(const expected::Control& control, QWidget* parent) {
    switch (control.kind) {
    case expected::TextBox:
        return new QLineEdit(control.caption, parent);
    case expected::Label:
        return new QLabel(control.caption, parent);
    case expected::CommandButton:
        return new QPushButton(control.caption, parent);
    case expected::OptionButton:
        return new QRadioButton(control.caption, parent);
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(expected::window.caption);
    QMenu* file = window.menuBar()->addMenu(expected::fileMenu.caption);
    for (const expected::MenuEntry& item : expected::fileMenuItems)
        file->addAction(item.caption);

    auto* client = new QWidget(&window);
    auto px = [&window](int twips) { return pixels(window, twips); };
    client->setFixedSize(px(expected::window.clientWidth), px(expected::window.clientHeight));
    for (const expected::Control& c : expected::controls)
        make(c, client)->setGeometry(px(c.left), px(c.top), px(c.width), px(c.height));
    window.setCentralWidget(client);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (QApplication::arguments().contains("--greetings")) {
        QMessageBox(QMessageBox::Warning, greetings::title, greetings::first, QMessageBox::Ok)
            .exec();
        QMessageBox(QMessageBox::NoIcon, greetings::title, greetings::second, QMessageBox::Ok)
            .exec();
    }
    window.show();
    return QApplication::exec();
}
