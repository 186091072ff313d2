// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/control_table.h"

#include "modes/mode_table.h"

#include <algorithm>
#include <cmath>

namespace {

// No text: a text box's caption, a label's own name.
constexpr runtime::Message none{"Converter", ""};

// A text box has no caption; it is read by its own name.
constexpr ControlSpec textBox(std::string_view name, runtime::Message accessibleName, int left,
                              int top, int width, int height, int tabIndex) {
    return {name, ControlKind::TextBox, none, accessibleName, left, top, width, height, tabIndex};
}

// A label is read by its caption, whatever that is at the time.
constexpr ControlSpec label(std::string_view name, runtime::Message caption, int left, int top,
                            int width, int height, int tabIndex,
                            std::optional<int> captionNumber = {}) {
    ControlSpec spec{name, ControlKind::Label, caption, none, left, top, width, height, tabIndex};
    spec.captionNumber = captionNumber;
    return spec;
}

// A button is read by the caption it is given here.
constexpr ControlSpec button(ControlKind kind, std::string_view name, runtime::Message caption,
                             int left, int top, int width, int height, int tabIndex) {
    return {name, kind, caption, caption, left, top, width, height, tabIndex};
}

constexpr ControlSpec commandButton(std::string_view name, runtime::Message caption, int left,
                                    int top, int width, int height, int tabIndex) {
    return button(ControlKind::CommandButton, name, caption, left, top, width, height, tabIndex);
}

constexpr ControlSpec optionButton(std::string_view name, runtime::Message caption, int left,
                                   int top, int width, int height, int tabIndex) {
    return button(ControlKind::OptionButton, name, caption, left, top, width, height, tabIndex);
}

// clang-format off
constexpr ControlSpec controls[] = {
    // name, caption or accessible name; left, top, width, height; tab index
    //: What a screen reader calls the box the value is typed in.
    textBox("Text1", TRANSLATABLE("Converter", "Value to convert"), 75, 675, 1035, 240, 0),
    //: What a screen reader calls the box the ounces are typed in.
    textBox("Text2", TRANSLATABLE("Converter", "Ounces"), 1350, 675, 960, 240, 1),
    //: What a screen reader calls the box the result is written in.
    textBox("Text3", TRANSLATABLE("Converter", "Result"), 75, 1350, 1035, 240, 3),
    label("Label1", units::pounds.caption, 150, 300, 1065, 195, 4),
    label("Label2", units::ouncesAtStart.caption, 1500, 300, 1365, 195, 5),
    label("Label3", units::gramsAtStart.caption, 150, 1050, 1665, 195, 6),
    //: The author's name and the year of the program, 1999, which the program writes in the
    //: user's digits; keep the name.
    label("Label4", TRANSLATABLE("Converter", "Drovanek %1"), 2640, 1320, 1560, 180, 7, 1999),
    //: A button: convert the value.
    commandButton("Command1", TRANSLATABLE("Converter", "Convert"), 1350, 1350, 960, 240, 2),
    //: A button: empty the boxes.
    commandButton("Command2", TRANSLATABLE("Converter", "Reset"), 75, 1800, 1035, 240, 8),
    //: A button: end the program (after a joke question).
    commandButton("Command3", TRANSLATABLE("Converter", "Exit Program"), 675, 2175, 1140, 240, 9),
    //: A button: print a report of the conversion.
    commandButton("Command4", TRANSLATABLE("Converter", "Print"), 1350, 1800, 960, 240, 10),
    //: A conversion. The English original misspells Fahrenheit; write it as your language does.
    optionButton("Option1", TRANSLATABLE("Converter", "Fahrenheight to Celsius"), 0, 2760, 2055, 195, 11),
    //: A conversion. The English original misspells Fahrenheit; write it as your language does.
    optionButton("Option2", TRANSLATABLE("Converter", "Celsius to Fahrenheight"), 0, 3120, 2055, 195, 12),
    //: A conversion: pounds and ounces to grams.
    optionButton("Option3", TRANSLATABLE("Converter", "Lbs and Ozs to grams"), 0, 3480, 1935, 255, 14),
    //: A conversion: feet to metres.
    optionButton("Option4", TRANSLATABLE("Converter", "Feet to Metres"), 2280, 2760, 1335, 195, 13),
    //: A conversion. It converts kilometres to miles, yet the original's caption says
    //: "Metres": translate what the caption says.
    optionButton("Option5", TRANSLATABLE("Converter", "Kilometres to Metres"), 2280, 3120, 1935, 195, 15),
    //: A conversion: square yards to square metres.
    optionButton("Option6", TRANSLATABLE("Converter", "Sq.Yards to Sq. Metres"), 2280, 3480, 2055, 195, 16),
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

constexpr UnitLabel labelsOfBoxes[] = {
    {"Label1", "Text1"},
    {"Label2", "Text2"},
    {"Label3", "Text3"},
};

} // namespace

const std::span<const ControlSpec> controlTable = controls;
const std::span<const UnitLabel> unitLabels = labelsOfBoxes;

// clang-format off
const MenuSpec fileMenu{"Name",
                        //: The menu bar's one menu; "&" marks its access key (Alt and the letter).
                        TRANSLATABLE("Converter", "&File"),
                        //: A command of the File menu; "&" marks its access key in the menu.
                        {{{"Print", TRANSLATABLE("Converter", "&Print"), QKeySequence::Print, "Ctrl+P"},
                          //: A command of the File menu; "&" marks its access key in the menu.
                          {"Exit", TRANSLATABLE("Converter", "E&xit Program"), QKeySequence::Quit, "Ctrl+Q"}}}};
// clang-format on

const WindowSpec converterWindow{"Converter", " ", 4245, 4290};

int twipsToPixels(int twips, double logicalDpi) {
    return static_cast<int>(std::lround(twips * logicalDpi / twipsPerInch));
}
