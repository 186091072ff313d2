// SPDX-License-Identifier: GPL-3.0-or-later
// The real converter program in its own process on a private X server, driven from outside by
// keyboard and mouse the way a new user would drive it.

#include "support/clipboard_manager.h"
#include "support/converter_on_screen.h"
#include "support/xcb_replies.h"

#include <QFile>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <xcb/xcb.h>

using namespace xsession;

namespace {

using namespace xsession::control;

class ProgramProcessTest : public ::testing::Test {
  protected:
    void start(const QProcessEnvironment& extra = {}, const QStringList& arguments = {}) {
        program.emplace(screen, converterUnderTest(), arguments, extra);
    }

    // Starts the program and answers both greetings with Enter, up to its main window.
    void startToMainWindow(const QProcessEnvironment& extra = {}) {
        start(extra);
        mainWindow = answerGreetings(screen);
    }

    // Gives the box the keyboard, as a window manager does with a new window, and presses keys.
    void answer(const TopLevel& box, const QString& keys) {
        screen.focus(box.id);
        screen.key(keys);
    }

    void click(const Rect& control) { clickControl(screen, mainWindow, control); }

    // File is the first title of the menu bar.
    TopLevel openFileMenu() {
        const Rect& window = mainWindow.geometry;
        screen.click(window.x + 15, window.y + (window.height - clientHeightOf(mainWindow)) / 2);
        return screen.waitForPopup();
    }

    // Exit Program is the second and last item of the File menu.
    void chooseFileExit() {
        const Rect menu = openFileMenu().geometry;
        screen.click(menu.x + menu.width / 2, menu.y + menu.height * 3 / 4);
    }

    // Converts 10 feet and copies the result, 3.048, out of Text3 onto the clipboard.
    void convertTenFeetAndCopy() {
        click(Option4);
        click(Text1);
        screen.type("10");
        click(Command1);
        click(Text3);
        screen.key("ctrl+a ctrl+c");
        ASSERT_EQ(screen.waitForClipboard("3.048"), "3.048") << screen.describeScreen();
    }

    int exitStatus() { return program->waitForExit(); }

    void TearDown() override {
        if (HasFailure() && program)
            std::cerr << program->describe();
    }

    XvfbSession screen; // first made, last gone: the program dies before its display
    std::optional<ProgramProcess> program;
    TopLevel mainWindow;
};

TEST_F(ProgramProcessTest, GreetsTwiceInTurnBeforeItsWindowAppearsWithTheFocusInText1) {
    start();
    const TopLevel first = screen.waitForWindow(greetingTitle);
    EXPECT_FALSE(screen.viewableWindow(mainWindowTitle)) << screen.describeScreen();
    answer(first, "Return");

    const TopLevel second = screen.waitForWindow(greetingTitle, first.id);
    EXPECT_FALSE(screen.isViewable(first.id)) << "both greetings were up at once";
    EXPECT_FALSE(screen.viewableWindow(mainWindowTitle)) << screen.describeScreen();
    // The first greeting is a long sentence with a warning sign, the second a short one.
    EXPECT_GT(first.geometry.width, second.geometry.width);
    answer(second, "Return");

    mainWindow = screen.waitForWindow(mainWindowTitle);
    EXPECT_FALSE(screen.isViewable(second.id)) << "the second greeting stayed up";
    EXPECT_EQ(screen.iconSizes(mainWindow.id),
              (std::vector<std::pair<int, int>>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}))
        << "the window does not show the program's icon";

    // Whatever is typed first lands in Text1: copied out of Text1 it is there.
    screen.focus(mainWindow.id);
    screen.type("7");
    click(Text1);
    screen.key("ctrl+a ctrl+c");
    EXPECT_EQ(screen.waitForClipboard("7"), "7") << "typing did not reach Text1";

    screen.closeByFrame(mainWindow.id);
    EXPECT_EQ(exitStatus(), 0);
}

// Qt's own options on the command line are left to Qt: the program starts as it does without,
// also as a session manager restores it, with the session's ID.
TEST_F(ProgramProcessTest, StartsWithQtsOptionsForTheWindow) {
    start({}, {"-platform", "xcb", "-style", "fusion", "-session", "converter-test-session"});
    mainWindow = answerGreetings(screen);
    screen.closeByFrame(mainWindow.id);
    EXPECT_EQ(exitStatus(), 0);
}

// Started with -reverse, the window is laid out from right to left: where Exit Program sits
// mirrored across the client area, a click presses it. Left to right, nothing is there.
TEST_F(ProgramProcessTest, ReverseLaysTheWindowOutFromRightToLeft) {
    start({}, {"-reverse"});
    mainWindow = answerGreetings(screen);
    click({clientWidth - Command3.x - Command3.width, Command3.y, Command3.width, Command3.height});
    const TopLevel question = screen.waitForWindow("Do you love it?");
    answer(question, "alt+n");
    screen.closeByFrame(screen.waitForWindow("bollocks").id);
    EXPECT_EQ(exitStatus(), 0);
}

// A user's answer to a message box: keys, or a click on its OK, or its frame's close button.
struct Reply {
    std::string title; // of the box it answers
    enum { Keys, ClickOk, CloseBox } how;
    const char* keys = "";
};

