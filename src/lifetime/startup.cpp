// SPDX-License-Identifier: GPL-3.0-or-later
#include "lifetime/startup.h"

#include "runtime/services.h"
#include "window/converter.h"
#include "window/event_routing.h"

#include <QApplication>
#include <QIcon>

using runtime::Buttons;

void Form_Load(Converter& form) {
    runtime::MessageBoxes& boxes = form.services().boxes;
    boxes.show("This Conversion Program belongs to Drovanek, who stole it off Quillane!!",
               Buttons::OkExclamation);
    boxes.show("Please Select a Converter", Buttons::Ok);
    form.Option3.select();
}

void loadAndShow(Converter& form) {
    dispatch(form, Form_Load);
    form.show();
}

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
    routeEvents(form);
    loadAndShow(form);
    return QApplication::exec();
}
