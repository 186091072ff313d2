// SPDX-License-Identifier: GPL-3.0-or-later
// The real converter program driven with the keyboard alone, as by someone who cannot use a
// mouse: on a private X server, printing to a private print server, with no pointer event at all.
// Only the window manager's part, giving a new window the keyboard, is done by other means.

#include "lifetime/language_cases.h"
#include "support/converter_on_screen.h"
#include "support/expected_window.h"
#include "support/private_cups.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

using namespace xsession;

namespace {

const std::string quitTitle = "Quit";

class KeyboardOnly : public ::testing::Test {
  protected:
    // Gives a window the keyboard, as a window manager does with a window that comes up or is
    // uncovered, and presses keys there.
    void keysTo(const TopLevel& window, const QString& keys) {
        screen.focus(window.id);
        screen.key(keys);
    }

    // Opens the File menu with `keys` and waits for it to drop down.
    TopLevel openFileMenu(const QString& keys) {
        screen.key(keys);
        return screen.waitForPopup();
    }

    // What the result box holds, copied out of it as a user would; the focus is on it.
    std::string copyFocusedBox(const QString& expected) {
        screen.key("ctrl+a ctrl+c");
        return screen.waitForClipboard(expected);
    }

    // Starts the program, answers its greetings and types 1 where the focus starts, in Text1.
    void startTypingInText1() {
        program.emplace(screen, converterUnderTest());
        window = answerGreetings(screen);
        screen.focus(window.id);
        screen.type("1");
        ASSERT_EQ(copyFocusedBox("1"), "1") << "typing did not reach Text1";
    }

    void TearDown() override {
        if (HasFailure() && program)
            std::cerr << program->describe() << "The screen held:\n"
                      << screen.describeScreen() << "The print server's log:\n"
                      << cups.log();
    }

