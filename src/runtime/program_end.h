// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace runtime {

// Thrown to end the program. Unwinding guarantees that nothing after it in the handler runs;
// the event boundary that catches it ends the process.
struct ProgramEnd {
    int status = 0;
};

[[noreturn]] inline void endProgram(int status = 0) {
    throw ProgramEnd{status};
}

// Ending the process itself.
class ProcessExit {
  public:
    virtual ~ProcessExit() = default;
    virtual void exit(int status) = 0;
};

// Ends the process at once: no further event is handled and no window handler runs.
class ImmediateExit final : public ProcessExit {
  public:
    void exit(int status) override;
};

} // namespace runtime
