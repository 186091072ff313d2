// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/expected_window.h"
#include "support/xvfb_session.h"

#include <QString>
#include <string>
#include <string_view>

// The converter program as a user meets it on a private X server: its windows' titles, where
// its controls sit, and the first steps of every run.
namespace xsession {

inline const std::string greetingTitle = "Converter";
inline const std::string mainWindowTitle = " ";

constexpr int pixelsAt96Dpi(int twips) {
    return (twips + 7) / 15;
}

// Where a control of the design sits, in pixels at 96 DPI; a name it does not hold stops the build.
constexpr Rect designedAt96Dpi(std::string_view name) {
    for (const expected::Control& c : expected::controls)
        if (c.name == name)
            return {pixelsAt96Dpi(c.left), pixelsAt96Dpi(c.top), pixelsAt96Dpi(c.width),
                    pixelsAt96Dpi(c.height)};
    throw "no such control in the design";
}

// Where a user clicks a mode button: on its circle, at its leading edge, in a square as tall as
// the button. A short caption leaves the rest of a wide button empty, and a click there selects
// nothing.
constexpr Rect circleOf(Rect option) {
    return {option.x, option.y, option.height, option.height};
}

// Where controls sit in the client area, in pixels at 96 DPI, below the menu bar. The window
// draws them larger, all alike, as its desktop's font and style ask.
namespace control {
inline constexpr int clientWidth = pixelsAt96Dpi(expected::window.clientWidth);
inline constexpr int clientHeight = pixelsAt96Dpi(expected::window.clientHeight);
inline constexpr Rect Text1 = designedAt96Dpi("Text1");
inline constexpr Rect Text3 = designedAt96Dpi("Text3");
inline constexpr Rect Command1 = designedAt96Dpi("Command1");         // Convert
inline constexpr Rect Command3 = designedAt96Dpi("Command3");         // Exit Program
inline constexpr Rect Command4 = designedAt96Dpi("Command4");         // Print
inline constexpr Rect Option2 = circleOf(designedAt96Dpi("Option2")); // Celsius to Fahrenheight
inline constexpr Rect Option4 = circleOf(designedAt96Dpi("Option4")); // Feet to Metres
} // namespace control

// The program just built, or an installed one named by CONVERTER_UNDER_TEST.
QString converterUnderTest();

// Answers both greetings with `keys` as they come, each given the keyboard as a window manager
// gives it to a new window, and returns the main window once it is up. The greetings' title is
// the program's name in the user's language.
TopLevel answerGreetings(const XvfbSession& screen, const QString& keys = "Return",
                         const std::string& title = greetingTitle);

// The main window's client area's height, at the scale its width shows.
int clientHeightOf(const TopLevel& mainWindow);

// Clicks the middle of a control of the main window.
void clickControl(const XvfbSession& screen, const TopLevel& mainWindow, const Rect& control);

} // namespace xsession
