// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/locale_notation.h"
#include "support/window_fixture.h"

#include <QLocale>
#include <QSignalSpy>

namespace {

// The boxes as the user left them before pressing "Convert" in a freshly selected mode.
struct Typed {
    const char* text1;
    const char* text2 = "";
    const char* text3 = "";
};

struct Conversion {
    const char* name;
    int mode;
    Typed typed;
    ControlState after;
};

void PrintTo(const Conversion& c, std::ostream* os) {
    *os << c.name;
}

// clang-format off
const Conversion conversions[] = {
    {"212F", 1, {"212"}, {"212", "0", "100", "Fahrenheight", "", "Celsius", false, false, 1}},
    {"emptyF", 1, {""}, {"0", "0", "-17.7777777777778", "Fahrenheight", "", "Celsius", false, false, 1}},
    {"100C", 2, {"100"}, {"100", "0", "212", "Celsius", "", "Fahrenheit", false, true, 2}},
    {"minus40C", 2, {" -40 "}, {" -40 ", "0", "-40", "Celsius", "", "Fahrenheit", false, true, 2}},
    {"2lb3oz", 3, {"2", "3"}, {"2", "3", "980", "Lbs", "Ozs", "grams", true, true, 3}},
    {"2lb4oz", 3, {"2", "4"}, {"2", "4", "1.008", "Lbs", "Ozs", "Kilograms", true, true, 3}},
    {"2lbNoOz", 3, {"2", ""}, {"2", "0", "896", "Lbs", "Ozs", "grams", true, true, 3}},
    // 35.714285714285715 oz is the double just above 250/7 and makes 1000 + 2^-45 g, which rounds
    // to exactly 1000.0; the next double down makes 1000 - 1.5 * 2^-43 g, rounded to the even
    // 999.9999999999998, which still reads 1000 in fifteen digits.
    {"exactly1000g", 3, {"0", "35.714285714285715"}, {"0", "35.714285714285715", "1", "Lbs", "Ozs", "Kilograms", true, true, 3}},
    {"justBelow1000g", 3, {"0", "35.71428571428571"}, {"0", "35.71428571428571", "1000", "Lbs", "Ozs", "grams", true, true, 3}},
    {"empty3", 3, {"", ""}, {"0", "0", "0", "Lbs", "Ozs", "grams", true, true, 3}},
    {"10ft", 4, {"10"}, {"10", "0", "3.048", "Feet", "", "Metres", false, true, 4}},
    {"emptyFt", 4, {""}, {"0", "0", "0", "Feet", "", "Metres", false, true, 4}},
    {"5km", 5, {"5"}, {"5", "0", "3.10685596118667", "Kilometres", "Metres", "Miles", false, true, 5}},
    // 10^308 km / 1.609344 km per mile, worked out by hand to fifteen digits.
    {"minus1e308km", 5, {"-1e308"}, {"-1e308", "0", "-6.21371192237334E+307", "Kilometres", "Metres", "Miles", false, true, 5}},
    {"10sqyd", 6, {"10"}, {"10", "0", "8.3612736", "Square Yards", "", "Square Metres", false, true, 6}},
    {"overwritesTypedResult", 6, {"1", "", "typed"}, {"1", "0", "0.83612736", "Square Yards", "", "Square Metres", false, true, 6}},
};
// clang-format on

class Convert : public WindowTest, public ::testing::WithParamInterface<Conversion> {};

} // namespace

