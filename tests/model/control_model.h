// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An independent model of what the window holds and shows, written from the control, mode and
// message tables alone. It never calls the program's handlers or number functions, so the random
// walk can hold the real window against it.

#include "support/window_fixture.h"

#include <optional>
#include <string>
#include <vector>

namespace model {

// How a box looks to the user: which buttons and which icon.
enum class BoxKind { Ok, OkExclamation, YesNoQuestion, Other };

struct Box {
    std::string title;
    std::string text;
    BoxKind kind;

    bool operator==(const Box&) const = default;
};

using Line = std::vector<std::string>; // the pieces of one printed line
using Document = std::vector<Line>;

// The title a box shows when it is given none.
inline const std::string applicationTitle = "Converter";

// What one command did besides changing the control state.
struct Outcome {
    std::vector<Box> boxes;
    std::optional<Document> printed;
    bool programEnded = false;
};

// Text to number: optional blanks (space, tab) around [sign] digits [. digits] [(e|E) [sign]
// digits] with at least one digit before or after the point, finite as a double; nothing
// otherwise.
std::optional<double> readNumber(const std::string& text);
// Number to text: "%.15G" in the C locale, negative zero as "0".
std::string writeNumber(double value);

class ControlModel {
  public:
    // The window as created: empty boxes, the first captions, everything visible, no mode.
    ControlModel();

    const ControlState& state() const { return state_; }

    // The start-up handler: two greetings, then mode 3 selected.
    Outcome load();
    // A mode button becomes selected; selecting the selected one again raises nothing.
    void select(int mode);
    // The user typed: the box now holds `text` (whatever it held before is gone).
    void setText(int box, const std::string& text);
    std::string text(int box) const;

    Outcome convert();
    Outcome reset();
    // The report; when `refusal` is given the printer refuses the document with that reason.
    Outcome print(const std::optional<std::string>& refusal = std::nullopt);
    Outcome exitMenu(bool answerYes);
    Outcome exitButton(bool answerYes);

  private:
    ControlState state_;
};

} // namespace model
