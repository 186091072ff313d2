// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Converter;

using Handler = void (*)(Converter&);

// Binds each control event that has a handler to it: the buttons, the mode buttons (each time
// one becomes selected) and the File menu's items.
void routeEvents(Converter& form);

// Runs one handler as the answer to one event. This is where the program ends when a handler
// asks for it, and where a runtime error that no trap caught is reported before the program
// ends with a failure status.
void dispatch(Converter& form, Handler handler);