Reply keys(std::string title, const char* keys) {
    return {std::move(title), Reply::Keys, keys};
}
Reply clickOk(std::string title) {
    return {std::move(title), Reply::ClickOk};
}
Reply closeBox(std::string title) {
    return {std::move(title), Reply::CloseBox};
}

struct Ending {
    const char* name;
    enum { ExitButton, FileExit, CloseMainWindow } start;
    std::vector<Reply> replies;
};

void PrintTo(const Ending& ending, std::ostream* os) {
    *os << ending.name;
}

class EndingTest : public ProgramProcessTest, public ::testing::WithParamInterface<Ending> {
  protected:
    void reply(const Reply& reply) {
        const TopLevel box = screen.waitForWindow(reply.title);
        switch (reply.how) {
        case Reply::Keys:
            answer(box, reply.keys);
            break;
        case Reply::ClickOk: {
            // A box with the one button has it in its bottom right corner.
            const Rect& r = box.geometry;
            screen.click(r.x + r.width - 40, r.y + r.height - 22);
            break;
        }
        case Reply::CloseBox:
            screen.closeByFrame(box.id);
            break;
        }
    }
};

const std::string question = "Do you love it?";

// clang-format off
const Ending endings[] = {
    {"ExitButtonYesThenOk", Ending::ExitButton,
     {keys(question, "Return"), clickOk("thats disgusting")}},
    {"ExitButtonYesThenEnter", Ending::ExitButton,
     {keys(question, "Return"), keys("thats disgusting", "Return")}},
    {"ExitButtonYesThenEscape", Ending::ExitButton,
     {keys(question, "Return"), keys("thats disgusting", "Escape")}},
    {"ExitButtonYesThenCloseBox", Ending::ExitButton,
     {keys(question, "Return"), closeBox("thats disgusting")}},
    {"ExitButtonNoThenOk", Ending::ExitButton,
     {keys(question, "alt+n"), clickOk("bollocks")}},
    // Had Escape or the close button answered No, "bollocks" would come instead.
    {"ExitButtonQuestionIgnoresEscapeAndCloseBox", Ending::ExitButton,
     {keys(question, "Escape"), closeBox(question), keys(question, "Return"),
      keys("thats disgusting", "Return")}},
    {"FileExitYes", Ending::FileExit, {keys("Quit", "Return")}},
    {"MainWindowClosedByFrame", Ending::CloseMainWindow, {}},
};
// clang-format on

