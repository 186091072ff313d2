// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/event_routing.h"

#include "runtime/translation.h"
#include "window/converter.h"

#include <QAbstractButton>
#include <QAction>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodQueryEvent>
#include <string>

namespace {

void reportUntrapped(Converter& form, const std::string& what) {
    try {
        //: Said before the program ends on a fault; %1 is what went wrong, in English.
        form.services().boxes.show(
            runtime::translated(
                TRANSLATABLE("Fault", "Converter met an error it cannot recover from and will "
                                      "close.\n\n%1"),
                what),
            runtime::Buttons::OkCritical);
    } catch (...) {
        // Nothing more can be said; end all the same.
    }
    form.services().process.exit(1);
}

} // namespace

void commitComposition() {
    // Only where a text box has the keyboard: Qt's Wayland input context, asked with nothing
    // focused (as before the window first shows), ends the program.
    QObject* focused = QGuiApplication::focusObject();
    if (!focused || !QGuiApplication::focusWindow())
        return;
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(focused, &query);
    if (query.value(Qt::ImEnabled).toBool())
        QGuiApplication::inputMethod()->commit();
}

void dispatch(Converter& form, Handler handler) {
    // A number still being composed in an input method is what the box shows: it is committed
    // before any command reads the boxes, whichever way the command came (a shortcut or the menu
    // leaves the box's composition open, as a click elsewhere does not).
    commitComposition();
    try {
        handler(form);
    } catch (const runtime::ProgramEnd& end) {
        form.services().process.exit(end.status);
    } catch (const std::exception& error) {
        reportUntrapped(form, error.what());
    }
}

void routeEvents(Converter& form, std::span<const Route> routes) {
    for (const Route& route : routes) {
        const std::string name{route.control};
        auto run = [&form, handler = route.handler] { dispatch(form, handler); };
        switch (route.event) {
        case Event::Click:
            QObject::connect(&form.control<QAbstractButton>(name), &QAbstractButton::clicked, &form,
                             run);
            break;
        case Event::Selected:
            QObject::connect(&form.control<QAbstractButton>(name), &QAbstractButton::toggled, &form,
                             [run](bool selected) {
                                 if (selected)
                                     run();
                             });
            break;
        case Event::MenuItem:
            // Queued, as a button's press is: whoever chose the item, a screen reader through
            // its action call included, gets its answer before the handler's box waits.
            QObject::connect(&form.control<QAction>(name), &QAction::triggered, &form, run,
                             Qt::QueuedConnection);
            break;
        }
    }
}
