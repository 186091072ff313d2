// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/event_routing.h"

#include "conversion/convert_command.h"
#include "lifetime/reset_and_exit.h"
#include "report/conversion_report.h"
#include "window/converter.h"
#include "window/mode_selection.h"

#include <QAbstractButton>
#include <QAction>
#include <string>

namespace {

struct Route {
    const char* control;
    Handler handler;
};

constexpr Route buttonRoutes[] = {
    {"Command1", Command1_click},
    {"Command2", Command2_Click},
    {"Command3", Command3_Click},
    {"Command4", Command4_Click},
};

constexpr Route optionRoutes[] = {
    {"Option1", Option1_Click}, {"Option2", Option2_Click}, {"Option3", Option3_Click},
    {"Option4", Option4_Click}, {"Option5", Option5_Click}, {"Option6", Option6_Click},
};

constexpr Route menuRoutes[] = {
    {"Print", print_Click},
    {"Exit", Exit_Click},
};

void reportUntrapped(Converter& form, const std::string& what) {
    try {
        form.services().boxes.show(
            "Converter met an error it cannot recover from and will close.\n\n" + what,
            runtime::Buttons::OkCritical);
    } catch (...) {
        // Nothing more can be said; end all the same.
    }
    form.services().process.exit(1);
}

} // namespace

void dispatch(Converter& form, Handler handler) {
    try {
        handler(form);
    } catch (const runtime::ProgramEnd& end) {
        form.services().process.exit(end.status);
    } catch (const std::exception& error) {
        reportUntrapped(form, error.what());
    }
}

void routeEvents(Converter& form) {
    for (const Route& route : buttonRoutes)
        QObject::connect(&form.control<QAbstractButton>(route.control), &QAbstractButton::clicked,
                         &form, [&form, handler = route.handler] { dispatch(form, handler); });
    for (const Route& route : optionRoutes)
        QObject::connect(&form.control<QAbstractButton>(route.control), &QAbstractButton::toggled,
                         &form, [&form, handler = route.handler](bool selected) {
                             if (selected)
                                 dispatch(form, handler);
                         });
    for (const Route& route : menuRoutes)
        QObject::connect(&form.control<QAction>(route.control), &QAction::triggered, &form,
                         [&form, handler = route.handler] { dispatch(form, handler); });
}
