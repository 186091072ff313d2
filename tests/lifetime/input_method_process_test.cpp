// SPDX-License-Identifier: GPL-3.0-or-later
// The real converter program typed into through a real input method: a private IBus daemon with
// Debian's engines, or Fcitx 5, on a private X server, printing to a private print server. Keys
// reach the program through XTEST as a keyboard's do, and the program hands them to the input
// method as on a desktop.

#include "support/converter_on_screen.h"
#include "support/input_methods.h"
#include "support/private_cups.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

using namespace xsession;

namespace {

class InputMethod : public ::testing::Test {
  protected:
    // Starts the program typing through IBus, answers its greetings and selects Feet to Metres;
    // then converts 10 feet with no engine on, the keyboard left in Text1 after the 10.
    void startWithTenFeet() {
        QProcessEnvironment environment;
        ibus.addTo(environment);
        program.emplace(screen, converterUnderTest(), QStringList{}, environment);
        window = answerGreetings(screen);
        screen.focus(window.id);
        clickControl(screen, window, control::Option4);
        clickControl(screen, window, control::Text1);
        screen.type("10");
        clickControl(screen, window, control::Command1);
        clickControl(screen, window, control::Text1);
        screen.key("End");
    }

    // The lines of the report printed `jobs` jobs in.
    std::vector<std::string> printed(std::size_t jobs) {
        const std::vector<std::string> texts = cups.waitForJobTexts(jobs);
        if (texts.size() < jobs)
            return {};
        return cupstest::printedLines(texts[jobs - 1]);
    }

    static std::vector<std::string> reportOf(const std::string& line) {
        return {"Conversion Report", "Drovanek", line};
    }

    void TearDown() override {
        if (HasFailure() && program)
            std::cerr << program->describe() << "The screen held:\n"
                      << screen.describeScreen() << "IBus logged:\n"
                      << ibus.log();
    }

    cupstest::PrivateCups cups;
    XvfbSession screen;
    im::PrivateIBus ibus{screen.display()};
    std::optional<ProgramProcess> program;
    TopLevel window;
};

// The ways a user asks for a print while a number is still being composed.
struct PrintAsked {
    const char* name;
    std::function<void(const XvfbSession&, const TopLevel&)> ask;
};

void PrintTo(const PrintAsked& p, std::ostream* os) {
    *os << p.name;
}

const PrintAsked printsAsked[] = {
    {"CtrlP", [](const XvfbSession& screen, const TopLevel&) { screen.key("ctrl+p"); }},
    {"FileMenuByKeys",
     [](const XvfbSession& screen, const TopLevel&) {
         screen.key("alt+f");
         screen.waitForPopup();
         screen.key("p");
     }},
    {"PrintButton",
     [](const XvfbSession& screen, const TopLevel& window) {
         clickControl(screen, window, control::Command4);
     }},
};

class PrintWhileComposing : public InputMethod, public ::testing::WithParamInterface<PrintAsked> {};

} // namespace

// Anthy in its kana mode keeps 20 as ２０ under composition until it is committed: the report
// prints what the box shows, once, however the print is asked for.
TEST_P(PrintWhileComposing, PrintsTheNumberBeingComposed) {
    ASSERT_NO_FATAL_FAILURE(startWithTenFeet());
    screen.key("ctrl+a BackSpace");
    ibus.useEngine("anthy");
    screen.type("20");
    GetParam().ask(screen, window);
    EXPECT_EQ(printed(1), reportOf("２０ Feet Is Converted Into3.048 Metres"));
}

