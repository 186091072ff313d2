// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

class Converter;

using Handler = void (*)(Converter&);

// The kinds of control event that can run a handler.
enum class Event {
    Click,    // a command button, by mouse or keyboard
    Selected, // an option button, each time it becomes selected (by the user or by code)
    MenuItem, // a menu item chosen; its handler runs from the event loop right after
};

// One row of a routing table: this event of the control named so runs this handler.
struct Route {
    std::string_view control;
    Event event;
    Handler handler;
};

// Binds each route's control event to its handler. The window knows no handler of its own: the
// table comes from where the program is put together.
void routeEvents(Converter& form, std::span<const Route> routes);

// Commits what an input method is still composing in the text box that has the keyboard, so that
// a command reads the box as it shows.
void commitComposition();

// Runs one handler as the answer to one event. This is where the program ends when a handler
// asks for it, and where a runtime error that no trap caught is reported before the program
// ends with a failure status.
void dispatch(Converter& form, Handler handler);
