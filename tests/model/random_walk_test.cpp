// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random walk of user actions on the real window, checked after every action against the
// independent model of the control state, the boxes shown, the printed documents and the ends of
// the program.
//
//   WALK_SEED=<n>      replays the walk of that seed (a fresh seed is drawn otherwise; make test
//                      sets a fixed one)
//   WALK_ACTIONS=<n>   how many actions to walk (100000 unless told); a long walk, e.g.
//                      WALK_ACTIONS=1000000 build/tests/model_tests
//
// The walk is cut into episodes, each on a fresh window, so that a failure replays quickly and
// shrinks to a short list of actions.

#include "lifetime/startup.h"
#include "model/control_model.h"
#include "program/routes.h"
#include "runtime/locale_notation.h"
#include "support/expected_window.h"
#include "support/modal_boxes.h"
#include "support/recording_services.h"
#include "support/window_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <sstream>

namespace {

using model::Box;
using model::BoxKind;

constexpr std::size_t actionsPerEpisode = 1000;
// Real message boxes take a few event-loop turns each; most boxes of the walk are answered by a
// recording double instead, and one action in this many that shows boxes shows real ones.
constexpr unsigned realBoxesOneIn = 8;
// Bounds the replays that shorten a failing episode.
constexpr int maxShrinkReplays = 400;

// ---------------------------------------------------------------------------------------------
// Actions

struct Action {
    enum Kind {
        Load,          // the start-up handler, only as the first action of a window
        SelectByMouse, // value: the mode
        SelectByKey,   // focus on the mode's button, then Space
        PressOff,      // value: the mode; its button pressed, and the mouse let go off it
        Type,          // value: the box; text; append or replace; key by key or in one go
        Convert,       // byKey: Space, Enter or keypad Enter on the focused button, not a click
        Reset,
        Print,        // value: the way (PrintWay)
        PrintRefused, // the printer refuses the document with `text` as its words
        ExitMenu,     // value: the way (ExitWay); the question answered `yes` or No
        ExitButton,   // the Exit Program button, its question answered `yes` or No
        Tab,          // value: how many presses
        MenuClosed,   // the File menu opened from the keyboard and closed with Escape
        ModeKeys,     // into the modes by Tab from Print (byKey) or Shift+Tab from Text1, then
                      // `value` arrow keys, which `keys` picks two bits each
    } kind = Type;
    int value = 0;
    std::string text;
    bool append = false;
    bool keyByKey = false;
    bool byKey = false;
    bool yes = false;
    bool realBoxes = false;
    unsigned gesture = 0;  // which of the equivalent ways a real box is answered
    unsigned menuKeys = 0; // menu from the keyboard: bit 0 F10 (else Alt+F), bit 1 access key
    unsigned keys = 0;
};

// The keys that press a focused button, as Convert by key presses it: gesture % 3 picks one.
struct PressKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};
const PressKey buttonKeys[] = {{Qt::Key_Space, Qt::NoModifier, "Space"},
                               {Qt::Key_Return, Qt::NoModifier, "Enter"},
                               {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"}};

// The arrow keys on the mode buttons, two bits of `keys` each; the first two go forward.
struct Arrow {
    Qt::Key key;
    const char* name;
};
const Arrow arrows[] = {
    {Qt::Key_Down, "Down"}, {Qt::Key_Right, "Right"}, {Qt::Key_Up, "Up"}, {Qt::Key_Left, "Left"}};
const Arrow& arrowOf(const Action& a, int press) {
    return arrows[(a.keys >> (2 * press)) & 3u];
}

enum PrintWay { PrintClick, PrintSpace, PrintMenuClick, PrintMenuKeys, PrintShortcut, printWays };
enum ExitWay { ExitMenuClick, ExitMenuKeys, ExitShortcut, exitWays };

// The keys that work the File menu: Alt+F or F10 opens it on its first item (0, Print), then
// the arrows and Enter or the access key choose an item; no item: Escape closes it.
std::string menuKeysText(const Action& a, int item = -1) {
    const std::string open = a.menuKeys & 1 ? "F10" : "Alt+F";
    if (item < 0)
        return open + ", Escape";
    if (a.menuKeys & 2)
        return open + (item == 0 ? ", P" : ", X");
    return open + (item == 0 ? ", Enter" : ", Down, Enter");
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    const std::size_t shown = std::min<std::size_t>(text.size(), 60);
    for (std::size_t i = 0; i < shown; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\')
            out += std::string("\\") + static_cast<char>(c);
        else if (c < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
            out += buffer;
        } else
            out += static_cast<char>(c);
    }
    out += "\"";
    if (shown < text.size())
        out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

std::string describe(const Action& a) {
    std::ostringstream s;
    const char* boxes = a.realBoxes ? " [real boxes]" : "";
    switch (a.kind) {
    case Action::Load:
        s << "load the window" << boxes;
        break;
    case Action::SelectByMouse:
        s << "click Option" << a.value;
        break;
    case Action::SelectByKey:
        s << "focus Option" << a.value << ", press Space";
        break;
    case Action::PressOff:
        s << "press Option" << a.value << ", let go off it";
        break;
    case Action::Type:
        s << (a.append ? "append " : "replace with ") << quoted(a.text) << " in Text" << a.value
          << (a.keyByKey ? ", key by key" : ", in one go");
        break;
    case Action::Convert:
        if (a.byKey)
            s << buttonKeys[a.gesture % 3].name << " on Convert" << boxes;
        else
            s << "click Convert" << boxes;
        break;
    case Action::Reset:
        s << "click Reset" << boxes;
        break;
    case Action::Print:
        switch (a.value) {
        case PrintClick:
            s << "click Print";
            break;
        case PrintSpace:
            s << "Space on Print";
            break;
        case PrintMenuClick:
            s << "File > Print";
            break;
        case PrintMenuKeys:
            s << "File > Print by keys: " << menuKeysText(a, 0);
            break;
        default:
            s << "Ctrl+P";
        }
        break;
    case Action::PrintRefused:
        s << "click Print, the printer refusing with " << quoted(a.text) << boxes;
        break;
    case Action::ExitMenu:
        s << (a.value == ExitMenuClick  ? "File > Exit Program"
              : a.value == ExitMenuKeys ? "File > Exit Program by keys: " + menuKeysText(a, 1)
                                        : std::string("Ctrl+Q"))
          << ", answered " << (a.yes ? "Yes" : "No") << boxes;
        break;
    case Action::ExitButton:
        s << "click Exit Program, answered " << (a.yes ? "Yes" : "No") << boxes;
        break;
    case Action::Tab:
        s << "press Tab " << a.value << " times";
        break;
    case Action::MenuClosed:
        s << "File menu by keys, closed: " << menuKeysText(a);
        break;
    case Action::ModeKeys:
        s << (a.byKey ? "Tab from Print" : "Shift+Tab from Text1") << " into the modes";
        for (int i = 0; i < a.value; ++i)
            s << ", " << arrowOf(a, i).name;
        break;
    }
    return s.str();
}

// ---------------------------------------------------------------------------------------------
// Texts a user might type

class Generator {
  public:
    explicit Generator(std::uint64_t seed) : rng_(seed) {}

    unsigned below(unsigned n) { return static_cast<unsigned>(rng_() % n); }
    bool oneIn(unsigned n) { return below(n) == 0; }
    template <typename T, std::size_t N> const T& pick(const T (&items)[N]) {
        return items[below(N)];
    }

    std::string digits(unsigned most) {
        std::string s;
        for (unsigned n = below(most + 1); n > 0; --n)
            s += static_cast<char>('0' + below(10));
        return s;
    }

    // Mostly near-numbers: the grammar of a plain decimal with the odd part missing or doubled.
    std::string numberish() {
        static const char* const signs[] = {"", "", "", "-", "+", "--", "+-", "\u2212"};
        std::string s = pick(signs) + digits(6);
        if (oneIn(2)) {
            static const char* const points[] = {".",  ".",  ",",      ",",
                                                 "..", ",,", "\u066b", "\u066c"};
            s += pick(points) + digits(5);
        }
        if (oneIn(4)) {
            static const char* const marks[] = {"e", "E",       "e+", "E-",       "e-",
                                                "d", "e\u2212", "اس", "اس\u061c-"};
            s += pick(marks) + digits(oneIn(20) ? 4 : 3);
        }
        // Digits of another script now and then, as an Arabic keyboard or a Japanese input method
        // types them, sometimes with full-width marks; rarely one digit of a second script.
        if (oneIn(5))
            s = inScript(s, below(std::size(model::digitZeros)), oneIn(8));
        if (oneIn(12))
            s = withFullWidthMarks(s);
        if (oneIn(6))
            s = blanks() + s + blanks();
        if (oneIn(15)) {
            std::size_t at = below(static_cast<unsigned>(s.size()) + 1);
            while (at < s.size() && (s[at] & 0xC0) == 0x80) // not inside a UTF-8 sequence
                ++at;
            s.insert(at, 1, stray());
        }
        return s;
    }

    std::string text() {
        switch (below(10)) {
        case 0:
        case 1:
            return pick(specials);
        case 2:
            return longText();
        default:
            return numberish();
        }
    }

    std::string longText() {
        if (oneIn(50)) // longer than a text box of the toolkit holds by default
            return "0." + std::string(33000 + below(8000), '0') + "25";
        switch (below(4)) {
        case 0: // a huge whole number
            return "1" + std::string(300 + below(400), '0');
        case 1: // a tiny one
            return "0." + std::string(300 + below(400), '0') + "7";
        case 2: // digits past the precision of a double
            return std::to_string(below(9) + 1) + digits(200);
        default: {
            std::string s;
            for (unsigned n = 100 + below(900); n > 0; --n)
                s += stray();
            return s;
        }
        }
    }

  private:
    // The ASCII digits in the script of model::digitZeros[script]; with `mixed`, one of them in
    // the next script instead.
    std::string inScript(const std::string& ascii, std::size_t script, bool mixed) {
        QList<uint> text = QString::fromStdString(ascii).toUcs4();
        std::vector<qsizetype> digitsAt;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] >= '0' && text[i] <= '9') {
                digitsAt.push_back(i);
                text[i] += model::digitZeros[script] - '0';
            }
        }
        if (mixed && !digitsAt.empty()) {
            const qsizetype at = digitsAt[below(static_cast<unsigned>(digitsAt.size()))];
            const std::size_t other = (script + 1) % std::size(model::digitZeros);
            text[at] += model::digitZeros[other] - model::digitZeros[script];
        }
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(text.data()), text.size())
            .toStdString();
    }
    // Signs, points and exponents as a full-width input mode types them.
    static std::string withFullWidthMarks(const std::string& ascii) {
        QString text = QString::fromStdString(ascii);
        for (QChar& c : text)
            if (QStringView(u"+-.,eE").contains(c))
                c = QChar(c.unicode() + 0xfee0);
        return text.toStdString();
    }
    // What a paste may carry around a number: blanks, tabs, line breaks, no-break and thin
    // spaces.
    std::string blanks() {
        static const char* const spaces[] = {" ",    " ",      "\t",     "\n",
                                             "\r\n", "\u00a0", "\u2009", "\u202f"};
        std::string s;
        for (unsigned n = below(3); n > 0; --n)
            s += pick(spaces);
        return s;
    }
    static constexpr std::string_view strays = "abcxyzE.,+- <>&;/'\"0123456789";
    char stray() { return strays[below(static_cast<unsigned>(strays.size()))]; }
    // clang-format off
    static inline const char* const specials[] = {
        "", " ", "  ", "abc", "<b>1</b>", "<i>", "&amp;", "1,5", "0x10", "inf", "-inf", "nan",
        "NaN", "1e308", "-1e308", "1.7976931348623157e308", "1.8e308", "1.79769313486232E+308",
        "-1.79769313486233e308", "4.9e-324", "1e-320", "2.2250738585072014e-308", "-0", "0.0",
        "-0.0", "1e-400", "1e400", ".5", "5.", "-.5", "+.5e-3", ".", "-", "+", "e5", "1e", "1e+",
        "1.2.3", "1 2", "12abc", "١٢", "１２", "١٫٥", "۱۲", "१२", "1٢", "１，５", "²", "é", "€100", "°F", "温度", "😀", "Ωmega",
        "\u00a012", "9999999999999999", "0.1", "32", "212", "-40", "1000", "35.7142857142857", "35.714285714285715", "35.71428571428571",
        "1609.344", "3.14159265358979"};
    // clang-format on
    std::mt19937_64 rng_;
};

