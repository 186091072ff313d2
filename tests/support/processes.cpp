// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/processes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <csignal>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>

namespace testprocess {

// Makes every missing folder on the path first, so a file deep in a fresh temporary folder (such
// as config/glib-2.0/settings/keyfile) takes one call; a folder that cannot be made shows up as a
// failed open below.
void writeFile(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // Opening WriteOnly empties a file that already exists; a write that returns a negative count
    // throws just as a failed open does.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}

std::string readFile(const QString& path) {
    QFile file(path);
    // A missing or unreadable file gives an empty string rather than an exception, so a server's
    // log can be asked for before the server has written it.
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

QString findTool(const char* name, const char* package) {
    // With no folders given, the search follows PATH; the second search adds the administrators'
    // folders, which an ordinary user's PATH may leave out.
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin"});
    if (path.isEmpty())
        throw std::runtime_error(std::string(name) + " is not installed (Debian package " +
                                 package + ", see scripts/setup.sh)");
    return path;
}

QByteArray runTool(const QString& program, const QStringList& arguments,
                   const QProcessEnvironment& environment) {
    QProcess tool;
    tool.setProcessEnvironment(environment);
    endWithTestProcess(tool);
    tool.start(program, arguments);
    // The command line is built only for the error messages.
    const std::string command = (program + " " + arguments.join(' ')).toStdString();
    // One bound serves the start, the run and the wait after a kill, so a stuck tool costs up to
    // three times 5000 ms before this throws.
    const int waitMs = static_cast<int>(toolTimeout.count());
    if (!tool.waitForStarted(waitMs))
        throw std::runtime_error("cannot run " + command + ": " + tool.errorString().toStdString());
    if (!tool.waitForFinished(waitMs)) {
        // Killed and reaped before throwing, so the stuck tool does not outlive the call.
        tool.kill();
        tool.waitForFinished(waitMs);
        throw std::runtime_error(command + " did not finish within " + std::to_string(waitMs) +
                                 " ms");
    }
    // A crash or a nonzero exit code both fail; the message carries standard error, while success
    // returns standard output alone.
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        throw std::runtime_error(command + " failed: " + tool.readAllStandardError().toStdString());
    return tool.readAllStandardOutput();
}

QString startSessionBus(QProcess& daemon, const QString& folder,
                        const QProcessEnvironment& environment) {
    // The bus listens at folder/bus, lets any client own any name and send anywhere, and names no
    // folder of services, so it has nothing to start.
    const QString config = folder + "/session.conf";
    writeFile(
        config,
        QString(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%1/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
            .arg(folder));
    const QString log = folder + "/dbus-daemon.log";
    daemon.setProgram(findTool("dbus-daemon", "dbus-daemon"));
    // --nofork keeps the daemon the QProcess's own child, so it can be stopped; --print-address=1
    // writes its address as one line on standard output, read below.
    daemon.setArguments({"--config-file=" + config, "--nofork", "--print-address=1"});
    daemon.setProcessEnvironment(environment);
    daemon.setStandardErrorFile(log);
    endWithTestProcess(daemon);
    daemon.start();
    if (!daemon.waitForStarted(static_cast<int>(toolTimeout.count())))
        throw std::runtime_error("cannot start dbus-daemon: " + daemon.errorString().toStdString());
    // The result is ignored; each round waits up to 100 ms for output and also ends once the
    // daemon has exited, and the canReadLine check after it decides.
    pollUntil(toolTimeout, [&] {
        daemon.waitForReadyRead(100);
        return daemon.canReadLine() || daemon.state() != QProcess::Running;
    });
    if (!daemon.canReadLine())
        throw std::runtime_error("dbus-daemon did not tell its address; its log:\n" +
                                 readFile(log));
    return QString::fromLatin1(daemon.readLine()).trimmed();
}

void endWithTestProcess(QProcess& process) {
    // The hook runs in the child before the program starts: the kernel then sends it SIGKILL when
    // its parent dies.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

void stopServer(QProcess& server, Timeout patience) {
    // A server never started or already ended returns at once, so stopping twice (from a failed
    // constructor, then a destructor) is harmless.
    if (server.state() == QProcess::NotRunning)
        return;
    // SIGTERM first, so the server can remove its sockets; then SIGKILL and a second wait, so this
    // takes at most twice `patience`, 10000 ms by default.
    server.terminate();
    if (!server.waitForFinished(static_cast<int>(patience.count()))) {
        server.kill();
        server.waitForFinished(static_cast<int>(patience.count()));
    }
}

} // namespace testprocess
