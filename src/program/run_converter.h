// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Loads the window, shows it and handles its events until the program ends.
int runConverter(int argc, char** argv);
