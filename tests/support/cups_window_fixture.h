// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/cups_printer.h"
#include "support/private_cups.h"
#include "support/window_fixture.h"

#include <iostream>
#include <memory>
#include <utility>

// The printer service of the program, made before the window that prints with it.
struct ProgramPrinter {
    std::unique_ptr<runtime::Printer> cupsPrinter = printing::makeCupsPrinter();
};

// The real window printing through the program's own printer service to a private CUPS server,
// whose log a failed test shows; numbers in the C locale's notation unless a test gives another.
class CupsWindowTest : private ProgramPrinter, public WindowTest {
  protected:
    explicit CupsWindowTest(runtime::NumberNotation notation = {})
        : WindowTest(cupsPrinter.get(), std::move(notation)) {}

    void TearDown() override {
        WindowTest::TearDown();
        if (HasFailure())
            std::cerr << "The print server's log:\n" << cups.log();
    }

    // Prints by the Print button (Command4) or by File > Print ("Print").
    void printWith(const char* command) {
        if (std::string(command) == "Print")
            chooseMenuItem("Print");
        else
            click(command);
    }

    cupstest::PrivateCups cups;
};
