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

// The marks and digits a locale writes numbers with; the C locale's unless told.
struct Notation {
    std::string decimal = ".", group = ",", minus = "-", plus = "+", exponential = "E";
    char32_t zero = U'0';
};
// The desktop's numeric locale, as Qt finds it.
Notation desktopNotation();

// The scripts whose digits the model reads, by their zero: ASCII, Arabic-Indic, Extended
// Arabic-Indic, Devanagari, Bengali, Thai and full-width. The walk types no others.
inline constexpr char32_t digitZeros[] = {0x30, 0x660, 0x6f0, 0x966, 0x9e6, 0xe50, 0xff10};

// Text to number: optional white space (Unicode's) around [sign] digits [point digits]
// [exponential [sign] digits] with at least one digit before or after the point, all digits of
// one script, finite as a double; nothing otherwise. A sign is +, -, U+2212 or the locale's; a
// point is the locale's decimal separator, or "." unless the locale groups digits with it; an
// exponential e, E or the locale's. Full-width signs and marks count as their ASCII forms.
std::optional<double> readNumber(const std::string& text, const Notation& notation = {});
// Number to text: "%.15G" in the C locale in the locale's digits, decimal separator, signs and
// exponential, negative zero as zero.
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
    // The report; when `refusal` is given the printer refuses the document with those words,
    // which the box shows as they are.
    Outcome print(const std::optional<std::string>& refusal = std::nullopt);
    Outcome exitMenu(bool answerYes);
    Outcome exitButton(bool answerYes);

  private:
    Notation notation_;
    ControlState state_;
};

} // namespace model
