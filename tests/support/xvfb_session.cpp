// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/xvfb_session.h"

#include "support/processes.h"
#include "support/xcb_replies.h"

#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace xsession {
namespace {

using namespace testprocess;
using Clock = std::chrono::steady_clock;

// Formats the id in lower-case hex, e.g. 4194305 becomes "0x400001". The 16-byte buffer holds
// "0x", eight digits and the terminator.
std::string hex(WindowId window) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", window);
    return text;
}

} // namespace

// A constructor that throws runs no destructor, so the catch below stops the server and closes the
// connection before rethrowing.
XvfbSession::XvfbSession(QSize screen) {
    if (!dir_.isValid())
        throw std::runtime_error("cannot make a temporary directory for Xvfb");
    server_.setProgram(findTool("Xvfb", "xvfb"));
    // -displayfd picks a free display and writes its number once the server takes clients.
    server_.setArguments({"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
                          QString("%1x%2x24").arg(screen.width()).arg(screen.height()), "-dpi",
                          "96"});
    // Xvfb's stderr goes to a log in the session's directory, which the failure message below
    // quotes.
    server_.setStandardErrorFile(dir_.filePath("xvfb.log"));
    endWithTestProcess(server_);
    server_.start();
    try {
        if (!server_.waitForStarted(toolTimeout.count()))
            throw std::runtime_error("cannot start Xvfb: " + server_.errorString().toStdString());
        // Polls in 200 ms steps until a whole line is readable, patience runs out, or the server
        // exits.
        const auto deadline = Clock::now() + patience;
        while (!server_.canReadLine() && Clock::now() < deadline &&
               server_.state() == QProcess::Running)
            server_.waitForReadyRead(200);
        if (!server_.canReadLine())
            throw std::runtime_error("Xvfb did not tell its display number; its log:\n" +
                                     readFile(dir_.filePath("xvfb.log")));
        // The line holds only the number, so for example "5\n" becomes the display ":5".
        display_ = ":" + QString::fromLatin1(server_.readLine()).trimmed();

        int screenNumber = 0;
        // xcb_connect reports the screen named in the display string. The roots iterator is
        // advanced that many times to reach its root window.
        connection_ = xcb_connect(display_.toLatin1().constData(), &screenNumber);
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error("cannot connect to Xvfb on " + display_.toStdString());
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&screens);
        root_ = screens.data->root;

        // The atoms are interned once here and reused by topLevels, closeByFrame and iconSizes.
        auto intern = [this](const char* name) { return internAtom(connection_, name); };
        netWmName_ = intern("_NET_WM_NAME");
        utf8String_ = intern("UTF8_STRING");
        wmProtocols_ = intern("WM_PROTOCOLS");
        wmDeleteWindow_ = intern("WM_DELETE_WINDOW");
        netWmIcon_ = intern("_NET_WM_ICON");
    } catch (...) {
        stop();
        throw;
    }
}

XvfbSession::~XvfbSession() {
    stop();
}

// The connection is cleared after disconnecting, so a later stop does not disconnect it again.
void XvfbSession::stop() {
    if (connection_)
        xcb_disconnect(connection_);
    connection_ = nullptr;
    stopServer(server_);
}

QProcessEnvironment XvfbSession::environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removes any inherited setting that would change the platform, scaling, font DPI or point at
    // another display. The program's look then comes only from this 96 dpi Xvfb screen.
    for (const char* name :
         {"QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR",
          "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_AUTO_SCREEN_SCALE_FACTOR",
          "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI", "WAYLAND_DISPLAY", "XAUTHORITY"})
        environment.remove(name);
    environment.insert("DISPLAY", display_);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // A private, owner-only directory, as a desktop session would give.
    environment.insert("XDG_RUNTIME_DIR", dir_.path());
    return environment;
}

