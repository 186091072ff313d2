// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modes/mode_table.h"
#include "runtime/translation.h"

#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QRadioButton;

// The control operations the handlers use, in the program's own terms: texts are UTF-8 strings,
// and nothing of Qt shows through.

class TextBox {
  public:
    explicit TextBox(QLineEdit& box) : box_(&box) {}
    std::string text() const;
    void setText(std::string_view text);
    bool visible() const;
    void setVisible(bool visible);

  private:
    QLineEdit* box_;
};

class Label {
  public:
    // `unit`: the unit its caption shows at first, by its English name, if it shows one.
    explicit Label(QLabel& label, std::string_view unit = {}) : label_(&label), unit_(unit) {}
    std::string caption() const;
    // A caption that is no unit.
    void setCaption(std::string_view caption);
    // Captions the label with a unit, as the user's language words it, and keeps which unit it is.
    void setUnit(const Unit& unit);
    // The unit the caption shows, by its English name; empty where the caption is none.
    std::string_view unit() const { return unit_; }
    bool visible() const;
    void setVisible(bool visible);

  private:
    QLabel* label_;
    std::string unit_;
};

class OptionButton {
  public:
    explicit OptionButton(QRadioButton& button) : button_(&button) {}
    bool value() const;
    // Selects the button and deselects the others; its click handler runs before this returns.
    void select();

  private:
    QRadioButton* button_;
};
