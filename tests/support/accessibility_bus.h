// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace a11y {

// A private D-Bus session bus with at-spi2-core's accessibility bus launcher on it, saying that
// a screen reader is running, as a desktop session with Orca has. A program started with
// addTo() in its environment finds the accessibility bus through it and turns its own AT-SPI
// bridge on; the AT-SPI registry starts on that bus when a client first asks for it. Everything
// ends with the object. Whatever cannot be done in time throws std::runtime_error.
class AccessibilityBus {
  public:
    AccessibilityBus();
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    const QString& sessionAddress() const { return sessionAddress_; }
    const QString& accessibilityAddress() const { return accessibilityAddress_; }

    // Points a program at this session bus, and at nothing of the machine's.
    void addTo(QProcessEnvironment& environment) const;

  private:
    QTemporaryDir dir_;
    QProcess daemon_, launcher_;
    QString sessionAddress_, accessibilityAddress_;

    void stop();
};

} // namespace a11y