// Lists only the root's direct children, in the stacking order the server reports.
std::vector<TopLevel> XvfbSession::topLevels() const {
    auto tree = own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (!tree)
        throw std::runtime_error("the X server on " + display_.toStdString() + " is gone");
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());

    struct Requests {
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_geometry_cookie_t geometry;
        xcb_get_property_cookie_t netName, name;
    };
    // All asked at once, then all answered: one round trip, not one per window.
    std::vector<Requests> requests;
    for (int i = 0; i < count; ++i)
        requests.push_back(
            {xcb_get_window_attributes(connection_, children[i]),
             xcb_get_geometry(connection_, children[i]),
             xcb_get_property(connection_, 0, children[i], netWmName_, utf8String_, 0, 1024),
             xcb_get_property(connection_, 0, children[i], XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0,
                              1024)});

    std::vector<TopLevel> windows;
    // Every reply is collected and freed, even for a window that is then skipped, so no reply is
    // left pending on the connection.
    for (int i = 0; i < count; ++i) {
        auto attributes =
            own(xcb_get_window_attributes_reply(connection_, requests[i].attributes, nullptr));
        auto geometry = own(xcb_get_geometry_reply(connection_, requests[i].geometry, nullptr));
        auto netName = own(xcb_get_property_reply(connection_, requests[i].netName, nullptr));
        auto name = own(xcb_get_property_reply(connection_, requests[i].name, nullptr));
        if (!attributes || !geometry)
            continue; // destroyed while we looked
        TopLevel window;
        window.id = children[i];
        window.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        window.overrideRedirect = attributes->override_redirect;
        window.geometry = {geometry->x, geometry->y, geometry->width, geometry->height};
        // A non-empty _NET_WM_NAME is preferred over WM_NAME; a window with neither gets an empty
        // title.
        auto* title = netName && netName->value_len ? netName.get() : name.get();
        if (title)
            window.title.assign(static_cast<const char*>(xcb_get_property_value(title)),
                                static_cast<std::size_t>(xcb_get_property_value_length(title)));
        windows.push_back(window);
    }
    return windows;
}

// Each window gives a line like `  0x400001 "Converter" viewable 640x480+0+0`, with "popup"
// marking an override-redirect window.
std::string XvfbSession::describeScreen() const {
    std::string text;
    for (const TopLevel& window : topLevels()) {
        const Rect& r = window.geometry;
        text += "  " + hex(window.id) + " \"" + window.title + "\" " +
                (window.viewable ? "viewable" : "not viewable") +
                (window.overrideRedirect ? " popup " : " ") + std::to_string(r.width) + "x" +
                std::to_string(r.height) + "+" + std::to_string(r.x) + "+" + std::to_string(r.y) +
                "\n";
    }
    return text.empty() ? "  no windows\n" : text;
}

// When otherThan is empty, the comparison never matches, so any viewable window with that title
// can be returned.
std::optional<TopLevel> XvfbSession::viewableWindow(const std::string& title,
                                                    std::optional<WindowId> otherThan) const {
    for (const TopLevel& window : topLevels())
        if (window.viewable && window.title == title && window.id != otherThan)
            return window;
    return std::nullopt;
}

std::optional<TopLevel> XvfbSession::topLevel(WindowId id) const {
    for (const TopLevel& window : topLevels())
        if (window.id == id)
            return window;
    return std::nullopt;
}

bool XvfbSession::isViewable(WindowId id) const {
    const std::optional<TopLevel> window = topLevel(id);
    return window && window->viewable;
}

TopLevel XvfbSession::waitForWindow(const std::string& title, std::optional<WindowId> otherThan,
                                    Timeout timeout) const {
    std::optional<TopLevel> found;
    if (pollUntil(timeout, [&] { return (found = viewableWindow(title, otherThan)).has_value(); }))
        return *found;
    throw std::runtime_error("no " + std::string(otherThan ? "other " : "") + "window titled \"" +
                             title + "\" became viewable within " +
                             std::to_string(timeout.count()) + " ms; the screen held:\n" +
                             describeScreen());
}

// Takes the first viewable override-redirect window in stacking order, whatever its title.
TopLevel XvfbSession::waitForPopup(Timeout timeout) const {
    std::optional<TopLevel> found;
    auto popupShown = [&] {
        for (const TopLevel& window : topLevels())
            if (window.viewable && window.overrideRedirect)
                return (found = window).has_value();
        return false;
    };
    if (pollUntil(timeout, popupShown))
        return *found;
    throw std::runtime_error("no popup became viewable within " + std::to_string(timeout.count()) +
                             " ms; the screen held:\n" + describeScreen());
}

void XvfbSession::waitUntilGone(WindowId window, Timeout timeout) const {
    if (!pollUntil(timeout, [&] { return !isViewable(window); }))
        throw std::runtime_error("window " + hex(window) + " was still viewable after " +
                                 std::to_string(timeout.count()) + " ms; the screen held:\n" +
                                 describeScreen());
}

