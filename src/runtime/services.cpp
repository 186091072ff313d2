// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/services.h"

#include "runtime/locale_notation.h"

#include <utility>

namespace runtime {

// The user's notation is read once here, so every services() copy keeps the start-up locale's;
// ImmediateExit deletes `application` when exiting.
DesktopServices::DesktopServices(QCoreApplication* application, std::unique_ptr<Printer> printer)
    : printer_(std::move(printer)), process_(application), notation_(userNotation()) {}

} // namespace runtime
