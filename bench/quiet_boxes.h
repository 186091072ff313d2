// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/message_box.h"

#include <string>

// Message boxes that only remember what they were asked to say: a box on a figure's path means
// the figure went wrong, and nobody is there to answer it.
class QuietBoxes final : public runtime::MessageBoxes {
  public:
    runtime::Answer show(const std::string& prompt, runtime::Buttons,
                         const std::optional<std::string>& = std::nullopt) override {
        said = prompt;
        return runtime::Answer::Ok;
    }
    std::string said;
};
