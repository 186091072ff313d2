// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

namespace runtime {

// Every failure travels as this exception. The Convert command is the one place that traps it;
// anywhere else it reaches the event boundary, which reports it and ends the program.
class RuntimeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace runtime