void XvfbSession::focus(WindowId window) const {
    // Focus reverts to the pointer's root if the window goes away. The loop below polls until the
    // server reports the focus on this window, for up to toolTimeout.
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_flush(connection_);
    auto focused = [&] {
        auto reply =
            own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        return reply && reply->focus == window;
    };
    if (!pollUntil(toolTimeout, focused))
        throw std::runtime_error("window " + hex(window) + " did not take the keyboard focus");
}

// Sends the WM_DELETE_WINDOW client message that a window manager would send. With an empty event
// mask, X delivers it to the client that created the window.
void XvfbSession::closeByFrame(WindowId window) const {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = wmProtocols_;
    message.data.data32[0] = wmDeleteWindow_;
    message.data.data32[1] = XCB_CURRENT_TIME;
    // The checked request makes an X error, such as a bad window, come back here as a thrown
    // exception.
    auto error = own(xcb_request_check(
        connection_, xcb_send_event_checked(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                            reinterpret_cast<const char*>(&message))));
    if (error)
        throw std::runtime_error("cannot ask window " + hex(window) + " to close: X error " +
                                 std::to_string(error->error_code));
}

std::vector<std::pair<int, int>> XvfbSession::iconSizes(WindowId window) const {
    // Up to 256x256 pixels of icons, each as width, height and then its pixels.
    auto reply = own(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window, netWmIcon_, XCB_ATOM_CARDINAL, 0, 1 << 17),
        nullptr));
    std::vector<std::pair<int, int>> sizes;
    // A missing property, or one not in 32-bit format, gives no sizes.
    if (!reply || reply->format != 32)
        return sizes;
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    const std::size_t length =
        static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / 4;
    // Each icon is width, height, then width times height pixels. For example, data 16,16 followed
    // by 256 pixels, then 32,32, gives (16,16), and the next entry starts at 2 + 256 = 258. The
    // loop stops once fewer than two words remain.
    for (std::size_t at = 0; at + 2 <= length; at += 2 + std::size_t{data[at]} * data[at + 1])
        sizes.emplace_back(data[at], data[at + 1]);
    return sizes;
}

QByteArray XvfbSession::property(WindowId window, const char* name) const {
    // Looks the atom up without creating it, so querying an unknown property leaves the server
    // unchanged and returns an empty array.
    const xcb_atom_t atom = existingAtom(connection_, name);
    if (atom == XCB_NONE)
        return {};
    auto reply = own(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16),
        nullptr));
    if (!reply)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

QByteArray XvfbSession::runTool(const QString& program, const QStringList& arguments) const {
    return testprocess::runTool(program, arguments, environment());
}

void XvfbSession::key(const QString& keys) const {
    // The keys are split at spaces, each becoming its own xdotool argument; for example, "ctrl+c
    // Return" presses two chords, 30 ms apart.
    runTool(findTool("xdotool", "xdotool"), QStringList{"key", "--delay", "30"} + keys.split(' '));
}

// Modifiers are pressed in order and released in reverse. For example, held {37, 50} gives press
// 37, press 50, press and release the key, release 50, release 37. Keycodes are cast to a byte.
void XvfbSession::pressKey(int keycode, const std::vector<int>& held) const {
    const auto fake = [&](std::uint8_t type, int code) {
        xcb_test_fake_input(connection_, type, static_cast<std::uint8_t>(code), XCB_CURRENT_TIME,
                            XCB_NONE, 0, 0, 0);
    };
    for (int modifier : held)
        fake(XCB_KEY_PRESS, modifier);
    fake(XCB_KEY_PRESS, keycode);
    fake(XCB_KEY_RELEASE, keycode);
    for (auto modifier = held.rbegin(); modifier != held.rend(); ++modifier)
        fake(XCB_KEY_RELEASE, *modifier);
    // The server has taken them once it answers a request made after them.
    free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

void XvfbSession::useLayouts(const QString& layouts) const {
    runTool(findTool("setxkbmap", "x11-xkb-utils"), {"-layout", layouts});
}

void XvfbSession::type(const QString& text) const {
    // Text that starts with a minus is typed, not taken as an option.
    runTool(findTool("xdotool", "xdotool"), {"type", "--delay", "30", "--", text});
}

void XvfbSession::keyDown(const QString& key) const {
    runTool(findTool("xdotool", "xdotool"), {"keydown", key});
}

void XvfbSession::keyUp(const QString& key) const {
    runTool(findTool("xdotool", "xdotool"), {"keyup", key});
}

// Sets this connection's event mask on the window to key presses only, replacing any mask this
// client had set there before.
void XvfbSession::watchKeys(WindowId window) const {
    const std::uint32_t events = XCB_EVENT_MASK_KEY_PRESS;
    xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &events);
    // A round trip: the server watches for this client before any key is pressed. Presses
    // that came before are not counted.
    free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    // Drains the events already queued, so presses from before this call are not counted.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
        free(event);
    keyPresses_ = 0;
}

