// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/xvfb_session.h"

#include <QString>
#include <string>

// The converter program as a user meets it on a private X server: its windows' titles, where
// its controls sit, and the first steps of every run.
namespace xsession {

inline const std::string greetingTitle = "Converter";
inline const std::string mainWindowTitle = " ";

// Where controls sit in the client area, in pixels at 96 DPI, below the menu bar. The window
// draws them larger, all alike, as its desktop's font and style ask.
namespace control {
inline constexpr int clientWidth = 283, clientHeight = 286;
inline constexpr Rect Text1{5, 45, 69, 16};
inline constexpr Rect Text3{5, 90, 69, 16};
inline constexpr Rect Command1{90, 90, 64, 16};  // Convert
inline constexpr Rect Command3{45, 145, 76, 16}; // Exit Program
inline constexpr Rect Command4{90, 120, 64, 16}; // Print
inline constexpr Rect Option2{0, 208, 137, 13};  // Celsius to Fahrenheight
inline constexpr Rect Option4{152, 184, 89, 13}; // Feet to Metres
} // namespace control

// The program just built, or an installed one named by CONVERTER_UNDER_TEST.
QString converterUnderTest();

// Answers both greetings with `keys` as they come, each given the keyboard as a window manager
// gives it to a new window, and returns the main window once it is up.
TopLevel answerGreetings(const XvfbSession& screen, const QString& keys = "Return");

// The main window's client area's height, at the scale its width shows.
int clientHeightOf(const TopLevel& mainWindow);

// Clicks the middle of a control of the main window.
void clickControl(const XvfbSession& screen, const TopLevel& mainWindow, const Rect& control);

} // namespace xsession
