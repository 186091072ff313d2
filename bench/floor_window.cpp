// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of memory: one window with the converter's seventeen controls as plain widgets,
// placed as it places them, in the same face, under the same File menu.
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

enum Kind { Edit, Caption, Button, Option };

struct Control {
    Kind kind;
    const char* text;
    int x, y, width, height; // pixels at 96 DPI
};

// clang-format off
constexpr Control controls[] = {
    {Edit,    "",                         5,  45,  69, 16},
    {Edit,    "",                        90,  45,  64, 16},
    {Edit,    "",                         5,  90,  69, 16},
    {Caption, "Lbs",                     10,  20,  71, 13},
    {Caption, "Oz",                     100,  20,  91, 13},
    {Caption, "Grams",                   10,  70, 111, 13},
    {Caption, "Drovanek 1999",          176,  88, 104, 12},
    {Button,  "Convert",                 90,  90,  64, 16},
    {Button,  "Reset",                    5, 120,  69, 16},
    {Button,  "Exit Program",            45, 145,  76, 16},
    {Button,  "Print",                   90, 120,  64, 16},
    {Option,  "Fahrenheight to Celsius",  0, 184, 137, 13},
    {Option,  "Celsius to Fahrenheight",  0, 208, 137, 13},
    {Option,  "Lbs and Ozs to grams",     0, 232, 129, 17},
    {Option,  "Feet to Metres",         152, 184,  89, 13},
    {Option,  "Kilometres to Metres",   152, 208, 129, 13},
    {Option,  "Sq.Yards to Sq. Metres", 152, 232, 137, 13},
};
// clang-format on

QWidget* make(const Control& control, QWidget* parent) {
    switch (control.kind) {
    case Edit:
        return new QLineEdit(control.text, parent);
    case Caption:
        return new QLabel(control.text, parent);
    case Button:
        return new QPushButton(control.text, parent);
    case Option:
        return new QRadioButton(control.text, parent);
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(" ");
    QFont font = window.font();
    font.setFamilies({"Liberation Sans"});
    font.setPointSize(8);
    window.setFont(font);
    QMenu* file = window.menuBar()->addMenu("File");
    file->addAction("Print");
    file->addAction("Exit Program");

    auto* client = new QWidget(&window);
    client->setFixedSize(283, 286);
    for (const Control& control : controls)
        make(control, client)->setGeometry(control.x, control.y, control.width, control.height);
    window.setCentralWidget(client);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    return QApplication::exec();
}
