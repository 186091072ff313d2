// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of start-up: one message box with the converter's first greeting, and nothing else.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMessageBox box(QMessageBox::Warning, "Converter",
                    "This Conversion Program belongs to Drovanek, who stole it off Quillane!!",
                    QMessageBox::Ok);
    return box.exec();
}
