// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/services.h"

namespace runtime {

DesktopServices::DesktopServices(QCoreApplication* application)
    : printer_(makeCupsPrinter()), process_(application) {}

} // namespace runtime
