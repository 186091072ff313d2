// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/services.h"

namespace runtime {

DesktopServices::DesktopServices() : printer_(makeCupsPrinter()) {}

} // namespace runtime
