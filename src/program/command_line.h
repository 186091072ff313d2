// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "program/language.h"

#include <optional>

// Answers a command line that asks for something other than the window: --help and --version on
// standard output, anything the program does not take on standard error. Returns the status to
// end with, or nothing when the command line asks for the window. Needs no display, so it runs
// before the application is made, and speaks the user's language, in `translations`.
std::optional<int> answerCommandLine(int argc, char** argv, Translations& translations);
