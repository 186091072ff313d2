// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/message_box.h"
#include "runtime/number_text.h"
#include "runtime/printer.h"
#include "runtime/program_end.h"

#include <memory>

namespace runtime {

// What the handlers call that is not the window's own controls.
struct Services {
    MessageBoxes& boxes;
    Printer& printer;
    ProcessExit& process;
    // How numbers are read and written: the user's locale's notation, fixed at start.
    NumberNotation notation;
};

// The real services of the desktop program.
class DesktopServices {
  public:
    // `application` is taken down when a handler ends the program (see ImmediateExit); the
    // reports go to `printer`.
    DesktopServices(QCoreApplication* application, std::unique_ptr<Printer> printer);
    Services services() { return {boxes_, *printer_, process_, notation_}; }

  private:
    QtMessageBoxes boxes_;
    std::unique_ptr<Printer> printer_;
    ImmediateExit process_;
    NumberNotation notation_;
};

} // namespace runtime
