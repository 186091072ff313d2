// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QThread>
#include <chrono>
#include <string>

// Running the outside programs that tests need: servers, X clients, pdftotext.
namespace testprocess {

using Timeout = std::chrono::milliseconds;

// A tool answers at once; this only stops a stuck one.
inline constexpr Timeout toolTimeout{5000};

// How long anything a user waits for (a window, a print server's answer) may take on a loaded
// machine before a test gives up.
inline constexpr Timeout patience{10000};

// Polls `condition` until it holds or `timeout` passes; tells whether it held.
template <typename Condition> bool pollUntil(Timeout timeout, Condition condition) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (condition())
            return true;
        if (Clock::now() >= deadline)
            return false;
        QThread::msleep(20);
    }
}

// Writes a file of the test's own, as UTF-8, making its folder; throws if it cannot.
void writeFile(const QString& path, const QString& text);
// A file's whole text, or nothing where it cannot be read (a log a server has not written yet).
std::string readFile(const QString& path);

// The path of an installed program, also from the administrator's folders; throws naming the
// Debian package to install when it is missing.
QString findTool(const char* name, const char* package);

// Runs a program to its end, bounded by toolTimeout; returns its standard output and throws if
// it cannot start, takes too long or fails.
QByteArray
runTool(const QString& program, const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// Starts `daemon` as a D-Bus session bus of the test's own in `folder`, with `environment`:
// nobody else's socket, and no service of the machine's to start on it. Returns its address;
// throws if it tells none in time.
QString startSessionBus(QProcess& daemon, const QString& folder,
                        const QProcessEnvironment& environment);

// Servers and programs a test starts are stopped by the test's destructors; this also stops one
// when the test process dies without running any, so none is left behind on the machine.
void endWithTestProcess(QProcess& process);

// Stops a server the test started: asked politely, it removes its sockets and lock files; it is
// killed if it has not ended within `patience`.
void stopServer(QProcess& server, Timeout patience = toolTimeout);

} // namespace testprocess