    // The print server first: the program finds it through CUPS_SERVER, which it sets here.
    cupstest::PrivateCups cups;
    XvfbSession screen;
    std::optional<ProgramProcess> program;
    TopLevel window; // the main window
};

TEST_F(KeyboardOnly, ConvertsPrintsOpensTheMenuAndQuitsWithoutAMouse) {
    // The focus starts in Text1, whatever is typed first lands there.
    ASSERT_NO_FATAL_FAILURE(startTypingInText1());

    // Tab goes through the stops after Text1 and into the mode buttons at the selected one, "Lbs
    // and Ozs to grams"; Up selects the one before it in tab order, "Feet to Metres". Tab leaves
    // the mode buttons for Text1, and with the ounces box hidden goes on to Convert, which Enter
    // presses.
    QStringList intoTheModes;
    for (std::size_t stop = 0; stop < expected::tabStops(true).size(); ++stop)
        intoTheModes << "Tab";
    screen.key(intoTheModes.join(' ') + " Up Tab");
    screen.key("ctrl+a");
    screen.type("10");
    screen.key("Tab Return Tab");
    EXPECT_EQ(copyFocusedBox("3.048"), "3.048") << "10 feet did not convert into Text3";

    // Ctrl+P prints the report, and so does the Print item chosen by its access key.
    screen.key("ctrl+p");
    const std::vector<std::string> first = cups.waitForJobTexts(1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(cupstest::printedLines(first[0]),
              (std::vector<std::string>{"Conversion Report", "Drovanek",
                                        "10 Feet Is Converted Into3.048 Metres"}));
    openFileMenu("alt+f");
    screen.key("p");
    EXPECT_EQ(cups.waitForJobTexts(2).size(), 2u)
        << "File > Print by its access key printed nothing";

    // Alt+F and F10 each open the File menu and Escape closes it, the keyboard back in Text3.
    for (const char* keys : {"alt+f", "F10"}) {
        SCOPED_TRACE(keys);
        const TopLevel menu = openFileMenu(keys);
        EXPECT_GT(menu.geometry.height, 0);
        screen.key("Escape");
        screen.waitUntilGone(menu.id);
        screen.key("End");
        screen.type("9");
        EXPECT_EQ(copyFocusedBox("3.0489"), "3.0489")
            << "after Escape the keyboard did not go back to Text3";
        screen.key("End BackSpace");
    }

    // Ctrl+Q asks; No keeps the program running.
    screen.key("ctrl+q");
    const TopLevel question = screen.waitForWindow(quitTitle);
    keysTo(question, "alt+n");
    screen.waitUntilGone(question.id);
    ASSERT_TRUE(program->running()) << "No to the question ended the program";

    // File > Exit Program by keys: the menu opens on Print, Down goes to Exit Program, Enter
    // chooses it, and Yes, the question's default, ends the program.
    screen.focus(window.id);
    openFileMenu("F10");
    screen.key("Down Return");
    keysTo(screen.waitForWindow(quitTitle), "Return");
    EXPECT_EQ(program->waitForExit(), 0);
    EXPECT_EQ(cups.jobFiles().size(), 2u) << "a print job came from a key that should not print";
}

// A key held down repeats, a press at each repeat; Enter held on a focused button presses it once.
TEST_F(KeyboardOnly, EnterHeldOnPrintPrintsOnce) {
    ASSERT_NO_FATAL_FAILURE(startTypingInText1());
    // Text2, Convert, Text3, Reset, Exit Program, Print.
    screen.key("Tab Tab Tab Tab Tab Tab");

    screen.keyDown("Return");
    ASSERT_EQ(cups.waitForJobTexts(1).size(), 1u) << "Enter on Print printed nothing";
    // The print has ended; held on, the key goes on repeating into the window.
    screen.watchKeys(window.id);
    screen.waitForKeyPresses(10);
    screen.keyUp("Return");

    // The question comes once every key before it has been taken.
    screen.key("ctrl+q");
    keysTo(screen.waitForWindow(quitTitle), "Return");
    EXPECT_EQ(program->waitForExit(), 0);
    EXPECT_EQ(cups.jobFiles().size(), 1u) << "each repeat of the held Enter printed again";
}

// X keycodes: where a key is, whatever letter a layout gives it (a US layout's letter named).
namespace keycode {
constexpr int Q = 24, E = 26, Y = 29, P = 33, A = 38, F = 41, G = 42, X = 53, N = 57;
constexpr int control = 37, alt = 64;
} // namespace keycode

// A keyboard as a user has it, and the program in the user's language: the keys of the File
// menu's access key, of its Print item's, and of the quit box's No.
struct Keyboard {
    const char* name;
    const char* layouts; // the first in use
    const char* language;
    const char* locale;
    const languages::Expected& words;
    int fileKey, printKey, noKey;
};

void PrintTo(const Keyboard& k, std::ostream* os) {
    *os << k.name;
}

// clang-format off
const Keyboard keyboards[] = {
    // No Latin layout at all: the keys where a US layout has the letters.
    {"PersianAlone", "ir", "en", "en_US.UTF-8", languages::english, keycode::F, keycode::P, keycode::N},
    {"PersianWithLatin", "ir,us", "en", "en_US.UTF-8", languages::english, keycode::F, keycode::P, keycode::N},
    // Greek words, Greek keys in use: Αρχείο, Εκτύπωση and Όχι under A, E and X.
    {"GreekWithLatin", "gr,us", "el", "el_GR.UTF-8", languages::greek, keycode::A, keycode::E, keycode::X},
    // Greek words with the Latin layout in use: the Greek letters of the same keys.
    {"LatinWithGreek", "us,gr", "el", "el_GR.UTF-8", languages::greek, keycode::A, keycode::E, keycode::X},
    // Файл, Печать and Нет under A, G and Y.
    {"RussianWithLatin", "ru,us", "ru", "ru_RU.UTF-8", languages::russian, keycode::A, keycode::G, keycode::Y},
};
// clang-format on

class Layouts : public KeyboardOnly, public ::testing::WithParamInterface<Keyboard> {};

} // namespace

// Ctrl+P prints, Alt and the File menu's key open it and the Print item's key prints, Ctrl+Q asks
// and No's key answers, whichever layout is in use; an Alt with a letter that is no access key
// types nothing into the value box.
TEST_P(Layouts, ShortcutsAndAccessKeysWorkInEveryLayout) {
    const Keyboard& k = GetParam();
    screen.useLayouts(k.layouts);
    QProcessEnvironment language;
    language.insert("LANGUAGE", k.language);
    language.insert("LANG", k.locale);
    program.emplace(screen, converterUnderTest(), QStringList{}, language);
    window = answerGreetings(screen, "Return", k.words.title);
    screen.focus(window.id);
    clickControl(screen, window, control::Option4);
    clickControl(screen, window, control::Text1);
    screen.type("10");
    clickControl(screen, window, control::Command1);
    clickControl(screen, window, control::Text1);
    screen.key("End");

    screen.pressKey(keycode::G, {keycode::alt});
    screen.pressKey(keycode::P, {keycode::control});
    const std::vector<std::string> first = cups.waitForJobTexts(1);
    ASSERT_EQ(first.size(), 1u) << "Ctrl and the P key printed nothing";
    const std::vector<std::string> lines = cupstest::printedLines(first[0]);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(QString::fromStdString(lines[2]).contains(QRegularExpression("(^|\\s)10(\\s|$)")))
        << "Alt and a key that is no access key typed into the value box: " << lines[2];

    screen.pressKey(k.fileKey, {keycode::alt});
    screen.waitForPopup();
    screen.pressKey(k.printKey);
    EXPECT_EQ(cups.waitForJobTexts(2).size(), 2u)
        << "the File menu's Print by its key printed nothing";

    screen.pressKey(keycode::Q, {keycode::control});
    const TopLevel question = screen.waitForWindow(k.words.quitTitle);
    screen.focus(question.id);
    screen.pressKey(k.noKey);
    screen.waitUntilGone(question.id);
    EXPECT_TRUE(program->running()) << "No's key ended the program";
}

INSTANTIATE_TEST_SUITE_P(Keyboards, Layouts, ::testing::ValuesIn(keyboards),
                         [](const auto& info) { return std::string(info.param.name); });