// ---------------------------------------------------------------------------------------------
// The window and its doubles

BoxKind kindOf(runtime::Buttons buttons) {
    switch (buttons) {
    case runtime::Buttons::Ok:
        return BoxKind::Ok;
    case runtime::Buttons::OkExclamation:
        return BoxKind::OkExclamation;
    case runtime::Buttons::YesNoQuestion:
        return BoxKind::YesNoQuestion;
    default:
        return BoxKind::Other;
    }
}

BoxKind kindOf(const SeenBox& seen) {
    if (seen.buttons == QStringList{"OK"} && seen.icon == QMessageBox::NoIcon)
        return BoxKind::Ok;
    if (seen.buttons == QStringList{"OK"} && seen.icon == QMessageBox::Warning)
        return BoxKind::OkExclamation;
    if (seen.buttons == QStringList{"Yes", "No"} && seen.icon == QMessageBox::Question &&
        seen.defaultButton == "Yes")
        return BoxKind::YesNoQuestion;
    return BoxKind::Other;
}

// The program's message boxes: real ones answered by ModalBoxes while `real` is set, otherwise a
// recording double with queued answers.
class WalkBoxes final : public runtime::MessageBoxes {
  public:
    explicit WalkBoxes(runtime::MessageBoxes& real) : real_(real) {}

