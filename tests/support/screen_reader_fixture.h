// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/private_cups.h"
#include "support/screen_reader.h"
#include "support/xvfb_session.h"

#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace a11y {

inline constexpr Timeout readerPatience{15000};
// An action call answers at once; a handler that waited on a box inside it would not.
inline constexpr Timeout atOnce{2000};

// The screen reader of the test program, on a private bus that lives as long as the program's
// tests run (libatspi connects a process once).
ScreenReader& reader();

// What a screen reader reads of a message box: its role, title, prompt and buttons.
struct BoxSeen {
    std::string role, title;
    std::vector<std::string> labels, buttons;
};

// The real converter program on a display of the test's own, read and driven only through the
// screen reader. It prints to a private CUPS server, never the machine's.
class ProgramOnBus : public ::testing::Test {
  protected:
    // The environment that puts the program on the test's display.
    virtual QProcessEnvironment display() const = 0;

    // Starts the program with `arguments` on its command line.
    void start(const QStringList& arguments = {});
    // Answers both greetings with OK, checking their prompts, and returns the window.
    Node startToMainWindow(const QStringList& arguments = {});

    Node waitForBox(const std::string& title);
    BoxSeen read(const Node& box) const;
    void press(const Node& box, const std::string& button) const;
    std::optional<Node> mainWindow() const;
    Node control(const Node& window, const std::string& role, const std::string& name) const;
    std::string describe() const;

    // Waits until `read` gives `expected`; returns what it last gave.
    template <typename Read> std::string waitToRead(const std::string& expected, Read read) {
        std::string now;
        reader().waitFor(readerPatience, [&] { return (now = read()) == expected; });
        return now;
    }

    // Ends the program before the display it runs on.
    void TearDown() override;

    cupstest::PrivateCups cups;
    std::optional<xsession::ProgramProcess> program;
    std::optional<Node> app;
};

} // namespace a11y
