// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/run_converter.h"

#include "lifetime/startup.h"
#include "program/routes.h"
#include "runtime/services.h"
#include "window/converter.h"

#include <QApplication>
#include <QIcon>

int runConverter(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("converter");
    QApplication::setDesktopFileName(CONVERTER_APP_ID);
    QIcon icon;
    for (const char* size : {"48", "128"})
        icon.addFile(QString(":/icons/%1/" CONVERTER_APP_ID ".png").arg(size));
    QApplication::setWindowIcon(icon);
    runtime::DesktopServices desktop;
    Converter form(desktop.services());
    routeEvents(form, converterRoutes);
    loadAndShow(form);
    return QApplication::exec();
}