    runtime::Answer show(const std::string& prompt, runtime::Buttons buttons,
                         const std::optional<std::string>& title) override {
        if (real)
            return real_.show(prompt, buttons, title);
        shown.push_back({title.value_or(model::applicationTitle), prompt, kindOf(buttons)});
        if (answers.empty())
            return buttons == runtime::Buttons::YesNoQuestion ? runtime::Answer::Yes
                                                              : runtime::Answer::Ok;
        const runtime::Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    bool real = false;
    std::deque<runtime::Answer> answers;
    std::vector<Box> shown;

  private:
    runtime::MessageBoxes& real_;
};

std::string describe(const std::vector<Box>& boxes) {
    std::string s = "[";
    for (const Box& b : boxes)
        s += " {" + quoted(b.title) + ", " + quoted(b.text) + ", kind " +
             std::to_string(static_cast<int>(b.kind)) + "}";
    return s + " ]";
}

std::string describe(const std::vector<model::Line>& document) {
    std::string s;
    for (const model::Line& line : document) {
        s += "\n      ";
        for (const std::string& piece : line)
            s += quoted(piece) + " ";
    }
    return s;
}

std::string describe(const ControlState& s) {
    return "{Text1 " + quoted(s.text1) + ", Text2 " + quoted(s.text2) +
           (s.text2Visible ? "" : " hidden") + ", Text3 " + quoted(s.text3) + ", Label1 " +
           quoted(s.label1) + ", Label2 " + quoted(s.label2) + (s.label2Visible ? "" : " hidden") +
           ", Label3 " + quoted(s.label3) + ", mode " + std::to_string(s.mode) + "}";
}

// The keyboard order of the controls that take the focus, the mode buttons last.
QStringList tabCycle(bool text2Visible) {
    QStringList cycle;
    for (std::string_view name : expected::tabStops(text2Visible))
        cycle << QString::fromUtf8(name.data(), qsizetype(name.size()));
    return cycle;
}

class Rig {
  public:
    Rig()
        : walkBoxes_(qtBoxes_), form_(std::make_unique<Converter>(runtime::Services{
                                    walkBoxes_, printer_, exits_, runtime::userNotation()})),
          model_(model::desktopNotation()) {
        routeEvents(*form_, converterRoutes);
        form_->show();
        QApplication::setActiveWindow(form_.get());
    }

