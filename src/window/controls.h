// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
    explicit Label(QLabel& label) : label_(&label) {}
    std::string caption() const;
    void setCaption(std::string_view caption);
    bool visible() const;
    void setVisible(bool visible);

  private:
    QLabel* label_;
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
