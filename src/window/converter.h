// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/runtime_error.h"
#include "runtime/services.h"
#include "window/controls.h"

#include <QMainWindow>
#include <string>
#include <vector>

// The program's one window: the controls of the control table on a fixed client area below the
// menu bar. Handlers reach the controls they name through the members named after them, and an
// option button through its mode.
class Converter final : public QMainWindow {
    Q_OBJECT

  public:
    explicit Converter(runtime::Services services, QWidget* parent = nullptr);

    runtime::Services& services() { return services_; }

    // The option button of a conversion mode, 1 to modeCount.
    OptionButton& option(int mode) { return options_.at(static_cast<std::size_t>(mode - 1)); }

    // A control, a menu or a menu item, by name.
    template <typename Object> Object& control(const std::string& name) const {
        if (auto* object = findChild<Object*>(QString::fromStdString(name)))
            return *object;
        throw runtime::RuntimeError("the window has no control " + name);
    }

  private:
    runtime::Services services_;

  public:
    TextBox Text1, Text2, Text3;
    Label Label1, Label2, Label3, Label4;
    OptionButton Option3; // the mode start-up selects

  private:
    std::vector<OptionButton> options_; // in the mode table's order
};
