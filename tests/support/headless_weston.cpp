// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/headless_weston.h"

#include "support/processes.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace wayland {
namespace {

using namespace testprocess;

// How long weston may take, once started, to create its socket; starting and stopping the process
// use toolTimeout instead.
constexpr Timeout startPatience{15000};
// Weston creates the socket under this name inside XDG_RUNTIME_DIR, and environment() gives
// clients the same name as WAYLAND_DISPLAY.
const QString socketName = "wayland-converter";

} // namespace

HeadlessWeston::HeadlessWeston() {
    if (!dir_.isValid())
        throw std::runtime_error("cannot make a runtime directory for weston");
    // Owner-only access, as a Wayland runtime directory is expected to have.
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Weston inherits no address of the desktop's own X or Wayland display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"})
        environment.remove(name);
    environment.insert("XDG_RUNTIME_DIR", dir_.path());
    // Weston reads from and writes to the temporary directory, not the user's home.
    environment.insert("HOME", dir_.path());
    server_.setProgram(findTool("weston", "weston"));
    server_.setArguments({"--backend=headless-backend.so", "--socket=" + socketName, "--no-config",
                          "--idle-time=0", "--width=1024", "--height=768"});
    server_.setProcessEnvironment(environment);
    server_.setProcessChannelMode(QProcess::MergedChannels);
    // log() reads this file, both when startup fails and later for failure messages.
    server_.setStandardOutputFile(dir_.filePath("weston.log"));
    endWithTestProcess(server_);
    server_.start();
    // This only proves the program was launched; the socket appears later, which the poll below
    // waits for.
    if (!server_.waitForStarted(static_cast<int>(toolTimeout.count())))
        throw std::runtime_error("cannot start weston: " + server_.errorString().toStdString());
    const QString socket = dir_.filePath(socketName);
    // Polling also ends when weston has exited, so a crash is reported at once instead of after
    // the full patience. waitForFinished(0) lets Qt notice that exit.
    const bool listening = pollUntil(startPatience, [&] {
        return QFileInfo(socket).exists() || server_.state() == QProcess::NotRunning ||
               server_.waitForFinished(0);
    });
    // Checked again because the poll also succeeds when weston has exited without creating its
    // socket.
    if (!listening || !QFileInfo(socket).exists() || server_.state() == QProcess::NotRunning) {
        // The log is read before the kill, so the message holds what weston wrote.
        const std::string said = log();
        server_.kill();
        server_.waitForFinished(static_cast<int>(toolTimeout.count()));
        throw std::runtime_error("weston did not open its socket within " +
                                 std::to_string(startPatience.count()) + " ms; its log:\n" + said);
    }
}

HeadlessWeston::~HeadlessWeston() {
    stopServer(server_);
}

QProcessEnvironment HeadlessWeston::environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Any of these could make the client draw at a different size or talk to another display
    // server or shell than this compositor.
    for (const char* name :
         {"DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR",
          "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_AUTO_SCREEN_SCALE_FACTOR",
          "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI", "QT_WAYLAND_SHELL_INTEGRATION",
          "QT_WAYLAND_DISABLE_WINDOWDECORATION"})
        environment.remove(name);
    environment.insert("QT_QPA_PLATFORM", "wayland");
    environment.insert("WAYLAND_DISPLAY", socketName);
    // libwayland resolves WAYLAND_DISPLAY relative to XDG_RUNTIME_DIR, so a client must share
    // weston's directory.
    environment.insert("XDG_RUNTIME_DIR", dir_.path());
    return environment;
}

std::string HeadlessWeston::log() const {
    QFile file(dir_.filePath("weston.log"));
    // Empty when weston never wrote its log.
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

} // namespace wayland
