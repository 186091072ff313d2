// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/input_methods.h"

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

PrivateDaemon::PrivateDaemon(const QString& display) {
    if (!dir_.isValid())
        throw std::runtime_error("cannot make a temporary directory for an input method");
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
    // Engines written in Python (IBus's Anthy) run on Debian's own Python, with its GObject
    // bindings, whatever interpreter comes first on the user's path.
    environment_.insert("PATH", "/usr/sbin:/usr/bin:/sbin:/bin");
    // A session bus that starts no service of the machine's: the daemons' helpers would
    // otherwise start an accessibility registry and a settings service of their own there.
    environment_.insert("DBUS_SESSION_BUS_ADDRESS",
                        startSessionBus(bus_, dir_.path(), environment_));
}

PrivateDaemon::~PrivateDaemon() {
    stop();
}

void PrivateDaemon::start(const QString& program, const QStringList& arguments) {
    daemon_.setProgram(program);
    daemon_.setArguments(arguments);
    daemon_.setProcessEnvironment(environment_);
    daemon_.setProcessChannelMode(QProcess::MergedChannels);
    daemon_.setStandardOutputFile(dir_.filePath("daemon.log"));
    daemon_.setChildProcessModifier([] {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    daemon_.start();
    if (!daemon_.waitForStarted(static_cast<int>(toolTimeout.count())))
        throw std::runtime_error("cannot start " + program.toStdString() + ": " +
                                 daemon_.errorString().toStdString());
}

void PrivateDaemon::stop() {
    const auto group = static_cast<pid_t>(daemon_.processId());
    stopServer(daemon_);
    endGroup(group);
    stopServer(bus_);
}

void PrivateDaemon::kill() {
    const auto group = static_cast<pid_t>(daemon_.processId());
    daemon_.kill();
    daemon_.waitForFinished(static_cast<int>(toolTimeout.count()));
    endGroup(group);
}

void PrivateDaemon::endGroup(pid_t group) {
    if (group <= 0)
        return;
    // The daemon's engines and helpers, asked to end, then made to.
    ::kill(-group, SIGTERM);
    if (!pollUntil(toolTimeout, [&] { return ::kill(-group, 0) != 0; }))
        ::kill(-group, SIGKILL);
}

std::string PrivateDaemon::log() const {
    return readFile(dir_.filePath("daemon.log"));
}

PrivateIBus::PrivateIBus(const QString& display) : PrivateDaemon(display) {
    // Settings in a file of its own: Anthy types in its hiragana mode, as a Japanese user sets
    // it, rather than in the Latin mode it comes in.
    environment_.insert("GSETTINGS_BACKEND", "keyfile");
    writeFile(dir_.filePath("config/glib-2.0/settings/keyfile"),
              "[org/freedesktop/ibus/engine/anthy/common]\ninput-mode=0\n");
    const QString address = "unix:path=" + dir_.filePath("ibus");
    environment_.insert("IBUS_ADDRESS", address);
    // Settings kept in memory, which the Hangul engine cannot start without.
    start(findTool("ibus-daemon", "ibus"),
          {"--panel=disable", "--emoji-extension=disable", "--xim=false",
           "--config=/usr/libexec/ibus-memconf", "--address=" + address});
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

PrivateFcitx::PrivateFcitx(const QString& display) : PrivateDaemon(display) {
    // A user's one group of input methods: the US keyboard, and Anthy.
    writeFile(dir_.filePath("config/fcitx5/profile"), R"([Groups/0]
Name=Default
Default Layout=us
DefaultIM=anthy

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=anthy
Layout=

[GroupOrder]
0=Default
)");
    // Its frontends for Qt and GTK programs, on the session bus; no panel, no tray icon.
    start(findTool("fcitx5", "fcitx5"),
          {"--disable=wayland,waylandim,notificationitem,classicui,kimpanel,xim,ibusfrontend"});
    const QString remote = findTool("fcitx5-remote", "fcitx5");
    if (!pollUntil(startPatience, [&] {
            try {
                runTool(remote, {}, environment_);
                return true;
            } catch (const std::runtime_error&) {
                return false;
            }
        }))
        throw std::runtime_error("fcitx5 did not answer within " +
                                 std::to_string(startPatience.count()) + " ms:\n" + log());
}

void PrivateFcitx::addTo(QProcessEnvironment& environment) const {
    environment.insert("QT_IM_MODULE", "fcitx");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", environment_.value("DBUS_SESSION_BUS_ADDRESS"));
}

void PrivateFcitx::activate() const {
    const QString remote = findTool("fcitx5-remote", "fcitx5");
    runTool(remote, {"-o"}, environment_);
    // fcitx5-remote alone says 2 once the input method is on.
    if (!pollUntil(startPatience, [&] {
            return QString::fromUtf8(runTool(remote, {}, environment_)).trimmed() == "2";
        }))
        throw std::runtime_error("Fcitx did not turn its input method on:\n" + log());
}

} // namespace im
