// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/control_table.h"

#include <cmath>

using enum ControlKind;

// clang-format off
const std::array<ControlSpec, 17> controlTable{{
    // name       kind           caption                    accessible name       left   top  width height tab
    {"Text1",    TextBox,       "",                         "Value to convert",     75,  675, 1035, 240,  0},
    {"Text2",    TextBox,       "",                         "Ounces",             1350,  675,  960, 240,  1},
    {"Text3",    TextBox,       "",                         "Result",               75, 1350, 1035, 240,  3},
    {"Label1",   Label,         "Lbs",                      "",                    150,  300, 1065, 195,  4},
    {"Label2",   Label,         "Oz",                       "",                   1500,  300, 1365, 195,  5},
    {"Label3",   Label,         "Grams",                    "",                    150, 1050, 1665, 195,  6},
    {"Label4",   Label,         "Drovanek 1999",            "",                   2640, 1320, 1560, 180,  7},
    {"Command1", CommandButton, "Convert",                  "Convert",            1350, 1350,  960, 240,  2},
    {"Command2", CommandButton, "Reset",                    "Reset",                75, 1800, 1035, 240,  8},
    {"Command3", CommandButton, "Exit Program",             "Exit Program",        675, 2175, 1140, 240,  9},
    {"Command4", CommandButton, "Print",                    "Print",              1350, 1800,  960, 240, 10},
    {"Option1",  OptionButton,  "Fahrenheight to Celsius",  "Fahrenheight to Celsius", 0, 2760, 2055, 195, 11},
    {"Option2",  OptionButton,  "Celsius to Fahrenheight",  "Celsius to Fahrenheight", 0, 3120, 2055, 195, 12},
    {"Option3",  OptionButton,  "Lbs and Ozs to grams",     "Lbs and Ozs to grams",    0, 3480, 1935, 255, 14},
    {"Option4",  OptionButton,  "Feet to Metres",           "Feet to Metres",       2280, 2760, 1335, 195, 13},
    {"Option5",  OptionButton,  "Kilometres to Metres",     "Kilometres to Metres", 2280, 3120, 1935, 195, 15},
    {"Option6",  OptionButton,  "Sq.Yards to Sq. Metres",   "Sq.Yards to Sq. Metres", 2280, 3480, 2055, 195, 16},
}};
// clang-format on

const std::array<UnitLabel, 3> unitLabels{{
    {"Label1", "Text1"},
    {"Label2", "Text2"},
    {"Label3", "Text3"},
}};

const MenuSpec fileMenu{"Name",
                        "File",
                        'F',
                        {{{"Print", "Print", 'P', QKeySequence::Print, "Ctrl+P"},
                          {"Exit", "Exit Program", 'x', QKeySequence::Quit, "Ctrl+Q"}}}};

const WindowSpec converterWindow{"Converter", " ", 4245, 4290};

int twipsToPixels(int twips, double logicalDpi) {
    return static_cast<int>(std::lround(twips * logicalDpi / twipsPerInch));
}