TEST_P(EndingTest, EndsWithStatusZero) {
    startToMainWindow();
    switch (GetParam().start) {
    case Ending::ExitButton:
        click(Command3);
        break;
    case Ending::FileExit:
        chooseFileExit();
        break;
    case Ending::CloseMainWindow:
        screen.closeByFrame(mainWindow.id);
        break;
    }
    for (const Reply& r : GetParam().replies)
        reply(r);
    EXPECT_EQ(exitStatus(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, EndingTest, ::testing::ValuesIn(endings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramProcessTest, FileExitAnsweredNoKeepsRunning) {
    startToMainWindow();
    chooseFileExit();
    const TopLevel quit = screen.waitForWindow("Quit");
    answer(quit, "alt+n");
    screen.waitUntilGone(quit.id);

    // Still there to answer: its File menu opens again.
    const TopLevel menu = openFileMenu();
    ASSERT_TRUE(program->running()) << program->output();
    screen.key("Escape");
    screen.waitUntilGone(menu.id);

    screen.closeByFrame(mainWindow.id);
    EXPECT_EQ(exitStatus(), 0);
}

TEST_F(ProgramProcessTest, ConvertedResultCanBeCopiedOutOfText3) {
    startToMainWindow();
    convertTenFeetAndCopy();

    screen.closeByFrame(mainWindow.id);
    EXPECT_EQ(exitStatus(), 0);
}

// A result copied just before leaving by either exit command is handed to the desktop's
// clipboard manager, as it is when the window is closed by its frame.
class ClipboardHandOverTest : public EndingTest {};

const Ending exitCommands[] = {
    {"ExitButton",
     Ending::ExitButton,
     {keys(question, "Return"), keys("thats disgusting", "Return")}},
    {"FileExit", Ending::FileExit, {keys("Quit", "Return")}},
};

INSTANTIATE_TEST_SUITE_P(BothExitCommands, ClipboardHandOverTest, ::testing::ValuesIn(exitCommands),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ClipboardHandOverTest, CopiedResultReachesTheClipboardManager) {
    ClipboardManagerStandIn manager(screen.display());
    startToMainWindow();
    convertTenFeetAndCopy();
    if (GetParam().start == Ending::ExitButton)
        click(Command3);
    else
        chooseFileExit();
    for (const Reply& r : GetParam().replies)
        reply(r);
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_EQ(manager.waitForSaved(patience), "3.048");
}

// The X window class, by which a dock finds the program's menu entry.
TEST_F(ProgramProcessTest, WindowClassIsTheMenuEntrysStartupWMClass) {
    QFile entry(qEnvironmentVariable("CONVERTER_DESKTOP_ENTRY", CONVERTER_DESKTOP_ENTRY));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly)) << entry.fileName().toStdString();
    QByteArray startupClass;
    bool startupNotify = false;
    for (const QByteArray& line : entry.readAll().split('\n')) {
        if (line.startsWith("StartupWMClass="))
            startupClass = line.mid(static_cast<qsizetype>(std::strlen("StartupWMClass=")));
        startupNotify = startupNotify || line == "StartupNotify=true";
    }

    startToMainWindow();
    // WM_CLASS holds the instance name, then the class, each ended by a null.
    const QList<QByteArray> wmClass = screen.property(mainWindow.id, "WM_CLASS").split('\0');
    ASSERT_GE(wmClass.size(), 2) << "the window has no WM_CLASS";
    EXPECT_EQ(wmClass[0], "converter");
    EXPECT_EQ(wmClass[1], "Converter");
    EXPECT_EQ(startupClass, wmClass[1]) << "the menu entry names another window class";
    EXPECT_TRUE(startupNotify) << "the menu entry does not ask for start-up notification";

    screen.closeByFrame(mainWindow.id);
    EXPECT_EQ(exitStatus(), 0);
}

// Listens on the root window for the freedesktop start-up notification messages that programs
// broadcast in pieces of 20 bytes, and puts the first one together.
class StartupListener {
  public:
    explicit StartupListener(const QString& display)
        : connection_(xcb_connect(display.toLatin1().constData(), nullptr)) {
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error("cannot listen on " + display.toStdString());
        begin_ = internAtom(connection_, "_NET_STARTUP_INFO_BEGIN");
        more_ = internAtom(connection_, "_NET_STARTUP_INFO");
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~StartupListener() { xcb_disconnect(connection_); }
    StartupListener(const StartupListener&) = delete;
    StartupListener& operator=(const StartupListener&) = delete;

    std::string waitForMessage(Timeout timeout) {
        std::string message;
        bool begun = false, ended = false;
        testprocess::pollUntil(timeout, [&] {
            while (!ended) {
                auto event = own(xcb_poll_for_event(connection_));
                if (!event)
                    break;
                if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
                    continue;
                const auto* piece = reinterpret_cast<xcb_client_message_event_t*>(event.get());
                if (piece->type == begin_ || (begun && piece->type == more_)) {
                    begun = true;
                    const char* data = reinterpret_cast<const char*>(piece->data.data8);
                    const std::size_t length = strnlen(data, 20);
                    message.append(data, length);
                    ended = length < 20;
                }
            }
            return ended;
        });
        return ended ? message : "no whole message, only \"" + message + "\"";
    }

  private:
    xcb_connection_t* connection_;
    xcb_atom_t begin_ = XCB_NONE, more_ = XCB_NONE;
};

// A desktop that launched the program with a start-up ID shows a busy pointer until the program
// says it has appeared (the freedesktop start-up notification "remove" message).
TEST_F(ProgramProcessTest, CompletesTheStartUpNotificationItWasLaunchedWith) {
    StartupListener listener(screen.display());
    QProcessEnvironment launch;
    launch.insert("DESKTOP_STARTUP_ID", "converter-test-launch_TIME0");
    start(launch);
    EXPECT_EQ(listener.waitForMessage(patience), "remove: ID=converter-test-launch_TIME0");
    // By the time the first greeting is up.
    screen.waitForWindow(greetingTitle);
}

// Motif hints, as window managers read them to decide the buttons of a window's frame.
struct FrameHints {
    bool offersClose;
};

FrameHints frameHints(const XvfbSession& screen, WindowId window) {
    constexpr std::uint32_t functionsGiven = 1, allFunctions = 1, closeFunction = 1u << 5;
    const QByteArray bytes = screen.property(window, "_MOTIF_WM_HINTS");
    if (bytes.size() < 8)
        return {true}; // no hints: every function
    std::uint32_t hints[2];
    std::memcpy(hints, bytes.constData(), sizeof hints);
    return {!(hints[0] & functionsGiven) || (hints[1] & (allFunctions | closeFunction))};
}

TEST_F(ProgramProcessTest, QuestionBoxesOfferNoCloseButtonWhileOkBoxesDo) {
    startToMainWindow();
    chooseFileExit();
    const TopLevel quit = screen.waitForWindow("Quit");
    EXPECT_FALSE(frameHints(screen, quit.id).offersClose) << "\"Quit\" offers a close button";
    answer(quit, "alt+n");
    screen.waitUntilGone(quit.id);

    click(Command3);
    const TopLevel question = screen.waitForWindow("Do you love it?");
    EXPECT_FALSE(frameHints(screen, question.id).offersClose)
        << "\"Do you love it?\" offers a close button";
    // Still refused the way a window manager's close button would ask.
    screen.closeByFrame(question.id);
    answer(question, "alt+n");
    const TopLevel okBox = screen.waitForWindow("bollocks");
    EXPECT_TRUE(frameHints(screen, okBox.id).offersClose) << "an OK box lost its close button";
    screen.closeByFrame(okBox.id);
    EXPECT_EQ(exitStatus(), 0);
}

} // namespace
