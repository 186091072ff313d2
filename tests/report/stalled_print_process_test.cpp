// SPDX-License-Identifier: GPL-3.0-or-later
// The real program printing on a private X server while its private print server hangs, at the
// printer lookup, at the job's creation or at the document's sending: the window stays alive as
// a window manager sees it, takes no input, and ends in the report's box; killed while it waits,
// it leaves no file behind.

#include "support/converter_on_screen.h"
#include "support/ipp_relay.h"
#include "support/private_cups.h"
#include "support/xcb_replies.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <xcb/xcb.h>

using namespace xsession;
using cupstest::printedLines;
using cupstest::PrivateCups;
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

namespace {

using namespace xsession::control;

// The print server answers no request for this long before the program gives up.
constexpr milliseconds serverTimeout{10000};
// Window managers call a window that does not answer a ping within about five seconds hung;
// a live one answers in a few milliseconds.
constexpr milliseconds pingPatience{2000};

// What a window manager does with the windows of a display, on a connection of its own: ping
// them and look at what they show.
class WindowManagerProbe {
  public:
    explicit WindowManagerProbe(const QString& display) {
        int screenNumber = 0;
        connection_ = xcb_connect(display.toLatin1().constData(), &screenNumber);
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error("cannot connect to " + display.toStdString());
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&screens);
        root_ = screens.data->root;
        black_ = screens.data->black_pixel;
        wmProtocols_ = internAtom(connection_, "WM_PROTOCOLS");
        netWmPing_ = internAtom(connection_, "_NET_WM_PING");
        // Answers to pings come to the root window, sent to those that watch its structure
        // (or redirect its children's, which only a window manager may).
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        sync();
    }
    ~WindowManagerProbe() { xcb_disconnect(connection_); }
    WindowManagerProbe(const WindowManagerProbe&) = delete;
    WindowManagerProbe& operator=(const WindowManagerProbe&) = delete;

    // Whether the window says it answers pings (WM_PROTOCOLS holds _NET_WM_PING).
    bool offersPing(WindowId window) {
        auto reply = own(xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, wmProtocols_, XCB_ATOM_ATOM, 0, 32), nullptr));
        if (!reply || reply->format != 32)
            return false;
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        return std::find(atoms, atoms + count, netWmPing_) != atoms + count;
    }

    // Pings the window as a window manager does; returns how long its answer took, or nothing
    // if none came within `timeout`.
    std::optional<milliseconds> ping(WindowId window, milliseconds timeout) {
        const std::uint32_t stamp = ++pings_;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = wmProtocols_;
        message.data.data32[0] = netWmPing_;
        message.data.data32[1] = stamp;
        message.data.data32[2] = window;
        const auto sent = Clock::now();
        xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection_);
        while (Clock::now() - sent < timeout) {
            auto event = own(xcb_poll_for_event(connection_));
            if (!event) {
                QThread::msleep(2);
                continue;
            }
            if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
                continue;
            const auto* answer = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            if (answer->type == wmProtocols_ && answer->data.data32[0] == netWmPing_ &&
                answer->data.data32[1] == stamp && answer->data.data32[2] == window)
                return std::chrono::duration_cast<milliseconds>(Clock::now() - sent);
        }
        return std::nullopt;
    }

    // The pixels the window shows now, in the server's format.
    std::string pixels(const TopLevel& window) {
        auto reply = own(xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window.id, 0, 0,
                          static_cast<std::uint16_t>(window.geometry.width),
                          static_cast<std::uint16_t>(window.geometry.height), ~0u),
            nullptr));
        if (!reply)
            throw std::runtime_error("cannot read the pixels of the window");
        return {reinterpret_cast<const char*>(xcb_get_image_data(reply.get())),
                static_cast<std::size_t>(xcb_get_image_data_length(reply.get()))};
    }

    // Lays a black window over the window and takes it away. The X server keeps no copy of
    // what lay under it: the window shows its content again only by painting it anew.
    void coverAndUncover(const TopLevel& window) {
        const xcb_window_t cover = xcb_generate_id(connection_);
        const std::uint32_t values[] = {black_, 1};
        const Rect& r = window.geometry;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, cover, root_,
                          static_cast<std::int16_t>(r.x), static_cast<std::int16_t>(r.y),
                          static_cast<std::uint16_t>(r.width), static_cast<std::uint16_t>(r.height),
                          0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(connection_, cover);
        sync();
        xcb_destroy_window(connection_, cover);
        sync();
    }

  private:
    // Returns once the server has handled every request made so far.
    void sync() {
        own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    std::uint32_t black_ = 0;
    xcb_atom_t wmProtocols_ = 0, netWmPing_ = 0;
    std::uint32_t pings_ = 0;
};

