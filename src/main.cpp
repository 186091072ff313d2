// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/run_converter.h"

// Returns runConverter's result as the process's exit status.
int main(int argc, char** argv) {
    return runConverter(argc, argv);
}
