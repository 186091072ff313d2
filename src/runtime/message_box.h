// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/translation.h"

#include <optional>
#include <string>

namespace runtime {

// The program's name: the title a box shows when it is given none of its own, translated there,
// and the name the desktop knows the program's windows by, never translated.
//: The program's name, the title of its message boxes and what a screen reader calls its window.
inline constexpr Message applicationTitle = TRANSLATABLE("Application", "Converter");

// Which buttons a box has and which icon it shows.
enum class Buttons { Ok, OkCritical, YesNoQuestion, OkExclamation };

// The button the user answered with.
enum class Answer { Ok, Yes, No };

// A modal box: nothing else runs until the user answers. The first button is the default; a
// Yes/No box answers only Yes or No, an OK-only box answers Ok however it is closed.
class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    virtual Answer show(const std::string& prompt, Buttons buttons,
                        const std::optional<std::string>& title = std::nullopt) = 0;
};

class QtMessageBoxes final : public MessageBoxes {
  public:
    Answer show(const std::string& prompt, Buttons buttons,
                const std::optional<std::string>& title = std::nullopt) override;
};

} // namespace runtime