    // Plays one action on the window and on the model; tells what differed, or "" if nothing.
    std::string play(const Action& a) {
        const std::size_t documentsBefore = printer_.documents.size();
        const std::size_t exitsBefore = exits_.statuses.size();
        const bool first = played_++ == 0;
        walkBoxes_.real = a.realBoxes;
        walkBoxes_.shown.clear();
        walkBoxes_.answers.clear();
        modal_.clear();

        model::Outcome expected;
        std::string focusProblem;
        switch (a.kind) {
        case Action::Load:
            if (!first)
                return "";
            expected = model_.load();
            answer(expected.boxes, a);
            dispatch(*form_, Form_Load);
            break;
        case Action::SelectByMouse: {
            model_.select(a.value);
            QAbstractButton& option = button("Option" + std::to_string(a.value));
            QTest::mouseClick(&option, Qt::LeftButton, {}, whereAUserClicks(option));
            break;
        }
        case Action::SelectByKey:
            model_.select(a.value);
            pressSpaceOn(button("Option" + std::to_string(a.value)));
            break;
        case Action::PressOff: {
            // The button takes the focus but is not selected, nor is it where Tab enters.
            QAbstractButton& option = button("Option" + std::to_string(a.value));
            QTest::mousePress(&option, Qt::LeftButton, {}, whereAUserClicks(option));
            QTest::mouseRelease(&option, Qt::LeftButton, {}, QPoint(-1, option.height() * 3));
            break;
        }
        case Action::Type:
            if (a.value == 2 && !model_.state().text2Visible)
                return ""; // a hidden box takes no typing
            model_.setText(a.value, a.append ? model_.text(a.value) + a.text : a.text);
            type(a);
            break;
        case Action::Convert:
            expected = model_.convert();
            answer(expected.boxes, a);
            if (a.byKey)
                pressKeyOn(button("Command1"), buttonKeys[a.gesture % 3]);
            else
                QTest::mouseClick(&button("Command1"), Qt::LeftButton);
            break;
        case Action::Reset:
            expected = model_.reset();
            answer(expected.boxes, a);
            QTest::mouseClick(&button("Command2"), Qt::LeftButton);
            break;
        case Action::Print:
            expected = model_.print();
            if (a.value == PrintClick)
                QTest::mouseClick(&button("Command4"), Qt::LeftButton);
            else if (a.value == PrintSpace)
                pressSpaceOn(button("Command4"));
            else if (a.value == PrintMenuClick)
                chooseMenuItem("Print");
            else if (a.value == PrintMenuKeys)
                focusProblem = chooseByKeys(a, 0);
            else
                pressKeys(Qt::CTRL | Qt::Key_P);
            break;
        case Action::PrintRefused:
            expected = model_.print(a.text);
            answer(expected.boxes, a);
            printer_.refuseNextDocument(a.text);
            QTest::mouseClick(&button("Command4"), Qt::LeftButton);
            break;
        case Action::ExitMenu:
            expected = model_.exitMenu(a.yes);
            answer(expected.boxes, a);
            if (a.value == ExitMenuClick)
                chooseMenuItem("Exit");
            else if (a.value == ExitMenuKeys)
                focusProblem = chooseByKeys(a, 1);
            else
                pressKeys(Qt::CTRL | Qt::Key_Q);
            break;
        case Action::ExitButton:
            expected = model_.exitButton(a.yes);
            answer(expected.boxes, a);
            QTest::mouseClick(&button("Command3"), Qt::LeftButton);
            break;
        case Action::Tab:
            for (int i = 0; i < a.value && focusProblem.empty(); ++i)
                focusProblem = tab();
            break;
        case Action::MenuClosed:
            focusProblem = openAndEscape(a);
            break;
        case Action::ModeKeys:
            focusProblem = modeKeys(a);
            break;
        }

        std::string problems = focusProblem;
        const ControlState now = state();
        if (now != model_.state())
            problems += "\n    state " + describe(now) + "\n    model " + describe(model_.state());
        std::vector<Box> shown = walkBoxes_.shown;
        tally.recordedBoxes += walkBoxes_.shown.size();
        tally.realBoxes += modal_.seen().size();
        tally.documents += printer_.documents.size() - documentsBefore;
        for (const SeenBox& seen : modal_.seen())
            shown.push_back({seen.title.toStdString(), seen.text.toStdString(), kindOf(seen)});
        if (shown != expected.boxes)
            problems += "\n    boxes shown " + describe(shown) + "\n    model boxes " +
                        describe(expected.boxes);
        if (modal_.unused() != 0)
            problems += "\n    a box the model expected never opened";
        std::vector<model::Document> printed(printer_.documents.begin() +
                                                 static_cast<std::ptrdiff_t>(documentsBefore),
                                             printer_.documents.end());
        std::vector<model::Document> expectedPrinted;
        if (expected.printed)
            expectedPrinted.push_back(*expected.printed);
        if (printed != expectedPrinted) {
            problems += "\n    printed " + std::to_string(printed.size()) + " documents";
            for (const auto& d : printed)
                problems += describe(d);
            problems += "\n    model printed";
            for (const auto& d : expectedPrinted)
                problems += describe(d);
        }
        const std::vector<int> ends(exits_.statuses.begin() +
                                        static_cast<std::ptrdiff_t>(exitsBefore),
                                    exits_.statuses.end());
        if (ends != (expected.programEnded ? std::vector<int>{0} : std::vector<int>{}))
            problems += "\n    the program asked to end " + std::to_string(ends.size()) +
                        " times, the model " + (expected.programEnded ? "once" : "never");
        return problems;
    }