INSTANTIATE_TEST_SUITE_P(EveryWay, PrintWhileComposing, ::testing::ValuesIn(printsAsked),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct Typed {
    const char* name;
    const char* engine;
    const char* keys; // typed into an empty value box
    const char* line; // the report after Convert, the box as the input method wrote it
};

void PrintTo(const Typed& t, std::ostream* os) {
    *os << t.name;
}

// clang-format off
const Typed typings[] = {
    // Anthy's kana mode writes the point as the ideographic full stop and the minus as the
    // long-vowel mark.
    {"AnthyDecimal", "anthy", "1.5", "１。５ Feet Is Converted Into0.4572 Metres"},
    {"AnthyNegative", "anthy", "-40", "ー４０ Feet Is Converted Into-12.192 Metres"},
    // Hangul leaves digits as they are typed.
    {"HangulDigits", "hangul", "25", "25 Feet Is Converted Into7.62 Metres"},
    // InScript types Devanagari digits on the number keys.
    {"HindiInScript", "m17n:hi:inscript", "25", "२५ Feet Is Converted Into7.62 Metres"},
    // Kedmanee types Thai digits with Shift: ๑ on the 2 key, ๐ on Q.
    {"ThaiKedmanee", "m17n:th:kesmanee", "@Q", "๑๐ Feet Is Converted Into3.048 Metres"},
};
// clang-format on

class TypedThrough : public InputMethod, public ::testing::WithParamInterface<Typed> {};

} // namespace

// A number as the input method writes it converts, once, when Convert is clicked mid-composition.
TEST_P(TypedThrough, ConvertsWhatTheInputMethodWrites) {
    ASSERT_NO_FATAL_FAILURE(startWithTenFeet());
    screen.key("ctrl+a BackSpace");
    ibus.useEngine(GetParam().engine);
    screen.type(GetParam().keys);
    clickControl(screen, window, control::Command1);
    screen.key("ctrl+p");
    EXPECT_EQ(printed(1), reportOf(GetParam().line));
}

INSTANTIATE_TEST_SUITE_P(Engines, TypedThrough, ::testing::ValuesIn(typings),
                         [](const auto& info) { return std::string(info.param.name); });

// An input method that dies in the middle of a composition leaves the program running and
// answering its controls: the composition it showed is taken as typed, as with a live one.
// (Keys typed after it died do not reach the window: Qt's IBus input context drops a key whose
// call to IBus fails.)
TEST_F(InputMethod, ADeadInputMethodLeavesTheWindowWorking) {
    ASSERT_NO_FATAL_FAILURE(startWithTenFeet());
    screen.key("ctrl+a BackSpace");
    ibus.useEngine("anthy");
    screen.type("20");
    ibus.kill();
    clickControl(screen, window, control::Command1);
    clickControl(screen, window, control::Command4);
    EXPECT_EQ(printed(1), reportOf("２０ Feet Is Converted Into6.096 Metres"));
    EXPECT_TRUE(program->running());
}

// Fcitx 5 and its Anthy, which keeps kana under composition and takes every key while it composes
// (Ctrl+P and Alt+F included): File > Print chosen with the mouse prints what the box shows.
TEST(Fcitx, TheMenuPrintsTheWordBeingComposed) {
    cupstest::PrivateCups cups;
    XvfbSession screen;
    im::PrivateFcitx fcitx(screen.display());
    QProcessEnvironment environment;
    fcitx.addTo(environment);
    ProgramProcess program(screen, converterUnderTest(), QStringList{}, environment);
    const TopLevel window = answerGreetings(screen);
    screen.focus(window.id);
    // Feet to Metres, which leaves the unit labels empty until Convert.
    clickControl(screen, window, control::Option4);
    clickControl(screen, window, control::Text1);
    fcitx.activate();
    screen.type("ni");
    // The File menu's title, at the menu bar's start; its first item, Print.
    screen.click(window.geometry.x + 15, window.geometry.y + 10);
    const TopLevel menu = screen.waitForPopup();
    screen.click(menu.geometry.x + menu.geometry.width / 2, menu.geometry.y + 12);
    const std::vector<std::string> jobs = cups.waitForJobTexts(1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(cupstest::printedLines(jobs[0]),
              (std::vector<std::string>{"Conversion Report", "Drovanek", "に Is Converted Into"}))
        << "Fcitx logged:\n"
        << fcitx.log();
}
