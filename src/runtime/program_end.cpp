// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/program_end.h"

#include <cstdio>
#include <unistd.h>

namespace runtime {

void ImmediateExit::exit(int status) {
    std::fflush(nullptr);
    ::_exit(status);
}

} // namespace runtime
