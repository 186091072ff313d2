// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/runtime_error.h"

#include <string>
#include <vector>

namespace runtime {

// A printer that cannot be reached, or that refuses the document. Its text is the whole sentence
// the user reads: what failed and what to do about it, in the user's language.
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

} // namespace runtime