void XvfbSession::waitForKeyPresses(int count, Timeout timeout) const {
    const bool seen = testprocess::pollUntil(timeout, [&] {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            // Masking with 0x7f clears the sent-event bit, so synthetic key presses are counted
            // too.
            if ((event->response_type & 0x7f) == XCB_KEY_PRESS)
                ++keyPresses_;
            free(event);
        }
        return keyPresses_ >= count;
    });
    if (!seen)
        throw std::runtime_error(std::to_string(keyPresses_) +
                                 " key presses reached the window, not " + std::to_string(count));
    // Presses beyond `count` carry over to the next wait; for example, if 3 arrive while waiting
    // for 2, one remains.
    keyPresses_ -= count;
}

void XvfbSession::click(int x, int y) const {
    // Coordinates are absolute on the screen; button 1 is clicked after the move.
    runTool(findTool("xdotool", "xdotool"),
            {"mousemove", QString::number(x), QString::number(y), "click", "1"});
}

std::optional<QString> XvfbSession::clipboard() const {
    const QString xclip = findTool("xclip", "xclip");
    try {
        // runTool throws when xclip fails, which is turned into an empty result.
        return QString::fromUtf8(runTool(xclip, {"-o", "-selection", "clipboard"}));
    } catch (const std::runtime_error&) {
        return std::nullopt; // nobody owns it yet, or its owner did not answer
    }
}

// Does not throw on timeout: it returns the last text read, or "<nothing>", for the caller to
// compare and report.
std::string XvfbSession::waitForClipboard(const QString& expected, Timeout timeout) const {
    std::string held;
    pollUntil(timeout, [&] {
        const std::optional<QString> now = clipboard();
        held = now ? now->toStdString() : "<nothing>";
        return now == expected;
    });
    return held;
}

namespace {
// Entries in extra override the session's variables of the same name.
QProcessEnvironment withExtra(QProcessEnvironment environment, const QProcessEnvironment& extra) {
    environment.insert(extra);
    return environment;
}
} // namespace

ProgramProcess::ProgramProcess(const XvfbSession& session, const QString& program,
                               const QStringList& arguments, const QProcessEnvironment& extra)
    : ProgramProcess(withExtra(session.environment(), extra), program, arguments) {}

// stdout and stderr are merged into one log in this process's own temporary directory, which
// output reads back.
ProgramProcess::ProgramProcess(const QProcessEnvironment& environment, const QString& program,
                               const QStringList& arguments) {
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(dir_.filePath("output.log"));
    endWithTestProcess(process_);
    process_.start(program, arguments);
    if (!process_.waitForStarted(static_cast<int>(toolTimeout.count())))
        throw std::runtime_error("cannot start " + program.toStdString() + ": " +
                                 process_.errorString().toStdString());
}

ProgramProcess::~ProgramProcess() {
    // Killing and then waiting lets QProcess reap the child before it is destroyed.
    if (running()) {
        process_.kill();
        process_.waitForFinished(static_cast<int>(toolTimeout.count()));
    }
}

bool ProgramProcess::running() {
    // QProcess learns of the end only while it waits, as no event loop runs here.
    if (process_.state() != QProcess::NotRunning)
        process_.waitForFinished(0);
    return process_.state() != QProcess::NotRunning;
}

// Throws if the program is still running after the timeout or was ended by a signal; otherwise
// returns its exit code.
int ProgramProcess::waitForExit(Timeout timeout) {
    if (process_.state() != QProcess::NotRunning)
        process_.waitForFinished(static_cast<int>(timeout.count()));
    if (process_.state() != QProcess::NotRunning)
        throw std::runtime_error("the program still ran " + std::to_string(timeout.count()) +
                                 " ms later; its output:\n" + output());
    if (process_.exitStatus() != QProcess::NormalExit)
        throw std::runtime_error("the program died of a signal; its output:\n" + output());
    return process_.exitCode();
}

std::string ProgramProcess::output() const {
    return readFile(dir_.filePath("output.log"));
}

std::string ProgramProcess::describe() {
    // Calling running() first also updates the process state before it is reported.
    return std::string("The program ") + (running() ? "still ran" : "had ended") +
           "; its output:\n" + output() + "\n";
}

} // namespace xsession
