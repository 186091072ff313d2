#pragma once

#include <QProcess>
#include <csignal>
#include <sys/prctl.h>

// Servers and programs a test starts are stopped by the test's destructors; this also stops them
// when the test process dies without running any, so none is left behind on the machine.
inline void endWithTestProcess(QProcess& process) {
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}
