// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of start-up: one message box with the converter's first greeting, and nothing else.
// Given a language (such as "de"), the box says it in that language: the converter's catalogue
// and Qt's own are loaded and installed first, as the converter installs them, and nothing else
// of the program's is done.
#include "greetings.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTranslator qt, own;
    if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1) {
        const QString& language = arguments[1];
        if (qt.load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&qt);
        if (own.load("converter_" + language, CONVERTER_CATALOGUES))
            QApplication::installTranslator(&own);
    }
    QMessageBox box(QMessageBox::Warning, QApplication::translate("Application", greetings::title),
                    QApplication::translate("Start-up", greetings::first), QMessageBox::Ok);
    return box.exec();
}
