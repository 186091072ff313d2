// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/program_end.h"

#include <QCoreApplication>
#include <cstdio>
#include <unistd.h>

namespace runtime {

void ImmediateExit::exit(int status) {
    std::fflush(nullptr);
    // Taking the application down runs none of the program's handlers: its windows lose their
    // place on screen without being closed.
    delete application_;
    ::_exit(status);
}

} // namespace runtime