    const ControlState& modelState() const { return model_.state(); }

    struct Tally {
        std::uint64_t realBoxes = 0, recordedBoxes = 0, documents = 0;
    } tally;

  private:
    QAbstractButton& button(const std::string& name) {
        return form_->control<QAbstractButton>(name);
    }

    ControlState state() const {
        ControlState s{form_->Text1.text(),     form_->Text2.text(),     form_->Text3.text(),
                       form_->Label1.caption(), form_->Label2.caption(), form_->Label3.caption(),
                       form_->Text2.visible(),  form_->Label2.visible()};
        for (int mode = 1; mode <= expected::modeCount; ++mode)
            if (form_->option(mode).value())
                s.mode = mode;
        return s;
    }

    // Queues the answers the action gives to the boxes the model expects.
    void answer(const std::vector<Box>& boxes, const Action& a) {
        for (const Box& box : boxes) {
            const bool question = box.kind == BoxKind::YesNoQuestion;
            const runtime::Answer answer = !question ? runtime::Answer::Ok
                                           : a.yes   ? runtime::Answer::Yes
                                                     : runtime::Answer::No;
            if (!a.realBoxes) {
                walkBoxes_.answers.push_back(answer);
                continue;
            }
            // Every way of closing a box that gives the same answer.
            if (!question) {
                const Gesture ways[] = {press(Qt::Key_Return), press(Qt::Key_Escape),
                                        press(Qt::Key_Space), clickButton(QMessageBox::Ok),
                                        closeByFrame()};
                modal_.answer({ways[a.gesture % 5]});
            } else if (answer == runtime::Answer::Yes) {
                modal_.answer(
                    {a.gesture % 2 ? press(Qt::Key_Return) : clickButton(QMessageBox::Yes)});
            } else if (a.gesture % 2) {
                // Escape and the frame are refused; only No answers No.
                modal_.answer(
                    {press(Qt::Key_Escape), closeByFrame(), clickButton(QMessageBox::No)});
            } else {
                modal_.answer({clickButton(QMessageBox::No)});
            }
        }
    }

    void pressKeyOn(QWidget& widget, const PressKey& press) {
        widget.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&widget, press.key, press.modifiers);
    }

