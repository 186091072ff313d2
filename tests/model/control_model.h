// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An independent model of what the window holds and shows, written from the control, mode and
// message tables alone. It never calls the program's handlers or number functions, so the random
// walk can hold the real window against it.

#include "support/expected_window.h"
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

// The marks a locale writes numbers with; the C locale's unless told.
struct Notation {
    std::string decimal = ".", group = ",", minus = "-";
};
// The desktop's numeric locale, as Qt finds it.
Notation desktopNotation();

// Text to number: optional white space (Unicode's) around [sign] digits [point digits] [(e|E)
// [sign] digits] with at least one digit before or after the point, finite as a double; nothing
// otherwise. A sign is +, -, U+2212 or the locale's minus; a point is the locale's decimal
// separator, or "." unless the locale groups digits with it.
std::optional<double> readNumber(const std::string& text, const Notation& notation = {});
// Number to text: "%.15G" in the C locale with the locale's decimal separator, negative zero as
// "0".
std::string writeNumber(double value, const Notation& notation = {});

// The mode buttons in the order Tab and the arrows visit them, by their tab indexes.
using expected::modesInTabOrder;

class ControlModel {
  public:
    // The window as created: empty boxes, the first captions, everything visible, no mode.
    explicit ControlModel(Notation notation = {});

    const ControlState& state() const { return state_; }

    // The start-up handler: two greetings, then mode 3 selected.
    Outcome load();
    // A mode button becomes selected; selecting the selected one again raises nothing.
    void select(int mode);
    // The mode button that Tab (forward) or Shift+Tab enters the six at: the selected one, or
    // with none selected the first or the last in tab order. The next Tab leaves them.
    int modeEntered(bool forward) const;
    // An arrow key on the button of mode `from`: Down and Right (forward) select the next mode
    // in tab order, Up and Left the one before, round the ends. Returns the mode selected.
    int arrow(int from, bool forward);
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
    Notation notation_;
    ControlState state_;
};

} // namespace model
