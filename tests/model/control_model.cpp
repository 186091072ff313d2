// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/control_model.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <locale.h>
#include <stdexcept>

namespace model {
namespace {

// Made on the first call and kept for the whole run; strtod_l, strtold_l and the uselocale switch
// in writeNumber use it so that '.' is the point whatever the process locale.
locale_t cLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

// Thrown by number and finite and caught only in convert, which turns it into the Enter Digits
// box.
struct Unconvertible {};

double number(const std::string& text, const Notation& notation) {
    if (auto value = readNumber(text, notation))
        return *value;
    throw Unconvertible{};
}

// The floating-point check after a formula.
double finite(double value) {
    // Catches a formula that overflows, e.g. Celsius to Fahrenheit of a value near the largest
    // double, where x * 9 becomes infinite.
    if (!std::isfinite(value))
        throw Unconvertible{};
    return value;
}

// The single-value modes: units written and the formula, as the convert table gives them.
struct SingleValueMode {
    const char* valueUnit;
    const char* secondUnit; // nullptr: Text2 and Label2 are hidden instead
    // Whether an empty Text3 is also written as 0 before the formula runs.
    bool defaultsResult;
    double (*formula)(double);
    const char* resultUnit;
};

// clang-format off
const SingleValueMode singleValueModes[] = {
    {},
    {"Fahrenheight", nullptr,  false, [](double x) { return ((x - 32) * 5) / 9; }, "Celsius"},
    {"Celsius",      "",       false, [](double x) { return ((x * 9) / 5) + 32; }, "Fahrenheit"},
    {},
    {"Feet",         "",       true,  [](double x) { return x * 0.3048; },         "Metres"},
    {"Kilometres",   "Metres", true,  [](double x) { return x / 1.609344; },       "Miles"},
    {"Square Yards", "",       true,  [](double x) { return x * 0.83612736; },     "Square Metres"},
};
// clang-format on

} // namespace

namespace {

// Notation marks may hold regex metacharacters such as '.', so each is matched literally.
QString escaped(const std::string& mark) {
    return QRegularExpression::escape(QString::fromStdString(mark));
}

// Full-width signs and marks (U+FF01 to U+FF5E) as ASCII; full-width digits stay.
QString asciiMarks(const QString& text) {
    QString out;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool digit = u >= 0xff10 && u <= 0xff19;
        // Subtracting 0xfee0 maps U+FF01..U+FF5E onto ASCII 0x21..0x7E, e.g. the full-width full
        // stop U+FF0E becomes '.' and the full-width hyphen-minus U+FF0D becomes '-'.
        out += u >= 0xff01 && u <= 0xff5e && !digit ? QChar(u - 0xfee0) : c;
    }
    return out;
}

} // namespace

