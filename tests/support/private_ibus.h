// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <sys/types.h>

namespace im {

// A private IBus daemon with the engines Debian ships for it (Anthy, Hangul, m17n's), for the
// X display `display`: on a D-Bus session bus of its own that starts nothing of the machine's,
// with a home, settings and caches of its own, and no panel. A program started with addTo() in
// its environment speaks to it through Qt's IBus input context, as on a desktop whose input method
// is IBus. Everything ends with the object; whatever cannot be done in time throws
// std::runtime_error, saying what the daemon logged.
class PrivateIBus {
  public:
    explicit PrivateIBus(const QString& display);
    ~PrivateIBus();
    PrivateIBus(const PrivateIBus&) = delete;
    PrivateIBus& operator=(const PrivateIBus&) = delete;

    void addTo(QProcessEnvironment& environment) const;

    // Makes an engine the one every text box types through ("anthy", "hangul",
    // "m17n:hi:inscript"), as a user does from the desktop's input menu; returns once IBus says
    // it is.
    void useEngine(const QString& engine) const;

    // Ends the daemon and its engines at once, as when it crashes.
    void kill();

    std::string log() const;

  private:
    QTemporaryDir dir_;
    QProcess bus_, daemon_;
    QProcessEnvironment environment_; // the daemon's and its tools'
    QString address_;

    void stop();
    // Ends what is left of the daemon's process group, which was the daemon's own id.
    static void endGroup(pid_t group);
};

} // namespace im
