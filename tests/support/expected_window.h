// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window as its design lays it out, copied by hand from the design's tables rather than
// taken from the program, so that the window tests can catch a slip in the program's own control
// table and the other way round. Every test and the benchmark take the window's design from here.
// Positions and sizes are in twips from the top-left corner of the client area.

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace expected {

enum class Kind { TextBox, Label, CommandButton, OptionButton };

struct Control {
    const char* name;
    Kind kind;
    const char* caption; // the initial text of a text box
    int left, top, width, height;
    int tabIndex;
    const char* readAs = nullptr; // what a screen reader calls a text box
};

using enum Kind;

// clang-format off
inline constexpr Control controls[] = {
    // name       kind           caption                    left   top  width height tab
    {"Text1",    TextBox,       "",                           75,  675, 1035,  240,   0, "Value to convert"},
    {"Text2",    TextBox,       "",                         1350,  675,  960,  240,   1, "Ounces"},
    {"Text3",    TextBox,       "",                           75, 1350, 1035,  240,   3, "Result"},
    {"Label1",   Label,         "Lbs",                       150,  300, 1065,  195,   4},
    {"Label2",   Label,         "Oz",                       1500,  300, 1365,  195,   5},
    {"Label3",   Label,         "Grams",                     150, 1050, 1665,  195,   6},
    {"Label4",   Label,         "Drovanek 1999",            2640, 1320, 1560,  180,   7},
    {"Command1", CommandButton, "Convert",                  1350, 1350,  960,  240,   2},
    {"Command2", CommandButton, "Reset",                      75, 1800, 1035,  240,   8},
    {"Command3", CommandButton, "Exit Program",              675, 2175, 1140,  240,   9},
    {"Command4", CommandButton, "Print",                    1350, 1800,  960,  240,  10},
    {"Option1",  OptionButton,  "Fahrenheight to Celsius",     0, 2760, 2055,  195,  11},
    {"Option2",  OptionButton,  "Celsius to Fahrenheight",     0, 3120, 2055,  195,  12},
    {"Option3",  OptionButton,  "Lbs and Ozs to grams",        0, 3480, 1935,  255,  14},
    {"Option4",  OptionButton,  "Feet to Metres",           2280, 2760, 1335,  195,  13},
    {"Option5",  OptionButton,  "Kilometres to Metres",     2280, 3120, 1935,  195,  15},
    {"Option6",  OptionButton,  "Sq.Yards to Sq. Metres",   2280, 3480, 2055,  195,  16},
};
// clang-format on

// The conversion modes: mode n is selected by the option button "Option<n>".
inline constexpr int modeCount =
    static_cast<int>(std::ranges::count(controls, OptionButton, &Control::kind));

// A control of the design by its name; a name it does not hold stops the build.
constexpr const Control& control(std::string_view name) {
    for (const Control& c : controls)
        if (c.name == name)
            return c;
    throw "no such control in the design";
}

// The ounces box: shown in mode 3 alone, and while hidden Tab passes over it.
inline constexpr std::string_view ouncesBox = "Text2";

// The controls that take the keyboard (all but the labels), by ascending tab index.
inline std::vector<std::string_view> inTabIndexOrder() {
    std::vector<const Control*> taking;
    for (const Control& c : controls)
        if (c.kind != Label)
            taking.push_back(&c);
    std::ranges::sort(taking, {}, &Control::tabIndex);
    std::vector<std::string_view> names;
    for (const Control* c : taking)
        names.push_back(c->name);
    return names;
}

// Where Tab goes from Text1 on, before the mode buttons: the controls in tab-index order, but the
// mode buttons, which come last and which Tab enters as one stop at the selected one, and the
// ounces box while it is hidden.
inline std::vector<std::string_view> tabStops(bool ouncesShown) {
    std::vector<std::string_view> stops;
    for (std::string_view name : inTabIndexOrder())
        if (control(name).kind != OptionButton && (ouncesShown || name != ouncesBox))
            stops.push_back(name);
    return stops;
}

// The modes in the order of their buttons' tab indexes, in which the arrow keys select them.
inline constexpr auto modesInTabOrder = [] {
    std::array<const Control*, modeCount> buttons{};
    std::size_t n = 0;
    for (const Control& c : controls)
        if (c.kind == OptionButton)
            buttons[n++] = &c;
    std::ranges::sort(buttons, {}, &Control::tabIndex);
    std::array<int, modeCount> modes{};
    for (std::size_t i = 0; i < modes.size(); ++i)
        modes[i] = buttons[i]->name[6] - '0'; // "Option<n>"
    return modes;
}();

// The face the design's twips were laid out around; the window draws them as much larger as the
// desktop's font is.
inline constexpr double designFacePoints = 8;

struct MenuEntry {
    const char* name;
    const char* caption; // as it reads: an access key shows only as an underline
    char accessKey;      // the underlined letter: with Alt for the menu, alone in the open menu
    const char* shortcut = ""; // as the desktop writes it and a screen reader says it
};

inline constexpr MenuEntry fileMenu{"Name", "File", 'f'};
inline constexpr MenuEntry fileMenuItems[] = {{"Print", "Print", 'p', "Ctrl+P"},
                                              {"Exit", "Exit Program", 'x', "Ctrl+Q"}};

struct Window {
    const char* name;
    const char* caption;
    int clientWidth, clientHeight;
};

inline constexpr Window window{"Converter", " ", 4245, 4290};

} // namespace expected