    // Enters the modes by Tab or Shift+Tab and moves with the arrows; tells where the focus went
    // wrong. Each arrow selects, as the model does.
    std::string modeKeys(const Action& a) {
        keyboardTarget();
        // The last stop before the modes, or the first after them.
        const std::vector<std::string_view> stops = expected::tabStops(true);
        QWidget& start =
            form_->control<QWidget>(std::string(a.byKey ? stops.back() : stops.front()));
        start.setFocus(Qt::MouseFocusReason);
        if (a.byKey)
            QTest::keyClick(&start, Qt::Key_Tab);
        else
            QTest::keyClick(&start, Qt::Key_Backtab, Qt::ShiftModifier);
        int mode = model_.modeEntered(a.byKey);
        std::string problem = focusIsOn("Option" + std::to_string(mode), "entering the modes");
        for (int i = 0; i < a.value && problem.empty(); ++i) {
            const Arrow& arrow = arrowOf(a, i);
            mode = model_.arrow(mode, arrow.key == Qt::Key_Down || arrow.key == Qt::Key_Right);
            QTest::keyClick(QApplication::focusWidget(), arrow.key);
            problem = focusIsOn("Option" + std::to_string(mode), arrow.name);
        }
        return problem;
    }

    std::string focusIsOn(const std::string& name, const std::string& after) const {
        QWidget* focus = QApplication::focusWidget();
        const std::string on = focus ? focus->objectName().toStdString() : "nothing";
        return on == name ? ""
                          : "\n    after " + after + " the focus was on " + on + ", not " + name;
    }

    void pressSpaceOn(QWidget& widget) {
        widget.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&widget, Qt::Key_Space);
    }

    void type(const Action& a) {
        auto& edit = form_->control<QLineEdit>("Text" + std::to_string(a.value));
        edit.setFocus(Qt::MouseFocusReason);
        if (a.append) {
            QTest::keyClick(&edit, Qt::Key_End);
        } else {
            QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
            if (a.text.empty())
                QTest::keyClick(&edit, Qt::Key_Delete);
        }
        const QString text = QString::fromStdString(a.text);
        // A tab or a line break comes with a paste: pressed as a key it types nothing.
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return !c.isPrint(); })) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
            return;
        }
        if (!a.keyByKey) {
            if (!text.isEmpty())
                QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, text, Qt::NoModifier);
            return;
        }
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, text.mid(i, n),
                                Qt::NoModifier);
            i += n;
        }
    }

    void chooseMenuItem(const char* item) {
        QMenuBar* bar = form_->menuBar();
        auto& menu = form_->control<QMenu>(expected::fileMenu.name);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu.menuAction()).center());
        if (!QTest::qWaitFor([&] { return menu.isVisible(); }, 2000)) {
            ADD_FAILURE() << "the File menu did not open";
            return;
        }
        auto& action = form_->control<QAction>(item);
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(&action).center());
        QCoreApplication::sendPostedEvents(); // the item's handler runs from the event loop
    }

    // The window has the keyboard again once a menu or a box has gone, as a window manager would
    // see to; the offscreen platform leaves that to the test.
    QWidget& keyboardTarget() {
        if (QApplication::activeWindow() != form_.get()) {
            QApplication::setActiveWindow(form_.get());
            // Whether it became active shows in what the keys then do, which the model checks.
            static_cast<void>(QTest::qWaitForWindowActive(form_.get(), 2000));
        }
        QWidget* focus = QApplication::focusWidget();
        return focus ? *focus : *form_;
    }

    // Presses keys where the keyboard is, and lets what they set going run.
    void pressKeys(QKeyCombination keys) {
        QTest::keyClick(&keyboardTarget(), keys.key(), keys.keyboardModifiers());
        QCoreApplication::processEvents();
    }

    // Opens the File menu with Alt+F or F10; tells what went wrong.
    std::string openMenuByKeys(const Action& a) {
        auto& menu = form_->control<QMenu>(expected::fileMenu.name);
        const QKeyCombination keys =
            a.menuKeys & 1 ? QKeyCombination(Qt::Key_F10) : Qt::ALT | Qt::Key_F;
        QTest::keyClick(&keyboardTarget(), keys.key(), keys.keyboardModifiers());
        if (!QTest::qWaitFor([&] { return menu.isVisible(); }, 2000))
            return "\n    " + menuKeysText(a) + ": the File menu did not open";
        if (menu.activeAction() != &form_->control<QAction>("Print"))
            return "\n    the File menu did not open on Print";
        return "";
    }

    // File > an item (0 Print, 1 Exit Program) by keys alone.
    std::string chooseByKeys(const Action& a, int item) {
        std::string problem = openMenuByKeys(a);
        if (!problem.empty())
            return problem;
        auto& menu = form_->control<QMenu>(expected::fileMenu.name);
        if (a.menuKeys & 2) {
            QTest::keyClick(&menu, item == 0 ? Qt::Key_P : Qt::Key_X);
        } else {
            for (int i = 0; i < item; ++i)
                QTest::keyClick(&menu, Qt::Key_Down);
            QTest::keyClick(&menu, Qt::Key_Return);
        }
        QCoreApplication::processEvents();
        return menu.isVisible() ? "\n    the File menu stayed open after an item was chosen" : "";
    }

    // Opens the File menu by keys and closes it with Escape: nothing runs, and the keyboard goes
    // back where it was.
    std::string openAndEscape(const Action& a) {
        keyboardTarget();
        QWidget* before = form_->focusWidget();
        std::string problem = openMenuByKeys(a);
        if (!problem.empty())
            return problem;
        auto& menu = form_->control<QMenu>(expected::fileMenu.name);
        QTest::keyClick(&menu, Qt::Key_Escape);
        QCoreApplication::processEvents();
        if (menu.isVisible())
            return "\n    Escape left the File menu open";
        auto name = [](QWidget* w) {
            return !w                          ? std::string("nothing")
                   : w->objectName().isEmpty() ? std::string(w->metaObject()->className())
                                               : w->objectName().toStdString();
        };
        QWidget* after = form_->focusWidget();
        if (after != before)
            return "\n    after Escape the keyboard was on " + name(after) + ", not back on " +
                   name(before);
        return "";
    }

    // One press of Tab; tells where the focus went wrong.
    std::string tab() {
        QWidget* from = QApplication::focusWidget();
        if (!from || from->window() != form_.get())
            return "";
        QTest::keyClick(from, Qt::Key_Tab);
        QWidget* to = QApplication::focusWidget();
        const QString toName = to ? to->objectName() : "nothing";
        const QStringList cycle = tabCycle(model_.state().text2Visible);
        const qsizetype at = cycle.indexOf(from->objectName());
        QString expected;
        if (at < 0)
            // Tab leaves the mode buttons for Text1, from whichever has the keyboard.
            expected = "Text1";
        else if (at + 1 == cycle.size())
            expected = "Option" + QString::number(model_.modeEntered(true));
        else
            expected = cycle[at + 1];
        return toName == expected ? ""
                                  : "\n    Tab went from " + from->objectName().toStdString() +
                                        " to " + toName.toStdString();
    }

    ModalBoxes modal_;
    runtime::QtMessageBoxes qtBoxes_;
    WalkBoxes walkBoxes_;
    RecordingPrinter printer_;
    RecordingExit exits_;
    std::unique_ptr<Converter> form_;
    model::ControlModel model_;
    std::size_t played_ = 0;
};