TEST_P(Convert, WritesTheResultAndCaptionsTheUnits) {
    const Conversion& c = GetParam();
    selectMode(c.mode);
    if (c.mode == 3)
        typeInto("Text2", c.typed.text2);
    typeInto("Text3", c.typed.text3);
    typeInto("Text1", c.typed.text1);
    click("Command1");
    EXPECT_EQ(state(), c.after);
    EXPECT_TRUE(boxes.seen().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryMode, Convert, ::testing::ValuesIn(conversions),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// A good conversion first, so that what the trap must leave alone holds something.
struct Refusal {
    const char* name;
    int mode;
    Typed good;
    const char* badValue;
    const char* badOunces; // mode 3
    bool emptyResult;      // the user empties Text3 before the bad Convert
    ControlState after;
};

void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.name;
}

// clang-format off
const Refusal refusals[] = {
    {"lettersF", 1, {"212"}, "abc", "", false, {"", "0", "100", "Fahrenheight", "", "Celsius", false, false, 1}},
    {"blanksC", 2, {"100"}, "   ", "", false, {"", "0", "212", "Celsius", "", "Fahrenheit", false, true, 2}},
    {"overflowC", 2, {"100"}, "1e308", "", false, {"", "0", "212", "Celsius", "", "Fahrenheit", false, true, 2}},
    {"overflowF", 1, {"212"}, "-1e308", "", false, {"", "0", "100", "Fahrenheight", "", "Celsius", false, false, 1}},
    {"badOunces", 3, {"2", "3"}, "2", "x", false, {"", "x", "980", "Lbs", "Ozs", "grams", true, true, 3}},
    {"commaPounds", 3, {"2", "3"}, "1,5", "", false, {"", "0", "980", "Lbs", "Ozs", "grams", true, true, 3}},
    {"overflowLb", 3, {"2", "3"}, "1e307", "0", false, {"", "0", "980", "Lbs", "Ozs", "grams", true, true, 3}},
    {"hugeKm", 5, {"5"}, "1e999", "", false, {"", "0", "3.10685596118667", "Kilometres", "Metres", "Miles", false, true, 5}},
    // An empty Text3 stays empty in modes 1 to 3 and becomes "0" in modes 4 to 6 before the value fails.
    {"emptyResultStaysEmptyF", 1, {"212"}, "abc", "", true, {"", "0", "", "Fahrenheight", "", "Celsius", false, false, 1}},
    {"emptyResultStaysEmptyC", 2, {"100"}, "abc", "", true, {"", "0", "", "Celsius", "", "Fahrenheit", false, true, 2}},
    {"emptyResultStaysEmptyLb", 3, {"2", "3"}, "abc", "", true, {"", "0", "", "Lbs", "Ozs", "grams", true, true, 3}},
    {"emptyResultBecomesZeroFt", 4, {"10"}, "abc", "", true, {"", "0", "0", "Feet", "", "Metres", false, true, 4}},
    {"emptyResultBecomesZeroKm", 5, {"5"}, "abc", "", true, {"", "0", "0", "Kilometres", "Metres", "Miles", false, true, 5}},
    {"emptyResultBecomesZero", 6, {"10"}, "ten", "", true, {"", "0", "0", "Square Yards", "", "Square Metres", false, true, 6}},
};
// clang-format on

class ConvertRefusal : public WindowTest, public ::testing::WithParamInterface<Refusal> {};

} // namespace

TEST_P(ConvertRefusal, ShowsEnterDigitsAndEmptiesText1) {
    const Refusal& r = GetParam();
    selectMode(r.mode);
    if (r.mode == 3)
        typeInto("Text2", r.good.text2);
    convert(r.good.text1, r.mode);
    if (r.mode == 3)
        typeInto("Text2", r.badOunces);
    if (r.emptyResult)
        typeInto("Text3", "");

    boxes.answerOk();
    typeInto("Text1", r.badValue);
    click("Command1");

    EXPECT_EQ(state(), r.after);
    ASSERT_EQ(boxes.seen().size(), 1u);
    const SeenBox& box = boxes.seen()[0];
    EXPECT_EQ(box.text, "Enter Digits");
    EXPECT_EQ(box.title, "ERROR");
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(box.buttons, QStringList{"OK"});
}

