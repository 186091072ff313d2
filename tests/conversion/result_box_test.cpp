// SPDX-License-Identifier: GPL-3.0-or-later
// A result longer than its box is shown from its first character: the minus sign and the whole
// part are what a reader needs, and the box would otherwise scroll to the last digits.
#include "support/window_fixture.h"

#include <QLineEdit>

namespace {

struct LongResult {
    const char* name;
    int mode;
    const char* value;
    const char* result;
};

void PrintTo(const LongResult& r, std::ostream* os) {
    *os << r.name;
}

// Each result is longer than the 69 pixels of Text3 can show.
const LongResult longResults[] = {
    {"emptyFahrenheit", 1, "", "-17.7777777777778"},
    {"celsius", 2, "-17.7777777", "1.39999997372797E-07"},
    {"kilometre", 5, "1", "0.621371192237334"},
    {"squareYards", 6, "1.23456789", "1.03225599060647"},
};

class ResultBox : public WindowTest, public ::testing::WithParamInterface<LongResult> {};

} // namespace

TEST_P(ResultBox, ShowsTheResultFromItsFirstCharacter) {
    const LongResult& r = GetParam();
    auto& text3 = form->control<QLineEdit>("Text3");
    // The user's own typing leaves the cursor where it was typed: at the end.
    typeInto("Text3", "a typed text");
    ASSERT_EQ(text3.cursorPosition(), 12);

    selectMode(r.mode);
    typeInto("Text1", r.value);
    click("Command1");
    ASSERT_EQ(form->Text3.text(), r.result);
    EXPECT_GT(text3.fontMetrics().horizontalAdvance(text3.text()), text3.width())
        << "the result fits its box, so this case shows nothing";
    EXPECT_EQ(text3.cursorPosition(), 0);
    EXPECT_LT(text3.inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), text3.width() / 4)
        << "the start is scrolled out of view";
}

INSTANTIATE_TEST_SUITE_P(LongerThanTheBox, ResultBox, ::testing::ValuesIn(longResults),
                         [](const auto& info) { return std::string(info.param.name); });
