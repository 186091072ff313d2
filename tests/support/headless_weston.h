// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <string>

namespace wayland {

// A private Wayland compositor: weston's headless backend, with no screen and no input device,
// on a socket in its own owner-only runtime directory. It ends with the object; if it cannot
// start in time the constructor throws std::runtime_error with its log.
class HeadlessWeston {
  public:
    HeadlessWeston();
    ~HeadlessWeston();
    HeadlessWeston(const HeadlessWeston&) = delete;
    HeadlessWeston& operator=(const HeadlessWeston&) = delete;

    // The environment of a Qt program shown on this compositor through Qt's own Wayland
    // platform: nothing of an X display, nothing that would scale it.
    QProcessEnvironment environment() const;
    std::string log() const;

  private:
    QTemporaryDir dir_;
    QProcess server_;
};

} // namespace wayland
