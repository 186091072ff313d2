// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/translation.h"

#include <QKeySequence>
#include <array>
#include <optional>
#include <span>
#include <string_view>

enum class ControlKind { TextBox, Label, CommandButton, OptionButton };

// The texts here are English, in the context "Converter" of the translations, marked where the
// table is written; the window shows them translated.

// One control of the window. Geometry is in twips from the top-left corner of the client area.
struct ControlSpec {
    std::string_view name;
    ControlKind kind;
    runtime::Message caption;
    // What a screen reader calls the control: a button's caption, a text box's own name; empty
    // for a label, which is read by its caption as it changes.
    runtime::Message accessibleName;
    int left, top, width, height;
    int tabIndex;
    // A number the caption holds as %1, which the window writes in the user's digits.
    std::optional<int> captionNumber = {};
};

extern const std::span<const ControlSpec> controlTable;

// A label that captions the unit of a text box.
struct UnitLabel {
    std::string_view label;
    std::string_view textBox;
};

extern const std::span<const UnitLabel> unitLabels;

// A caption marks its access key with "&" before it, so that each language chooses its own: the
// letter underlined that opens the menu with Alt, or chooses the item in the open menu.
struct MenuItemSpec {
    std::string_view name;
    runtime::Message caption;
    QKeySequence::StandardKey shortcut; // the desktop's own key for the command
    std::string_view usualShortcut;     // where the desktop binds none to it
};

struct MenuSpec {
    std::string_view name;
    runtime::Message caption;
    std::array<MenuItemSpec, 2> items;
};

extern const MenuSpec fileMenu;

struct WindowSpec {
    std::string_view name;
    std::string_view caption;
    int clientWidth, clientHeight;
};

extern const WindowSpec converterWindow;

inline constexpr int twipsPerInch = 1440;

// Twips to device-independent pixels at the screen's logical DPI (15 twips a pixel at 96 DPI).
int twipsToPixels(int twips, double logicalDpi);