INSTANTIATE_TEST_SUITE_P(EveryTrap, ConvertRefusal, ::testing::ValuesIn(refusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, ConvertWithNoModeSelectedDoesNothing) {
    typeInto("Text1", "abc");
    click("Command1");
    EXPECT_EQ(state(), (ControlState{"abc", "", "", "Lbs", "Oz", "Grams", true, true, 0}));
}

TEST_F(WindowTest, ConvertKeepsConvertingTheSameValueInANewMode) {
    convert("12", 4);
    selectMode(2);
    EXPECT_EQ(state(), (ControlState{"12", "0", "3.6576", "", "", "", false, true, 2}));
    click("Command1");
    EXPECT_EQ(form->Text3.text(), "53.6");
}

namespace {

// The window of a user whose desktop writes numbers the German way.
class ConvertInGerman : public WindowTest {
  protected:
    ConvertInGerman() : WindowTest(nullptr, runtime::notationOf(QLocale("de_DE"))) {}
};

} // namespace

TEST_F(ConvertInGerman, ReadsAndWritesADecimalCommaAndRefusesAGroupingPoint) {
    convert("1,5", 4);
    EXPECT_EQ(state(), (ControlState{"1,5", "0", "0,4572", "Feet", "", "Metres", false, true, 4}));

    selectMode(3);
    typeInto("Text2", "4,5");
    convert("2", 3);
    EXPECT_EQ(form->Text3.text(), "1,022");
    EXPECT_EQ(form->Label3.caption(), "Kilograms");

    // 1.500 is fifteen hundred to a German reader: refused rather than read as one and a half.
    boxes.answerOk();
    typeInto("Text1", "1.500");
    click("Command1");
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].text, "Enter Digits");
    EXPECT_EQ(state(),
              (ControlState{"", "4,5", "1,022", "Lbs", "Ozs", "Kilograms", true, true, 3}));
}

namespace {

// The window of a user whose desktop writes numbers in Arabic-Indic digits, as Egypt's does.
class ConvertInEgypt : public WindowTest {
  protected:
    ConvertInEgypt() : WindowTest(nullptr, runtime::notationOf(QLocale("ar_EG"))) {}
};

} // namespace

// An empty box becomes zero in the locale's own digits, never a Latin 0 among Arabic-Indic ones,
// and the report prints it so.
TEST_F(ConvertInEgypt, AnEmptyBoxBecomesZeroInTheLocalesDigits) {
    selectMode(3);
    // As an Arabic keyboard's number row types it; the test's keys are ASCII only.
    form->Text1.setText("١");
    click("Command1");
    EXPECT_EQ(state(), (ControlState{"١", "٠", "٤٤٨", "Lbs", "Ozs", "grams", true, true, 3}));
    click("Command4");
    ASSERT_EQ(recordingPrinter.documents.size(), 1u);
    ASSERT_EQ(recordingPrinter.documents[0].size(), 5u);
    std::string modeLine;
    for (const std::string& piece : recordingPrinter.documents[0][3])
        modeLine += piece;
    EXPECT_EQ(modeLine, "١ Lbs٠ Ozs Is Converted into٤٤٨ grams");

    typeInto("Text1", "");
    convert("", 5);
    EXPECT_EQ(state(),
              (ControlState{"٠", "٠", "٠", "Kilometres", "Metres", "Miles", false, true, 5}));
}

// The result box as a screen reader hears it change while Convert runs: in mode 3 exactly one
// unit applies, so the box is written once, with no passing value in the other unit.
TEST_F(WindowTest, Mode3WritesTheResultOnceInOneUnit) {
    struct Case {
        const char *pounds, *ounces, *written;
    };
    const Case cases[] = {{"2", "3", "980"},
                          {"0", "35.71428571428571", "1000"},
                          {"0", "35.714285714285715", "1"},
                          {"2", "4", "1.008"}};
    selectMode(3);
    for (const Case& c : cases) {
        typeInto("Text1", c.pounds);
        typeInto("Text2", c.ounces);
        typeInto("Text3", "");
        QSignalSpy writes(&form->control<QLineEdit>("Text3"), &QLineEdit::textChanged);
        click("Command1");
        QStringList texts;
        for (const QList<QVariant>& write : writes)
            texts << write.at(0).toString();
        EXPECT_EQ(texts, QStringList{c.written}) << c.pounds << " lb " << c.ounces << " oz";
    }
}