// Draws the next action; the model's state shapes what a user would sensibly do next.
Action nextAction(Generator& g, const ControlState& state, bool first) {
    Action a;
    a.realBoxes = g.oneIn(realBoxesOneIn);
    a.gesture = g.below(10);
    a.yes = g.oneIn(3);
    a.menuKeys = g.below(4);
    if (first && g.oneIn(2)) {
        a.kind = Action::Load;
        a.realBoxes = true;
        return a;
    }
    const unsigned roll = g.below(1000);
    if (roll < 380) {
        a.kind = Action::Type;
        a.value = 1 + static_cast<int>(g.below(3));
        if (a.value == 2 && !state.text2Visible)
            a.value = g.oneIn(2) ? 1 : 3;
        a.text = g.text();
        a.append = g.oneIn(4);
        a.keyByKey = a.text.size() < 40 && g.oneIn(2);
    } else if (roll < 520) {
        a.kind = g.oneIn(2) ? Action::SelectByMouse : Action::SelectByKey;
        a.value = 1 + static_cast<int>(g.below(expected::modeCount));
    } else if (roll < 530) {
        a.kind = Action::PressOff;
        a.value = 1 + static_cast<int>(g.below(expected::modeCount));
    } else if (roll < 800) {
        a.kind = Action::Convert;
        a.byKey = g.oneIn(3);
    } else if (roll < 840) {
        a.kind = Action::Reset;
    } else if (roll < 900) {
        a.kind = Action::Print;
        a.value = static_cast<int>(g.below(printWays));
    } else if (roll < 910) {
        a.kind = Action::PrintRefused;
        static const char* const reasons[] = {"no default printer is set up",
                                              "the print server cannot be reached",
                                              "the printer Office did not take the job: stopped"};
        a.text = g.pick(reasons);
    } else if (roll < 925) {
        a.kind = Action::ExitMenu;
        a.value = static_cast<int>(g.below(exitWays));
        a.yes = g.oneIn(4);
    } else if (roll < 930) {
        a.kind = Action::ExitButton;
    } else if (roll < 950) {
        a.kind = Action::MenuClosed;
    } else if (roll < 975) {
        a.kind = Action::Tab;
        a.value = 1 + static_cast<int>(g.below(4));
    } else {
        a.kind = Action::ModeKeys;
        a.byKey = g.oneIn(2);
        a.value = static_cast<int>(g.below(5));
        a.keys = g.below(256);
    }
    return a;
}