std::optional<double> readNumber(const std::string& text, const Notation& notation) {
    // The sign may be the notation's own, an ASCII one or U+2212 MINUS SIGN.
    const QString sign =
        "(" + escaped(notation.minus) + "|-|\u2212|" + escaped(notation.plus) + "|\\+)?";
    QString point = escaped(notation.decimal);
    // An ASCII '.' is also taken as the point, except where the notation groups digits with it;
    // group separators are accepted nowhere in the pattern.
    if (notation.group != ".")
        point += "|\\.";
    QString digit = "[";
    // One range per script, from its zero to its nine.
    for (char32_t zero : digitZeros)
        digit += QString::fromUcs4(&zero, 1) + "-" + QString(QChar(char16_t(zero + 9)));
    digit += "]";
    // Capture groups: 1 the sign, 2 the whole digits, 3 the fraction digits, 4 the exponent's
    // sign, 5 the exponent's digits.
    const QRegularExpression form("^" + sign + "(" + digit + "*)(?:(?:" + point + ")(" + digit +
                                  "*))?(?:(?:[eE]|" + escaped(notation.exponential) + ")" + sign +
                                  "(" + digit + "+))?$");
    const QRegularExpressionMatch m =
        form.match(asciiMarks(QString::fromStdString(text)).trimmed());
    // Both digit groups empty means no mantissa at all, so "", ".", "-" and "e5" are no numbers,
    // while "5." and ".5" pass.
    if (!m.hasMatch() || m.captured(2).size() + m.captured(3).size() == 0)
        return std::nullopt;
    // Any sign but none or a plus gives "-": the notation's minus, '-' or U+2212.
    auto minus = [&](int group) {
        const QString s = m.captured(group);
        return s.isEmpty() || s == "+" || s == QString::fromStdString(notation.plus) ? "" : "-";
    };
    // The digits in ASCII, all of one script.
    std::optional<char32_t> script;
    // script is shared by every call, so the whole digits, fraction and exponent must all use one
    // script; a mix throws and ends in nullopt.
    auto ascii = [&](int group) {
        std::string out;
        for (QChar c : m.captured(group)) {
            // Always finds a zero, since the pattern admits only digits from these ranges.
            const char32_t* zero =
                std::find_if(std::begin(digitZeros), std::end(digitZeros),
                             [&](char32_t z) { return c.unicode() >= z && c.unicode() <= z + 9; });
            if (script && *script != *zero)
                throw std::invalid_argument("two scripts");
            script = *zero;
            out += static_cast<char>('0' + (c.unicode() - *zero));
        }
        return out;
    };
    std::string s;
    try {
        // E.g. "-1.5e3" becomes "-" + "1" + "." + "5", then "e" + "" + "3", giving "-1.5e3"; "5"
        // alone gives "5.", which strtod reads as 5.
        s = minus(1) + ascii(2) + "." + ascii(3);
        if (m.capturedLength(5) > 0)
            s += "e" + std::string(minus(4)) + ascii(5);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    const double value = strtod_l(s.c_str(), nullptr, cLocale());
    if (std::isfinite(value))
        return value;
    // The program's own text of the largest double, rounded up past it, still reads as it.
    const long double wide = strtold_l(s.c_str(), nullptr, cLocale());
    // A text between DBL_MAX and that bound is clamped to the largest double of its sign; one
    // beyond it, e.g. 1e400, is no number.
    if (wide >= -1.79769313486232e308L && wide <= 1.79769313486232e308L)
        return wide < 0 ? -DBL_MAX : DBL_MAX;
    return std::nullopt;
}

// %.15G keeps 15 significant digits and switches to E form for very large or small values; each
// ASCII digit d is then written as the notation's zero plus d, and each mark as the notation's
// own.
std::string writeNumber(double value, const Notation& notation) {
    // snprintf follows the thread's locale, so it is switched to C for this one call and restored
    // right after.
    const locale_t previous = uselocale(cLocale());
    char buffer[64];
    // Negative zero is written as 0, never "-0".
    std::snprintf(buffer, sizeof buffer, "%.15G", value == 0 ? 0.0 : value);
    uselocale(previous);
    std::string text;
    for (const char* c = buffer; *c; ++c) {
        if (*c >= '0' && *c <= '9') {
            const char32_t digit = notation.zero + static_cast<char32_t>(*c - '0');
            text += QString::fromUcs4(&digit, 1).toStdString();
        } else {
            text += *c == '.'   ? notation.decimal
                    : *c == 'E' ? notation.exponential
                    : *c == '-' ? notation.minus
                    : *c == '+' ? notation.plus
                                : std::string(1, *c);
        }
    }
    return text;
}

namespace {

// An empty box counts as 0, which Convert writes into it in the notation's digits.
void defaultEmpty(std::string& text, const Notation& notation) {
    // Only an empty text is filled: a box holding a space stays as it is and then fails to read.
    if (text.empty())
        text = writeNumber(0, notation);
}

} // namespace

Notation desktopNotation() {
    const QLocale desktop = QLocale::system();
    const QList<uint> zero = desktop.zeroDigit().toUcs4();
    // Qt's C locale writes a small e; "%.15G" a capital.
    return {desktop.decimalPoint().toStdString(),          desktop.groupSeparator().toStdString(),
            desktop.negativeSign().toStdString(),          desktop.positiveSign().toStdString(),
            desktop.exponential().toUpper().toStdString(), zero.value(0, '0')};
}

// Starts with no mode selected and the pounds-and-ounces captions; load clears them by selecting
// mode 3.
ControlModel::ControlModel(Notation notation)
    : notation_(std::move(notation)), state_{"", "", "", "Lbs", "Oz", "Grams", true, true, 0} {}

// The two greetings are returned in the order they are shown; load only returns them, and mode 3
// is already selected when it does.
Outcome ControlModel::load() {
    Outcome outcome;
    outcome.boxes = {
        {applicationTitle,
         "This Conversion Program belongs to Drovanek, who stole it off Quillane!!",
         BoxKind::OkExclamation},
        {applicationTitle, "Please Select a Converter", BoxKind::Ok},
    };
    select(3);
    return outcome;
}

// The mode that gets focus when tabbing into the modes: the selected one, or with none, the first
// in tab order going forward and the last going back.
int ControlModel::modeEntered(bool forward) const {
    if (state_.mode != 0)
        return state_.mode;
    return forward ? modesInTabOrder.front() : modesInTabOrder.back();
}

// from must be one of modesInTabOrder. Stepping back adds count - 1 rather than subtracting 1, so
// the index never goes negative: with, say, 6 modes, back from index 0 gives (0 + 5) % 6 = 5.
int ControlModel::arrow(int from, bool forward) {
    const auto count = int(modesInTabOrder.size());
    int at = 0;
    while (modesInTabOrder[at] != from)
        ++at;
    const int mode = modesInTabOrder[(at + (forward ? 1 : count - 1)) % count];
    select(mode);
    return mode;
}

void ControlModel::select(int mode) {
    if (state_.mode == mode)
        return;
    state_.mode = mode;
    // Leaving mode 3 hides Text2 but leaves Label2's visibility as it was; convert hides Label2
    // for a mode with no second unit.
    state_.text2Visible = mode == 3;
    // Label2 comes back with the ounces box it names.
    if (mode == 3)
        state_.label2Visible = true;
    if (mode == 1)
        state_.text1 = "";
    state_.label1 = state_.label2 = state_.label3 = "";
}

// Any box number other than 1 or 2 means Text3.
void ControlModel::setText(int box, const std::string& text) {
    (box == 1 ? state_.text1 : box == 2 ? state_.text2 : state_.text3) = text;
}

std::string ControlModel::text(int box) const {
    return box == 1 ? state_.text1 : box == 2 ? state_.text2 : state_.text3;
}

Outcome ControlModel::convert() {
    ControlState& s = state_;
    Outcome outcome;
    try {
        if (s.mode == 3) {
            defaultEmpty(s.text1, notation_);
            defaultEmpty(s.text2, notation_);
            s.label1 = "Lbs";
            s.label2 = "Ozs";
            const double ounces = number(s.text2, notation_);
            const double pounds = number(s.text1, notation_);
            // 16 ounces to the pound, 28 grams to the ounce: 1 lb 0 oz gives 448, kept as grams; 2
            // lb 4 oz gives 1008, shown as 1.008 Kilograms.
            const double grams = finite(((pounds * 16) + ounces) * 28);
            if (grams < 1000) {
                s.label3 = "grams";
                s.text3 = writeNumber(grams, notation_);
            } else {
                s.label3 = "Kilograms";
                s.text3 = writeNumber(grams / 1000, notation_);
            }
        } else if (s.mode != 0) {
            // Indexed by the mode number itself; rows 0 and 3 are empty because modes 0 and 3
            // never reach this branch.
            const SingleValueMode& m = singleValueModes[s.mode];
            defaultEmpty(s.text1, notation_);
            defaultEmpty(s.text2, notation_);
            if (m.defaultsResult)
                defaultEmpty(s.text3, notation_);
            s.label1 = m.valueUnit;
            if (m.secondUnit) {
                s.label2 = m.secondUnit;
            } else {
                // Once hidden here, Text2 and Label2 come back only when mode 3 is selected again.
                s.label2Visible = false;
                s.text2Visible = false;
            }
            // E.g. mode 4 with Text1 "10" gives 10 × 0.3048 = 3.048, labelled Metres.
            s.text3 = writeNumber(finite(m.formula(number(s.text1, notation_))), notation_);
            s.label3 = m.resultUnit;
        }
    } catch (const Unconvertible&) {
        // Labels set before the failure stay; only Text1 is cleared.
        outcome.boxes.push_back({"ERROR", "Enter Digits", BoxKind::OkExclamation});
        s.text1 = "";
    }
    return outcome;
}

Outcome ControlModel::reset() {
    // Labels, visibility and mode are kept; only the three texts are cleared.
    state_.text1 = state_.text2 = state_.text3 = "";
    return {{{"you can't get enough of it!", "you love it!", BoxKind::Ok}}, {}, false};
}

Outcome ControlModel::print(const std::optional<std::string>& refusal) {
    const ControlState& s = state_;
    // The mode's entry holds one or two pieces, e.g. mode 3 with 2 lb 4 oz gives "2 Lbs4 Ozs" and
    // " Is Converted into1.008 Kilograms"; mode 0 adds no entry.
    Document document{{"Conversion Report"}, {"Drovanek"}, {""}};
    const std::string lower = " Is Converted into", upper = " Is Converted Into";
    switch (s.mode) {
    case 1:
        document.push_back({s.text1 + " " + s.label1 + lower + s.text3 + " " + s.label3});
        break;
    case 2:
        document.push_back({s.text1 + " " + s.label1 + lower + s.text3, " " + s.label3});
        break;
    case 3:
        document.push_back({s.text1 + " " + s.label1 + s.text2 + " " + s.label2,
                            lower + s.text3 + " " + s.label3});
        break;
    case 4:
    case 5:
    case 6:
        document.push_back({s.text1 + " " + s.label1 + upper + s.text3 + " " + s.label3});
        break;
    }
    document.push_back({""});
    Outcome outcome;
    // A refusal replaces printing with a warning box; nothing is printed then.
    if (refusal)
        outcome.boxes.push_back({applicationTitle, *refusal, BoxKind::OkExclamation});
    else
        outcome.printed = document;
    return outcome;
}

Outcome ControlModel::exitMenu(bool answerYes) {
    // The third field carries the answer given to the Quit box.
    return {{{"Quit", "Do you want to quit", BoxKind::YesNoQuestion}}, {}, answerYes};
}

Outcome ControlModel::exitButton(bool answerYes) {
    // The third field is true whichever answer is given; only the follow-up box depends on the
    // answer.
    Outcome outcome{
        {{"Do you love it?", "Do you want it with Tamzik?", BoxKind::YesNoQuestion}}, {}, true};
    if (answerYes)
        outcome.boxes.push_back({"thats disgusting", "you make me sick!!", BoxKind::Ok});
    else
        outcome.boxes.push_back({"bollocks", "yeah right!!", BoxKind::Ok});
    return outcome;
}

} // namespace model
