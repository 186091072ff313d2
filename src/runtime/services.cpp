// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/services.h"

#include "runtime/locale_notation.h"

namespace runtime {

DesktopServices::DesktopServices(QCoreApplication* application)
    : printer_(makeCupsPrinter()), process_(application), notation_(userNotation()) {}

} // namespace runtime