// Replays `actions` on a fresh window; tells whether any of them differed from the model.
bool fails(const std::vector<Action>& actions) {
    ::testing::TestPartResultArray results;
    ::testing::ScopedFakeTestPartResultReporter quiet(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    Rig rig;
    for (const Action& a : actions) {
        const int before = results.size();
        std::string problems = rig.play(a);
        if (results.size() != before || !problems.empty())
            return true;
    }
    return false;
}

// Delta debugging: drops ever smaller chunks of the list while the failure stays.
std::vector<Action> shrink(std::vector<Action> actions) {
    int replays = 0;
    std::size_t chunks = 2;
    while (actions.size() >= 2 && replays < maxShrinkReplays) {
        const std::size_t size = (actions.size() + chunks - 1) / chunks;
        bool dropped = false;
        for (std::size_t start = 0; start < actions.size() && replays < maxShrinkReplays;) {
            std::vector<Action> rest(actions.begin(), actions.begin() + static_cast<long>(start));
            rest.insert(rest.end(),
                        actions.begin() + static_cast<long>(std::min(start + size, actions.size())),
                        actions.end());
            ++replays;
            if (!rest.empty() && fails(rest)) {
                actions = std::move(rest);
                dropped = true;
                chunks = std::max<std::size_t>(chunks - 1, 2);
                break;
            }
            start += size;
        }
        if (!dropped) {
            if (size == 1)
                break;
            chunks = std::min(chunks * 2, actions.size());
        }
    }
    return actions;
}

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const std::uint64_t n = value.toULongLong(&ok);
    return ok ? n : fallback;
}

TEST(RandomWalk, TheWindowFollowsTheModelAfterEveryAction) {
    const std::uint64_t seed = fromEnvironment("WALK_SEED", std::random_device{}());
    const std::uint64_t total = fromEnvironment("WALK_ACTIONS", 100000);
    std::cout << "Random walk: seed " << seed << ", " << total
              << " actions (replay with WALK_SEED=" << seed << " WALK_ACTIONS=" << total << ")"
              << std::endl;
    // The window and the model both take the desktop's locale; a CTest entry names the one it
    // sets, so that a walk in the wrong one does not pass unnoticed.
    const std::string decimal = model::desktopNotation().decimal;
    std::cout << "Numbers in the desktop's notation, decimal separator \"" << decimal << "\""
              << std::endl;
    if (const QByteArray expected = qgetenv("WALK_DECIMAL_SEPARATOR"); !expected.isEmpty()) {
        ASSERT_EQ(decimal, expected.toStdString()) << "the walk's locale was not taken";
    }
    Generator g(seed);

    std::uint64_t walked = 0;
    Rig::Tally tally;
    while (walked < total) {
        std::vector<Action> episode;
        std::string problems;
        {
            ::testing::TestPartResultArray results;
            ::testing::ScopedFakeTestPartResultReporter quiet(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                &results);
            Rig rig;
            while (walked < total && episode.size() < actionsPerEpisode) {
                episode.push_back(nextAction(g, rig.modelState(), episode.empty()));
                ++walked;
                const int before = results.size();
                problems = rig.play(episode.back());
                for (int i = before; i < results.size(); ++i)
                    problems += std::string("\n    ") + results.GetTestPartResult(i).message();
                if (!problems.empty())
                    break;
            }
            tally.realBoxes += rig.tally.realBoxes;
            tally.recordedBoxes += rig.tally.recordedBoxes;
            tally.documents += rig.tally.documents;
        }
        if (problems.empty())
            continue;
        const std::size_t failedAt = episode.size();
        const std::vector<Action> shortest = shrink(episode);
        std::ostringstream report;
        report << "The window and the model differ after action " << failedAt
               << " of an episode ending at action " << walked << " of the walk with seed " << seed
               << ":" << problems << "\nReplay: WALK_SEED=" << seed << " WALK_ACTIONS=" << walked
               << " build/tests/model_tests\nShortest list found (" << shortest.size()
               << " actions on a fresh window):\n";
        for (std::size_t i = 0; i < shortest.size(); ++i)
            report << "  " << i + 1 << ". " << describe(shortest[i]) << "\n";
        FAIL() << report.str();
    }
    std::cout << "Walked " << walked << " actions without a difference: " << tally.realBoxes
              << " real message boxes answered, " << tally.recordedBoxes << " more recorded, "
              << tally.documents << " documents printed." << std::endl;
    if (walked >= actionsPerEpisode) {
        EXPECT_GT(tally.realBoxes, 0u) << "the walk never met a real message box";
    }
}

} // namespace
