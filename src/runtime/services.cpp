// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/services.h"

#include "runtime/locale_notation.h"

namespace runtime {

DesktopServices::DesktopServices() : printer_(makeCupsPrinter()), notation_(userNotation()) {}

} // namespace runtime
