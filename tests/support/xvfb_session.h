// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/processes.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct xcb_connection_t;

namespace xsession {

using WindowId = std::uint32_t;
using testprocess::patience;
using testprocess::Timeout;

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

// A window that is a direct child of the root: without a window manager, every top-level
// window of a program is one, unframed.
struct TopLevel {
    WindowId id = 0;
    std::string title;
    bool viewable = false;
    bool overrideRedirect = false; // popups such as menus
    Rect geometry;
};

// A private X server with no window manager, for driving programs the way a user would. It
// ends with the object, test failure or not. Everything that cannot be done or does not
// happen in time throws std::runtime_error saying what was expected and what the screen held.
class XvfbSession {
  public:
    explicit XvfbSession(QSize screen = {1024, 768});
    ~XvfbSession();
    XvfbSession(const XvfbSession&) = delete;
    XvfbSession& operator=(const XvfbSession&) = delete;

    const QString& display() const { return display_; }
    // The environment of a program run on this display: the real X platform, nothing that
    // would move it elsewhere or scale it.
    QProcessEnvironment environment() const;

    std::vector<TopLevel> topLevels() const;
    std::string describeScreen() const; // the top-level windows, for failure messages
    std::optional<TopLevel> viewableWindow(const std::string& title,
                                           std::optional<WindowId> otherThan = {}) const;
    std::optional<TopLevel> topLevel(WindowId window) const;
    bool isViewable(WindowId window) const;
    TopLevel waitForWindow(const std::string& title, std::optional<WindowId> otherThan = {},
                           Timeout timeout = patience) const;
    TopLevel waitForPopup(Timeout timeout = patience) const;
    void waitUntilGone(WindowId window, Timeout timeout = patience) const;

    // What a window manager does: give a window the keyboard, or ask it to close as its
    // frame's close button would (WM_DELETE_WINDOW).
    void focus(WindowId window) const;
    void closeByFrame(WindowId window) const;
    // The sizes of the icons a window offers the desktop (_NET_WM_ICON), as width and height.
    std::vector<std::pair<int, int>> iconSizes(WindowId window) const;
    // A property of a window as its bytes (8-bit data as text, 32-bit data as host-order
    // numbers); empty if the window has none.
    QByteArray property(WindowId window, const char* name) const;

    // Real input through the XTEST extension, which programs cannot tell from a keyboard and
    // mouse. Keys are xdotool names such as "Return" or "ctrl+c".
    void key(const QString& keys) const;
    void type(const QString& text) const;
    void click(int x, int y) const;
    // A key held down and let go, as a user does (or a chord pressed one key at a time); held,
    // the server repeats it.
    void keyDown(const QString& key) const;
    // The key of X keycode `keycode` (evdev's number and 8: 33 is where a US layout has P),
    // pressed and let go with `held` held down, whatever letter the layout in use gives it.
    void pressKey(int keycode, const std::vector<int>& held = {}) const;
    // The keyboard's layouts as setxkbmap names them ("ir", "gr,us"), the first in use.
    void useLayouts(const QString& layouts) const;
    void keyUp(const QString& key) const;

    // Lets the test see the key presses that reach `window` from now on, repeats of a held key
    // included, as the X server delivers them to the window.
    void watchKeys(WindowId window) const;
    // Waits until `count` more key presses have reached the watched window.
    void waitForKeyPresses(int count, Timeout timeout = patience) const;

    // The CLIPBOARD selection as its owner gives it now; nothing if there is none.
    std::optional<QString> clipboard() const;
    // Waits until the clipboard holds `expected`; returns what it last held.
    std::string waitForClipboard(const QString& expected, Timeout timeout = patience) const;

    // Runs an X client to its end on this display, bounded; throws if it fails.
    QByteArray runTool(const QString& program, const QStringList& arguments) const;

  private:
    QTemporaryDir dir_;
    QProcess server_;
    QString display_;
    xcb_connection_t* connection_ = nullptr;
    WindowId root_ = 0;
    mutable int keyPresses_ = 0; // seen in the watched window, not yet waited for
    std::uint32_t netWmName_ = 0, utf8String_ = 0, wmProtocols_ = 0, wmDeleteWindow_ = 0,
                  netWmIcon_ = 0;

    void stop();
};

// A program started on the session's display, or with an environment of its own, killed with
// the object if it still runs.
class ProgramProcess {
  public:
    // `extra` is added to the session's environment.
    ProgramProcess(const XvfbSession& session, const QString& program,
                   const QStringList& arguments = {}, const QProcessEnvironment& extra = {});
    ProgramProcess(const QProcessEnvironment& environment, const QString& program,
                   const QStringList& arguments = {});
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    bool running();
    qint64 pid() const { return process_.processId(); }
    // Its exit status once it ended within `timeout`; throws if it is still running or died
    // of a signal.
    int waitForExit(Timeout timeout = patience);
    // What it wrote to stdout and stderr so far.
    std::string output() const;
    // For a failed test: whether it still runs, and what it wrote.
    std::string describe();

  private:
    QTemporaryDir dir_;
    QProcess process_;
};

} // namespace xsession
