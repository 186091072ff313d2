// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/runtime_error.h"

#include <memory>
#include <string>
#include <vector>

namespace runtime {

// A printer that cannot be reached, or that refuses the document.
class PrinterError : public RuntimeError {
  public:
    using RuntimeError::RuntimeError;
};

// The system's default printer. The first line after start, or after the end of a document,
// opens a new document.
class Printer {
  public:
    virtual ~Printer() = default;
    // Prints the pieces one after the other on one line; the line ends after the last piece.
    virtual void printLine(const std::vector<std::string>& pieces) = 0;
    // Sends the document to the printer now; throws PrinterError when it is not accepted.
    virtual void endDocument() = 0;
};

// Renders each document with Qt on the paper of the default destination of CUPS and streams it
// there, checking that CUPS accepted the job. While the print server is waited for, the window
// repaints and answers the window manager under a busy cursor, but takes no input.
std::unique_ptr<Printer> makeCupsPrinter();

} // namespace runtime
