// SPDX-License-Identifier: GPL-3.0-or-later
// The real converter program in its own process on a private X server, driven from outside by
// keyboard and mouse the way a new user would drive it.

#include "support/xvfb_session.h"

#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

using namespace xsession;

namespace {

const std::string greetingTitle = "Converter";
const std::string mainWindowTitle = " ";
constexpr int clientHeight = 286; // the menu bar sits above the client area

// Where controls sit in the client area, in pixels.
constexpr Rect Text1{5, 45, 69, 16};
constexpr Rect Text3{5, 90, 69, 16};
constexpr Rect Command1{90, 90, 64, 16};  // Convert
constexpr Rect Command3{45, 145, 76, 16}; // Exit Program
constexpr Rect Option4{152, 184, 89, 13}; // Feet to Metres

class ProgramProcessTest : public ::testing::Test {
  protected:
    // The program just built, or an installed one named by CONVERTER_UNDER_TEST.
    void start() {
        program.emplace(screen, qEnvironmentVariable("CONVERTER_UNDER_TEST", CONVERTER_BINARY));
    }

    // Starts the program and answers both greetings with Enter, up to its main window.
    void startToMainWindow() {
        start();
        std::optional<WindowId> previous;
        for (int greeting = 0; greeting < 2; ++greeting) {
            const TopLevel box = screen.waitForWindow(greetingTitle, previous);
            answer(box, "Return");
            previous = box.id;
        }
        mainWindow = screen.waitForWindow(mainWindowTitle);
    }

    // Gives the box the keyboard, as a window manager does with a new window, and presses keys.
    void answer(const TopLevel& box, const QString& keys) {
        screen.focus(box.id);
        screen.key(keys);
    }

    void click(const Rect& control) {
        const Rect& window = mainWindow.geometry;
        screen.click(window.x + control.x + control.width / 2,
                     window.y + (window.height - clientHeight) + control.y + control.height / 2);
    }

    // File is the first title of the menu bar.
    TopLevel openFileMenu() {
        const Rect& window = mainWindow.geometry;
        screen.click(window.x + 15, window.y + (window.height - clientHeight) / 2);
        return screen.waitForPopup();
    }

    // Exit Program is the second and last item of the File menu.
    void chooseFileExit() {
        const Rect menu = openFileMenu().geometry;
        screen.click(menu.x + menu.width / 2, menu.y + menu.height * 3 / 4);
    }

    int exitStatus() { return program->waitForExit(); }

    void TearDown() override {
        if (HasFailure() && program)
            std::cerr << "The program " << (program->running() ? "still ran" : "had ended")
                      << "; its output:\n"
                      << program->output();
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
              (std::vector<std::pair<int, int>>{{48, 48}, {128, 128}}))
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
    click(Option4);
    click(Text1);
    screen.type("10");
    click(Command1);
    click(Text3);
    screen.key("ctrl+a ctrl+c");
    EXPECT_EQ(screen.waitForClipboard("3.048"), "3.048") << screen.describeScreen();

    screen.closeByFrame(mainWindow.id);
    EXPECT_EQ(exitStatus(), 0);
}

} // namespace
