// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/run_converter.h"

#include "lifetime/startup.h"
#include "printing/cups_printer.h"
#include "program/command_line.h"
#include "program/language.h"
#include "program/routes.h"
#include "program/window_icon.h"
#include "runtime/message_box.h"
#include "runtime/services.h"
#include "runtime/translation.h"
#include "window/converter.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <memory>
#include <optional>
#include <string>
#include <vector>

int runConverter(int argc, char** argv) {
    const std::vector<std::string> languages = userLanguages();
    Translations translations(languages);
    if (const std::optional<int> status = answerCommandLine(argc, argv, translations))
        return *status;
    // Made with new: ending the program from a handler takes it down (see ImmediateExit).
    const auto app = std::make_unique<QApplication>(argc, argv);
    // Before the window is made, which takes its words and its direction from them.
    translations.install();
    // The application's name is its X window class, by which a dock finds the menu entry (the
    // entry's StartupWMClass), and what a screen reader calls the program.
    QApplication::setApplicationName(
        QString::fromStdString(std::string(runtime::applicationTitle.english)));
    QApplication::setDesktopFileName(CONVERTER_APP_ID);
    QIcon icon;
    for (const IconBitmap& bitmap : windowIconBitmaps())
        icon.addPixmap(
            QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(bitmap.pixels), bitmap.size,
                                      bitmap.size, QImage::Format_ARGB32_Premultiplied)));
    QApplication::setWindowIcon(icon);
    runtime::DesktopServices desktop(app.get(), printing::makeCupsPrinter());
    Converter form(desktop.services());
    routeEvents(form, converterRoutes);
    loadAndShow(form);
    return QApplication::exec();
}
