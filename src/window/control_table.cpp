// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/control_table.h"

#include "modes/mode_table.h"

#include <algorithm>
#include <cmath>

namespace {

// A text box has no caption; it is read by its own name.
constexpr ControlSpec textBox(std::string_view name, std::string_view accessibleName, int left,
                              int top, int width, int height, int tabIndex) {
    return {name, ControlKind::TextBox, "", accessibleName, left, top, width, height, tabIndex};
}

// A label is read by its caption, whatever that is at the time.
constexpr ControlSpec label(std::string_view name, std::string_view caption, int left, int top,
                            int width, int height, int tabIndex) {
    return {name, ControlKind::Label, caption, "", left, top, width, height, tabIndex};
}

// A button is read by the caption it is given here.
constexpr ControlSpec button(ControlKind kind, std::string_view name, std::string_view caption,
                             int left, int top, int width, int height, int tabIndex) {
    return {name, kind, caption, caption, left, top, width, height, tabIndex};
}

constexpr ControlSpec commandButton(std::string_view name, std::string_view caption, int left,
                                    int top, int width, int height, int tabIndex) {
    return button(ControlKind::CommandButton, name, caption, left, top, width, height, tabIndex);
}

constexpr ControlSpec optionButton(std::string_view name, std::string_view caption, int left,
                                   int top, int width, int height, int tabIndex) {
    return button(ControlKind::OptionButton, name, caption, left, top, width, height, tabIndex);
}

// clang-format off
constexpr ControlSpec controls[] = {
    //            name        caption or accessible name   left   top  width height tab
    textBox(      "Text1",    "Value to convert",            75,  675, 1035, 240,  0),
    textBox(      "Text2",    "Ounces",                    1350,  675,  960, 240,  1),
    textBox(      "Text3",    "Result",                      75, 1350, 1035, 240,  3),
    label(        "Label1",   "Lbs",                        150,  300, 1065, 195,  4),
    label(        "Label2",   "Oz",                        1500,  300, 1365, 195,  5),
    label(        "Label3",   "Grams",                      150, 1050, 1665, 195,  6),
    label(        "Label4",   "Drovanek 1999",             2640, 1320, 1560, 180,  7),
    commandButton("Command1", "Convert",                   1350, 1350,  960, 240,  2),
    commandButton("Command2", "Reset",                       75, 1800, 1035, 240,  8),
    commandButton("Command3", "Exit Program",               675, 2175, 1140, 240,  9),
    commandButton("Command4", "Print",                     1350, 1800,  960, 240, 10),
    optionButton( "Option1",  "Fahrenheight to Celsius",      0, 2760, 2055, 195, 11),
    optionButton( "Option2",  "Celsius to Fahrenheight",      0, 3120, 2055, 195, 12),
    optionButton( "Option3",  "Lbs and Ozs to grams",         0, 3480, 1935, 255, 14),
    optionButton( "Option4",  "Feet to Metres",            2280, 2760, 1335, 195, 13),
    optionButton( "Option5",  "Kilometres to Metres",      2280, 3120, 1935, 195, 15),
    optionButton( "Option6",  "Sq.Yards to Sq. Metres",    2280, 3480, 2055, 195, 16),
};
// clang-format on

// Each mode has its option button in the window, and no option button is without its mode.
static_assert(std::ranges::count(controls, ControlKind::OptionButton, &ControlSpec::kind) ==
              modeCount);
static_assert(std::ranges::all_of(modeTable, [](const Mode& mode) {
    return std::ranges::any_of(controls, [&](const ControlSpec& control) {
        return control.name == mode.optionButton && control.kind == ControlKind::OptionButton;
    });
}));

constexpr UnitLabel units[] = {
    {"Label1", "Text1"},
    {"Label2", "Text2"},
    {"Label3", "Text3"},
};

} // namespace

const std::span<const ControlSpec> controlTable = controls;
const std::span<const UnitLabel> unitLabels = units;

const MenuSpec fileMenu{"Name",
                        "File",
                        'F',
                        {{{"Print", "Print", 'P', QKeySequence::Print, "Ctrl+P"},
                          {"Exit", "Exit Program", 'x', QKeySequence::Quit, "Ctrl+Q"}}}};

const WindowSpec converterWindow{"Converter", " ", 4245, 4290};

int twipsToPixels(int twips, double logicalDpi) {
    return static_cast<int>(std::lround(twips * logicalDpi / twipsPerInch));
}
