// SPDX-License-Identifier: GPL-3.0-or-later
#include "lifetime/startup.h"

int main(int argc, char** argv) {
    return runConverter(argc, argv);
}
