// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Answers a command line that asks for no window; otherwise loads the window, shows it and
// handles its events until the program ends.
int runConverter(int argc, char** argv);
