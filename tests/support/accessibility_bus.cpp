// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/accessibility_bus.h"

#include "support/processes.h"

#include <QFile>
#include <QRegularExpression>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>

namespace a11y {
namespace {

using namespace testprocess;

// Bounds how long the constructor keeps asking for the accessibility bus address; the timeout
// message reports it in milliseconds.
constexpr Timeout startPatience{15000};

// Nothing of the machine's own buses, displays or settings.
QProcessEnvironment privateEnvironment(const QString& dir) {
    // Starts from this process's environment and strips only the listed variables, so all other
    // variables carry over to the bus processes.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS",
                             "DBUS_SYSTEM_BUS_ADDRESS", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        environment.remove(name);
    // Both point at the private directory, so files the bus tools write land there rather than in
    // the user's home or runtime directory.
    environment.insert("XDG_RUNTIME_DIR", dir);
    environment.insert("HOME", dir);
    // Settings read or written by the tools stay in memory, never in the user's stored settings.
    environment.insert("GSETTINGS_BACKEND", "memory");
    return environment;
}

} // namespace

AccessibilityBus::AccessibilityBus() {
    // Thrown before any process starts, so there is nothing to stop yet.
    if (!dir_.isValid())
        throw std::runtime_error("cannot make a temporary directory for a D-Bus session bus");
    const QProcessEnvironment environment = privateEnvironment(dir_.path());
    // Any failure from here on stops both servers and rethrows, so a half-started bus does not
    // outlive the failed constructor.
    try {
        sessionAddress_ = startSessionBus(daemon_, dir_.path(), environment);

        // The launcher registers org.a11y.Bus on this session bus, so it must know its address.
        QProcessEnvironment onBus = environment;
        onBus.insert("DBUS_SESSION_BUS_ADDRESS", sessionAddress_);
        // It says on the bus that a screen reader is running, which is what turns a program's
        // accessibility on.
        const QString launcher = "/usr/libexec/at-spi-bus-launcher";
        if (!QFile::exists(launcher))
            throw std::runtime_error(launcher.toStdString() +
                                     " is not installed (Debian package at-spi2-core, see "
                                     "scripts/setup.sh)");
        launcher_.setProgram(launcher);
        launcher_.setArguments({"--launch-immediately", "--a11y=1", "--screen-reader=1"});
        launcher_.setProcessEnvironment(onBus);
        launcher_.setProcessChannelMode(QProcess::MergedChannels);
        // Launcher output goes to a log that the startup-timeout error quotes back.
        launcher_.setStandardOutputFile(dir_.filePath("at-spi-bus-launcher.log"));
        // Asked to end, it ends the accessibility bus it started, too.
        launcher_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        launcher_.start();
        // This only confirms the launcher process began; whether its bus answers is checked by the
        // poll below.
        if (!launcher_.waitForStarted(static_cast<int>(toolTimeout.count())))
            throw std::runtime_error("cannot start at-spi-bus-launcher: " +
                                     launcher_.errorString().toStdString());

        const QString dbusSend = findTool("dbus-send", "dbus-bin");
        const QStringList ask{"--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                              "org.a11y.Bus.GetAddress"};
        std::string lastError;
        // Each poll asks org.a11y.Bus for its address through dbus-send and takes the first quoted
        // string of the reply. A failing dbus-send is kept as lastError for the timeout message
        // and only counts as not ready yet.
        auto answered = [&] {
            try {
                const QString reply = QString::fromUtf8(runTool(dbusSend, ask, onBus));
                const auto match = QRegularExpression(R"re(string "([^"]+)")re").match(reply);
                if (match.hasMatch())
                    accessibilityAddress_ = match.captured(1);
                return match.hasMatch();
            } catch (const std::runtime_error& error) {
                lastError = error.what();
                return false;
            }
        };
        if (!pollUntil(startPatience, answered))
            throw std::runtime_error("the accessibility bus did not come up within " +
                                     std::to_string(startPatience.count()) + " ms: " + lastError +
                                     "\nat-spi-bus-launcher said:\n" +
                                     readFile(dir_.filePath("at-spi-bus-launcher.log")));
    } catch (...) {
        stop();
        throw;
    }
}

AccessibilityBus::~AccessibilityBus() {
    stop();
}

// The launcher is stopped before the daemon whose session bus it is on.
void AccessibilityBus::stop() {
    stopServer(launcher_);
    stopServer(daemon_);
}

// Drops any direct accessibility settings, so the child reaches accessibility only through the
// private session bus set here.
void AccessibilityBus::addTo(QProcessEnvironment& environment) const {
    environment.remove("AT_SPI_BUS_ADDRESS");
    environment.remove("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", sessionAddress_);
    environment.insert("GSETTINGS_BACKEND", "memory");
}

} // namespace a11y
