// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/printer.h"

#include <memory>

namespace printing {

// Draws each document on the paper of the default destination of CUPS and streams it there,
// checking that CUPS accepted the job. While the print server is waited for, the window repaints
// and answers the window manager under a busy cursor, but takes no input.
std::unique_ptr<runtime::Printer> makeCupsPrinter();

} // namespace printing
