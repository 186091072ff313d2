// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of memory: one window with the converter's controls as plain widgets, placed as its
// design places them, in its face, under the same File menu.
#include "support/expected_window.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

// At 96 DPI, 15 twips a pixel.
int pixels(int twips) {
    return (twips + 7) / 15;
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
    QFont font = window.font();
    font.setFamilies(
        QStringList(std::begin(expected::fontFamilies), std::end(expected::fontFamilies)));
    font.setPointSizeF(expected::fontPoints);
    window.setFont(font);
    QMenu* file = window.menuBar()->addMenu(expected::fileMenu.caption);
    for (const expected::MenuEntry& item : expected::fileMenuItems)
        file->addAction(item.caption);

    auto* client = new QWidget(&window);
    client->setFixedSize(pixels(expected::window.clientWidth),
                         pixels(expected::window.clientHeight));
    for (const expected::Control& c : expected::controls)
        make(c, client)->setGeometry(pixels(c.left), pixels(c.top), pixels(c.width),
                                     pixels(c.height));
    window.setCentralWidget(client);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    return QApplication::exec();
}
