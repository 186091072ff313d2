// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace cupstest {

// A driverless IPP Everywhere printer of the test's own: ippeveprinter on a free loopback port,
// describing itself from a PPD (its paper and margins), printing nothing (its print command is
// /bin/true). Debian's ippeveprinter will not start without a DNS-SD daemon, so it gets a private
// avahi-daemon limited to the loopback interface, on a private system bus; avahi's fixed files
// under /run go to a folder of its own mount namespace. Nothing of the machine's buses, daemons
// or /run is used or changed, and everything stops with the object. Whatever cannot be done in
// time throws std::runtime_error.
class DriverlessPrinter {
  public:
    explicit DriverlessPrinter(const QString& ppd);
    ~DriverlessPrinter();
    DriverlessPrinter(const DriverlessPrinter&) = delete;
    DriverlessPrinter& operator=(const DriverlessPrinter&) = delete;

    // Where CUPS reaches it, as lpadmin -v takes it.
    QString uri() const;
    // What the three servers said, for failure messages.
    std::string log() const;

  private:
    QTemporaryDir dir_;
    QProcess bus_, avahi_, printer_;
    int port_ = 0;

    void stop();
};

} // namespace cupstest
