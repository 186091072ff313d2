#include "runtime/services.h"

namespace runtime {

DesktopServices::DesktopServices() : printer_(makeCupsPrinter()) {}

} // namespace runtime