// The share of pixels that differ between two pictures of the same window; a text cursor that
// blinks changes a few.
double differing(const std::string& a, const std::string& b) {
    if (a.size() != b.size() || a.empty())
        return 1;
    std::size_t differ = 0;
    for (std::size_t at = 0; at + 4 <= a.size(); at += 4)
        differ += a.compare(at, 4, b, at, 4) != 0;
    return static_cast<double>(differ) / static_cast<double>(a.size() / 4);
}

milliseconds since(Clock::time_point start) {
    return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
}

// Where the print server stops answering: at the first request of this operation, every
// exchange before it answered.
struct Stall {
    const char* name;
    int operation;
};

void PrintTo(const Stall& stall, std::ostream* os) {
    *os << stall.name;
}

// clang-format off
const Stall stalls[] = {
    {"AtThePrinterLookup", cupstest::ipp::getDefault},
    {"AtCreateJob",        cupstest::ipp::createJob},
    {"AtSendDocument",     cupstest::ipp::sendDocument},
};
// clang-format on

class StalledPrint : public ::testing::TestWithParam<Stall> {
  protected:
    // The program in its own temporary folder, reaching the print server through the relay, up
    // to its main window past both greetings.
    void startToMainWindow() {
        QProcessEnvironment own;
        own.insert("TMPDIR", programTmp.path());
        own.insert("CUPS_SERVER", relay.socket());
        program.emplace(screen, converterUnderTest(), QStringList{}, own);
        mainWindow = answerGreetings(screen);
        screen.focus(mainWindow.id);
    }

    void click(const Rect& control) { clickControl(screen, mainWindow, control); }

    // Leaves a value in Text1 that Convert refuses with "Enter Digits", in a box titled "ERROR";
    // the keyboard stays in Text1.
    void typeANonNumber() {
        click(Text1);
        screen.type("x");
    }

    // Has the print server stop answering at the stall's request and prints with Ctrl+P, so
    // that the keyboard stays in Text1; returns once the program waits for that answer.
    Clock::time_point printWhileTheServerHangs() {
        relay.holdAt(GetParam().operation);
        const auto pressed = Clock::now();
        screen.key("ctrl+p");
        if (!relay.waitUntilHolding(patience))
            throw std::runtime_error("the program did not come to wait at that request; the "
                                     "requests it made: " +
                                     relay.operationsSeen());
        return pressed;
    }

    // Pings the window while the print waits: the request stays unanswered and its connection
    // open until the ping's answer has come. Tells how long the answer took, if it came.
    std::optional<milliseconds> pingWhileThePrintWaits(WindowManagerProbe& wm) {
        const std::optional<milliseconds> answer = wm.ping(mainWindow.id, pingPatience);
        if (!relay.holding())
            throw std::runtime_error("the print had stopped waiting before the ping was over");
        return answer;
    }

    // Had the window taken them, Convert would say "Enter Digits", Ctrl+P would print once
    // more, and Text1 would read "x5".
    void clickAndTypeWhileThePrintWaits() {
        click(Command1);
        screen.key("ctrl+p");
        screen.type("5");
    }

    // What the input given while the print waited left behind: no "Enter Digits" box, no
    // other print than the `printed` ones, and Text1, copied out as a user would, untouched. The
    // window takes input in turn: once the copy asked for afterwards has come, whatever it kept
    // of the input before has acted.
    void expectTheInputDropped(std::size_t printed) {
        screen.focus(mainWindow.id);
        screen.key("ctrl+a ctrl+c");
        EXPECT_EQ(screen.waitForClipboard("x"), "x")
            << "a key typed into Text1 while the print waited landed there";
        EXPECT_FALSE(screen.viewableWindow("ERROR"))
            << "a click made while the print waited acted afterwards";
        EXPECT_EQ(cups.jobFiles().size(), printed)
            << "Ctrl+P pressed while the print waited printed";
    }

    std::vector<std::string> leftInTmp() const {
        std::vector<std::string> names;
        const auto filter = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
        for (const QString& name : QDir(programTmp.path()).entryList(filter))
            names.push_back(name.toStdString());
        return names;
    }

