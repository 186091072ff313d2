// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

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

// Ends the process at once: no further event is handled and no window handler runs. The
// application, where one is given, is taken down first: that is where the toolkit hands what the
// program put on the clipboard to the desktop's clipboard manager, which a user who copied a
// result and then chose Exit Program expects to keep. It must have been made with new; since
// exit() never returns, its owner never sees it gone.
class ImmediateExit final : public ProcessExit {
  public:
    explicit ImmediateExit(QCoreApplication* application = nullptr) : application_(application) {}
    void exit(int status) override;

  private:
    QCoreApplication* application_;
};

} // namespace runtime
