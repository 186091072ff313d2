// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/private_ibus.h"

#include "support/processes.h"

#include <QFile>
#include <csignal>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <unistd.h>

namespace im {
namespace {

using namespace testprocess;

constexpr Timeout startPatience{20000};

} // namespace

PrivateIBus::PrivateIBus(const QString& display) {
    if (!dir_.isValid())
        throw std::runtime_error("cannot make a temporary directory for IBus");
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment_ = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS",
                             "XDG_DATA_HOME", "XMODIFIERS", "GTK_IM_MODULE", "QT_IM_MODULE"})
        environment_.remove(name);
    environment_.insert("DISPLAY", display);
    environment_.insert("HOME", dir_.path());
    environment_.insert("XDG_RUNTIME_DIR", dir_.path());
    environment_.insert("XDG_CONFIG_HOME", dir_.filePath("config"));
    environment_.insert("XDG_CACHE_HOME", dir_.filePath("cache"));
    // Settings in a file of its own: Anthy types in its hiragana mode, as a Japanese user sets
    // it, rather than in the Latin mode it comes in.
    environment_.insert("GSETTINGS_BACKEND", "keyfile");
    writeFile(dir_.filePath("config/glib-2.0/settings/keyfile"),
              "[org/freedesktop/ibus/engine/anthy/common]\ninput-mode=0\n");
    // Engines written in Python (Anthy's) run on Debian's own Python, with its GObject
    // bindings, whatever interpreter comes first on the user's path.
    environment_.insert("PATH", "/usr/sbin:/usr/bin:/sbin:/bin");
    address_ = "unix:path=" + dir_.filePath("ibus");
    environment_.insert("IBUS_ADDRESS", address_);
    try {
        // A session bus that starts no service of the machine's: the daemon's helpers would
        // otherwise start an accessibility registry and a settings service of their own there.
        environment_.insert("DBUS_SESSION_BUS_ADDRESS",
                            startSessionBus(bus_, dir_.path(), environment_));

        daemon_.setProgram(findTool("ibus-daemon", "ibus"));
        // Settings kept in memory, which the Hangul engine cannot start without.
        daemon_.setArguments({"--panel=disable", "--emoji-extension=disable", "--xim=false",
                              "--config=/usr/libexec/ibus-memconf", "--address=" + address_});
        daemon_.setProcessEnvironment(environment_);
        daemon_.setProcessChannelMode(QProcess::MergedChannels);
        daemon_.setStandardOutputFile(dir_.filePath("ibus-daemon.log"));
        // In a process group of its own with the engines and helpers it starts, so that they
        // end with it.
        daemon_.setChildProcessModifier([] {
            setpgid(0, 0);
            prctl(PR_SET_PDEATHSIG, SIGKILL);
        });
        daemon_.start();
        if (!daemon_.waitForStarted(static_cast<int>(toolTimeout.count())))
            throw std::runtime_error("cannot start ibus-daemon: " +
                                     daemon_.errorString().toStdString());
        // It answers once its engines are registered.
        const QString ibus = findTool("ibus", "ibus");
        if (!pollUntil(startPatience, [&] {
                try {
                    return runTool(ibus, {"list-engine", "--name-only"}, environment_)
                        .contains("anthy");
                } catch (const std::runtime_error&) {
                    return false;
                }
            }))
            throw std::runtime_error("ibus-daemon did not list its engines within " +
                                     std::to_string(startPatience.count()) + " ms:\n" + log());
    } catch (...) {
        stop();
        throw;
    }
}

PrivateIBus::~PrivateIBus() {
    stop();
}

void PrivateIBus::stop() {
    const auto group = static_cast<pid_t>(daemon_.processId());
    stopServer(daemon_);
    endGroup(group);
    stopServer(bus_);
}

void PrivateIBus::kill() {
    const auto group = static_cast<pid_t>(daemon_.processId());
    daemon_.kill();
    daemon_.waitForFinished(static_cast<int>(toolTimeout.count()));
    endGroup(group);
}

void PrivateIBus::endGroup(pid_t group) {
    if (group <= 0)
        return;
    // The daemon's engines and helpers, asked to end, then made to.
    ::kill(-group, SIGTERM);
    if (!pollUntil(toolTimeout, [&] { return ::kill(-group, 0) != 0; }))
        ::kill(-group, SIGKILL);
}

void PrivateIBus::addTo(QProcessEnvironment& environment) const {
    environment.insert("QT_IM_MODULE", "ibus");
    // Qt finds the daemon where the daemon tells its address, in the user's configuration
    // folder, by the display's number: the same folder as the daemon's, as for one user.
    environment.insert("XDG_CONFIG_HOME", environment_.value("XDG_CONFIG_HOME"));
}

void PrivateIBus::useEngine(const QString& engine) const {
    const QString ibus = findTool("ibus", "ibus");
    try {
        runTool(ibus, {"engine", engine}, environment_);
    } catch (const std::runtime_error&) {
        // It may say it failed when it has set the engine; what it reports next tells.
    }
    if (!pollUntil(startPatience, [&] {
            try {
                return QString::fromUtf8(runTool(ibus, {"engine"}, environment_)).trimmed() ==
                       engine;
            } catch (const std::runtime_error&) {
                return false; // no engine yet
            }
        }))
        throw std::runtime_error("IBus did not take the engine " + engine.toStdString() + ":\n" +
                                 log());
}

std::string PrivateIBus::log() const {
    return readFile(dir_.filePath("ibus-daemon.log"));
}

} // namespace im