    void TearDown() override {
        if (HasFailure() && program)
            std::cerr << program->describe()
                      << "The requests through the relay: " << relay.operationsSeen()
                      << "\nThe print server's log:\n"
                      << cups.log();
    }

    XvfbSession screen; // first made, last gone: the program dies before its display
    PrivateCups cups;
    // In front of cups, which has pointed this process at its socket through CUPS_SERVER.
    cupstest::IppRelay relay{qEnvironmentVariable("CUPS_SERVER")};
    QTemporaryDir programTmp;
    std::optional<ProgramProcess> program;
    TopLevel mainWindow;
};

TEST_P(StalledPrint, WindowAnswersPingsRepaintsAndTakesNoInputUntilTheBoxSaysSo) {
    startToMainWindow();
    WindowManagerProbe wm(screen.display());
    ASSERT_TRUE(wm.offersPing(mainWindow.id)) << "the window does not offer _NET_WM_PING";
    const std::optional<milliseconds> idlePing = wm.ping(mainWindow.id, pingPatience);
    ASSERT_TRUE(idlePing) << "the idle window did not answer a ping";
    typeANonNumber();

    const auto pressed = printWhileTheServerHangs();

    const std::optional<milliseconds> waitingPing = pingWhileThePrintWaits(wm);
    ASSERT_TRUE(waitingPing) << "the window did not answer a ping while the print waited";

    const std::string shown = wm.pixels(mainWindow);
    wm.coverAndUncover(mainWindow);
    const auto uncovered = Clock::now();
    double stillDiffering = 1;
    const bool repainted = testprocess::pollUntil(pingPatience, [&] {
        return (stillDiffering = differing(wm.pixels(mainWindow), shown)) < 0.01;
    });
    const milliseconds repaint = since(uncovered);
    EXPECT_TRUE(repainted) << stillDiffering * 100
                           << " % of the window still differed from before it was covered";
    EXPECT_TRUE(relay.holding()) << "the print was over before the window was tried";
    EXPECT_FALSE(screen.viewableWindow("Converter")) << "a box came before the server timed out";

    clickAndTypeWhileThePrintWaits();

    const TopLevel box = screen.waitForWindow("Converter", std::nullopt, serverTimeout + patience);
    const milliseconds untilBox = since(pressed);
    EXPECT_GE(untilBox, serverTimeout - milliseconds(500)) << "the box came too early";
    screen.focus(box.id);
    screen.key("Return");
    screen.waitUntilGone(box.id);
    expectTheInputDropped(0);
    ASSERT_TRUE(program->running()) << "the program ended";

    std::cout << "ping answered in " << idlePing->count() << " ms idle, " << waitingPing->count()
              << " ms while the print waited; repainted " << repaint.count()
              << " ms after being uncovered; the box came " << untilBox.count()
              << " ms after Ctrl+P\n";
    screen.closeByFrame(mainWindow.id);
    EXPECT_EQ(program->waitForExit(), 0);
}

// A server that is slow but answers: the report prints, and what the user did meanwhile is
// dropped, not done once the print is over.
TEST_P(StalledPrint, InputGivenWhileASlowServerIsWaitedForIsDropped) {
    startToMainWindow();
    WindowManagerProbe wm(screen.display());
    typeANonNumber();
    printWhileTheServerHangs();
    ASSERT_TRUE(pingWhileThePrintWaits(wm)) << "the window did not answer a ping";
    clickAndTypeWhileThePrintWaits();
    ASSERT_TRUE(relay.holding()) << "the print was over before the input was given";
    relay.release();

    EXPECT_EQ(printedLines(cups.waitForJobTexts(1).front()),
              (std::vector<std::string>{"Conversion Report", "Drovanek", "x Is Converted into"}));
    expectTheInputDropped(1);
    EXPECT_FALSE(screen.viewableWindow("Converter")) << "the print failed";
    screen.closeByFrame(mainWindow.id);
    EXPECT_EQ(program->waitForExit(), 0);
}

// Killed at the lookup, before any document exists, or later, once the document is made and
// being sent.
TEST_P(StalledPrint, KilledWhileThePrintWaitsItLeavesNoFileBehind) {
    startToMainWindow();
    WindowManagerProbe wm(screen.display());
    printWhileTheServerHangs();
    ASSERT_TRUE(pingWhileThePrintWaits(wm)) << "the window did not answer a ping";
    program.reset(); // SIGKILL
    EXPECT_EQ(leftInTmp(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EveryExchange, StalledPrint, ::testing::ValuesIn(stalls),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
