// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <string>
#include <sys/types.h>

namespace im {

// An input method's daemon of the test's own for the X display `display`: on a D-Bus session bus
// of its own that starts nothing of the machine's, with a home, settings and caches of its own,
// and no panel; it and every engine and helper it starts end with the object. Whatever cannot be
// done in time throws std::runtime_error, saying what the daemon logged.
class PrivateDaemon {
  public:
    ~PrivateDaemon();
    PrivateDaemon(const PrivateDaemon&) = delete;
    PrivateDaemon& operator=(const PrivateDaemon&) = delete;

    // Ends the daemon and its engines at once, as when it crashes.
    void kill();

    std::string log() const;

  protected:
    explicit PrivateDaemon(const QString& display);
    // Starts the daemon in a process group of its own, which its engines and helpers join.
    void start(const QString& program, const QStringList& arguments);

    QTemporaryDir dir_;
    QProcessEnvironment environment_; // the daemon's and its tools'

  private:
    QProcess bus_, daemon_;

    void stop();
    // Ends what is left of the daemon's process group, which was the daemon's own id.
    static void endGroup(pid_t group);
};

// IBus with the engines Debian ships for it (Anthy in its hiragana mode, Hangul, m17n's). A program
// started with addTo() in its environment speaks to it through Qt's IBus input context, as on a
// desktop whose input method is IBus.
class PrivateIBus : public PrivateDaemon {
  public:
    explicit PrivateIBus(const QString& display);

    void addTo(QProcessEnvironment& environment) const;

    // Makes an engine the one every text box types through ("anthy", "hangul",
    // "m17n:hi:inscript"), as a user does from the desktop's input menu; returns once IBus says
    // it is.
    void useEngine(const QString& engine) const;
};

// Fcitx 5 with Anthy as its input method. A program started with addTo() in its environment
// speaks to it through Fcitx's Qt 6 frontend.
class PrivateFcitx : public PrivateDaemon {
  public:
    explicit PrivateFcitx(const QString& display);

    void addTo(QProcessEnvironment& environment) const;

    // Turns the input method on for the text box that has the keyboard, as the user's trigger key
    // does; returns once Fcitx says it is on.
    void activate() const;
};

} // namespace im
