// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/driverless_printer.h"

#include "support/processes.h"

#include <QDir>
#include <QFile>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace cupstest {
namespace {

using namespace testprocess;

// Each server gets up to 20 seconds to become ready.
constexpr Timeout startPatience{20000};

// Port 0 leaves the choice of port to the kernel when the socket is bound.
sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    return address;
}

// Runs `use` on a fresh TCP socket and closes it.
template <typename Use> auto withSocket(Use use) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        throw std::runtime_error("cannot open a socket");
    const auto result = use(fd);
    ::close(fd);
    return result;
}

// A port of the loopback interface that nobody listens on now.
int freeLoopbackPort() {
    // Binding to port 0 makes the kernel pick an unused port, and getsockname() reads back which
    // one it picked.
    return withSocket([](int fd) {
        sockaddr_in address = loopback(0);
        socklen_t length = sizeof address;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no free port on the loopback interface");
        return static_cast<int>(ntohs(address.sin_port));
    });
}

bool accepts(int port) {
    // A successful connect means a server already listens on the port.
    return withSocket([port](int fd) {
        const sockaddr_in address = loopback(port);
        return ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    });
}

// Output and errors go together into logFile. The child is killed if the test process dies, and a
// start that takes longer than toolTimeout throws.
void start(QProcess& process, const QString& program, const QStringList& arguments,
           const QProcessEnvironment& environment, const QString& logFile) {
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(logFile);
    endWithTestProcess(process);
    process.start();
    if (!process.waitForStarted(static_cast<int>(toolTimeout.count())))
        throw std::runtime_error("cannot start " + program.toStdString() + ": " +
                                 process.errorString().toStdString());
}

} // namespace

DriverlessPrinter::DriverlessPrinter(const QString& ppd) {
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder for the driverless printer");
    // Any failure below stops the servers already started and rethrows with all three logs
    // attached.
    try {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Dropping the session bus address keeps the children off the user's session bus.
        environment.remove("DBUS_SESSION_BUS_ADDRESS");

        // A system bus of its own, where avahi-daemon may take its name.
        const QString busConfig = dir_.filePath("bus.conf");
        // The policy lets every user own any name and send and receive anything, so avahi-daemon
        // can take its name on this bus without running as a system user.
        writeFile(
            busConfig,
            QString(
                R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
)")
                .arg(dir_.filePath("bus")));
        // The system bus address is removed while dbus-daemon starts, then set below to the
        // private bus, for avahi-daemon and ippeveprinter.
        environment.remove("DBUS_SYSTEM_BUS_ADDRESS");
        start(bus_, findTool("dbus-daemon", "dbus-daemon"),
              {"--config-file=" + busConfig, "--nofork", "--nopidfile"}, environment,
              dir_.filePath("bus.log"));
        // The socket file's appearance is taken as the bus being ready.
        if (!pollUntil(startPatience, [&] { return QFile::exists(dir_.filePath("bus")); }))
            throw std::runtime_error("the private system bus did not come up");
        environment.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + dir_.filePath("bus"));

        // mDNS on the loopback interface only, announcing nothing of the machine.
        const QString avahiConfig = dir_.filePath("avahi-daemon.conf");
        // mDNS runs on loopback over IPv4 only, with wide-area lookups and every announcement of
        // the host turned off.
        writeFile(avahiConfig, R"([server]
use-ipv4=yes
use-ipv6=no
allow-interfaces=lo
enable-dbus=yes
[wide-area]
enable-wide-area=no
[publish]
publish-addresses=no
publish-hinfo=no
publish-workstation=no
)");
        // avahi-daemon keeps its pid file and socket in /run/avahi-daemon whatever it is told:
        // in a mount namespace of its own, /run is a fresh folder.
        QStringList namespaced{"--mount"};
        // Without root, --map-root-user maps the user to root in a new user namespace, which is
        // needed to mount a tmpfs.
        if (geteuid() != 0)
            namespaced.prepend("--map-root-user");
        // The shell mounts a fresh /run, then exec replaces itself with avahi-daemon.
        // --no-drop-root and --no-chroot keep the daemon as the mapped user, in the namespace's
        // view of the files.
        start(avahi_, findTool("unshare", "util-linux"),
              namespaced + QStringList{"sh", "-c",
                                       "mount -t tmpfs tmpfs /run && exec " +
                                           findTool("avahi-daemon", "avahi-daemon") +
                                           " --no-drop-root --no-chroot -f " + avahiConfig},
              environment, dir_.filePath("avahi.log"));
        if (!pollUntil(
                startPatience,
                [&] {
                    // An early exit ends the wait at once and is counted as failure, just as a
                    // timeout is.
                    return avahi_.state() == QProcess::NotRunning ||
                           readFile(dir_.filePath("avahi.log")).find("Server startup complete") !=
                               std::string::npos;
                }) ||
            avahi_.state() == QProcess::NotRunning)
            throw std::runtime_error("avahi-daemon did not start");

        // The port is picked just before ippeveprinter is told to listen on it.
        port_ = freeLoopbackPort();
        QDir(dir_.path()).mkpath("jobs");
        // -c /bin/true runs a no-op command for each printed document, -P gives the PPD to
        // advertise, and -d sets the spool folder.
        start(printer_, findTool("ippeveprinter", "cups-ipp-utils"),
              {"-n", "localhost", "-p", QString::number(port_), "-r", "off", "-c", "/bin/true",
               "-P", ppd, "-d", dir_.filePath("jobs"), "Driverless Office"},
              environment, dir_.filePath("ippeveprinter.log"));
        // Readiness means the port accepts a connection; an early exit fails at once.
        if (!pollUntil(
                startPatience,
                [&] { return printer_.state() == QProcess::NotRunning || accepts(port_); }) ||
            printer_.state() == QProcess::NotRunning)
            throw std::runtime_error("ippeveprinter does not listen on port " +
                                     std::to_string(port_));
    } catch (const std::runtime_error& error) {
        // The logs are read before stop(), so they hold whatever the servers said before failing.
        const std::string said = log();
        stop();
        throw std::runtime_error(error.what() + std::string("\n") + said);
    }
}

DriverlessPrinter::~DriverlessPrinter() {
    stop();
}

void DriverlessPrinter::stop() {
    // Servers stop in reverse order of start, so the bus goes last, after its clients.
    stopServer(printer_);
    stopServer(avahi_);
    stopServer(bus_);
}

QString DriverlessPrinter::uri() const {
    // /ipp/print is the resource ippeveprinter serves its printer at.
    return QString("ipp://localhost:%1/ipp/print").arg(port_);
}

std::string DriverlessPrinter::log() const {
    std::string text;
    // Each log is headed by its file name, so a failure shows which server said what.
    for (const char* name : {"bus.log", "avahi.log", "ippeveprinter.log"})
        text += std::string(name) + ":\n" + readFile(dir_.filePath(name));
    return text;
}

} // namespace cupstest
