// SPDX-License-Identifier: GPL-3.0-or-later
// The real converter program as a blind user's screen reader meets it: over AT-SPI, on a private
// D-Bus session bus with its own accessibility bus and registry, the program on a private X
// server. Everything is read, chosen and typed only through AT-SPI.

#include "support/converter_on_screen.h"
#include "support/expected_window.h"
#include "support/screen_reader_fixture.h"
#include "support/xvfb_session.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace a11y;

namespace {

constexpr Timeout patience = readerPatience;

class ScreenReaderTest : public ProgramOnBus {
  protected:
    QProcessEnvironment display() const override { return screen.environment(); }

    xsession::XvfbSession screen;
};

TEST_F(ScreenReaderTest, GreetingsAreAlertsReadAndAnsweredInTurnBeforeTheWindow) {
    start();
    const Node first = waitForBox("Converter");
    EXPECT_FALSE(mainWindow()) << describe();
    const BoxSeen firstSeen = read(first);
    EXPECT_EQ(firstSeen.role, "alert");
    EXPECT_EQ(firstSeen.labels,
              std::vector<std::string>{"This Conversion Program belongs to Drovanek, who stole it "
                                       "off Quillane!!"});
    EXPECT_EQ(firstSeen.buttons, std::vector<std::string>{"OK"});
    press(first, "OK");

    ASSERT_TRUE(reader().waitFor(patience, [&] { return !first.is("showing"); }));
    const Node second = waitForBox("Converter");
    EXPECT_FALSE(mainWindow()) << describe();
    const BoxSeen secondSeen = read(second);
    EXPECT_EQ(secondSeen.role, "alert");
    EXPECT_EQ(secondSeen.labels, std::vector<std::string>{"Please Select a Converter"});
    EXPECT_EQ(secondSeen.buttons, std::vector<std::string>{"OK"});
    press(second, "OK");

    EXPECT_TRUE(reader().waitFor(patience, [&] { return mainWindow().has_value(); })) << describe();
}

constexpr const char* roles[] = {"text", "label", "push button", "radio button"};

const char* roleOf(expected::Kind kind) {
    switch (kind) {
    case expected::TextBox:
        return "text";
    case expected::Label:
        return "label";
    case expected::CommandButton:
        return "push button";
    case expected::OptionButton:
        break;
    }
    return "radio button";
}

// What a screen reader calls a control right after start: a text box its own name, anything else
// its caption; but the unit captions are empty, as a sighted user sees them, so a screen reader
// reads them empty too.
std::string nameAtStart(const expected::Control& c) {
    if (c.readAs)
        return c.readAs;
    for (std::string_view unitLabel : {"Label1", "Label2", "Label3"})
        if (c.name == unitLabel)
            return "";
    return c.caption;
}

// The window's controls as the test below finds them: role by role, in the window's order.
std::vector<std::pair<std::string, std::string>> controlsAtStart() {
    std::vector<std::pair<std::string, std::string>> controls;
    for (std::string_view role : roles)
        for (const expected::Control& c : expected::controls)
            if (roleOf(c.kind) == role)
                controls.emplace_back(role, nameAtStart(c));
    return controls;
}

TEST_F(ScreenReaderTest, WindowShowsEveryControlAndTheFileMenuWithNamesRolesAndStates) {
    const Node window = startToMainWindow();
    EXPECT_EQ(window.name(), "Converter");

    std::vector<std::pair<std::string, std::string>> showing;
    for (const char* role : roles)
        for (const Node& control : window.findAll(role))
            if (control.is("showing"))
                showing.emplace_back(control.role(), control.name());
    EXPECT_EQ(showing, controlsAtStart()) << window.describe();

    const Node file = control(window, "menu item", "File");
    EXPECT_EQ(window.findAll("menu bar").size(), 1u);
    std::vector<std::string> items;
    for (const Node& item : file.findAll("menu item"))
        items.push_back(item.name());
    EXPECT_EQ(items, (std::vector<std::string>{"Print", "Exit Program"}));

    auto checked = [&] {
        std::vector<std::string> names;
        for (const Node& option : window.findAll("radio button"))
            if (option.is("checked"))
                names.push_back(option.name());
        return names;
    };
    EXPECT_EQ(checked(), std::vector<std::string>{"Lbs and Ozs to grams"});

    // Another mode hides the ounces box: a screen reader no longer finds it showing.
    control(window, "radio button", "Feet to Metres").act("Toggle", atOnce);
    EXPECT_TRUE(reader().waitFor(patience, [&] {
        const std::optional<Node> ounces = window.find("text", "Ounces");
        return !ounces || !ounces->is("showing");
    })) << window.describe();
    EXPECT_EQ(checked(), std::vector<std::string>{"Feet to Metres"});
}

TEST_F(ScreenReaderTest, AWholeConversionIsDoneAndReadWithItsUnits) {
    const Node window = startToMainWindow();
    const Node text1 = control(window, "text", "Value to convert");
    const Node text2 = control(window, "text", "Ounces");
    const Node text3 = control(window, "text", "Result");
    // Each box is labelled by its unit caption, empty until something is converted.
    for (const Node* box : {&text1, &text2, &text3}) {
        const std::vector<Node> labels = box->labelledBy();
        ASSERT_EQ(labels.size(), 1u) << box->name() << " has no unit label";
        EXPECT_EQ(labels[0].role(), "label");
        EXPECT_EQ(labels[0].name(), "");
    }

    control(window, "radio button", "Feet to Metres").act("Toggle", atOnce);
    text1.setText("10");
    reader().forget();
    control(window, "push button", "Convert").act("Press", atOnce);

    EXPECT_EQ(waitToRead("3.048", [&] { return text3.text(); }), "3.048");
    // "3.048" comes with its unit, read where a sighted user reads it.
    EXPECT_EQ(waitToRead("Metres", [&] { return text3.labelledBy().at(0).name(); }), "Metres");
    EXPECT_EQ(text1.labelledBy().at(0).name(), "Feet");
    EXPECT_EQ(text1.text(), "10");
    // The caption's change is told as it happens, as a screen reader follows it.
    EXPECT_TRUE(reader().waitFor(patience, [&] {
        for (const Heard& heard : reader().heard())
            if (heard.type == "object:property-change:accessible-name" && heard.role == "label" &&
                heard.name == "Metres")
                return true;
        return false;
    })) << "no name change was heard from the label \"Metres\"";
}

TEST_F(ScreenReaderTest, EnterDigitsIsAnnouncedAsAnAlert) {
    const Node window = startToMainWindow();
    const Node text1 = control(window, "text", "Value to convert");
    text1.setText("abc");
    reader().forget();
    control(window, "push button", "Convert").act("Press", atOnce);

    const Node box = waitForBox("ERROR");
    const BoxSeen seen = read(box);
    EXPECT_EQ(seen.role, "alert");
    EXPECT_EQ(seen.labels, std::vector<std::string>{"Enter Digits"});
    EXPECT_EQ(seen.buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(reader().waitFor(patience, [&] {
        for (const Heard& heard : reader().heard())
            if (heard.role == "alert" && heard.name == "ERROR" &&
                (heard.type == "window:activate" ||
                 (heard.type == "object:state-changed:showing" && heard.detail == 1)))
                return true;
        return false;
    })) << "the box came up unannounced";
    press(box, "OK");
    EXPECT_EQ(waitToRead("", [&] { return text1.text(); }), "");
}

// Each command of the File menu tells its keys as Orca reads them, "access key;path of access
// keys;shortcut" in GTK's notation, where Orca speaks the shortcut.
const std::vector<std::pair<std::string, std::string>> fileMenuKeys{
    {"Print", "p;<Alt>f:p;<Control>p"},
    {"Exit Program", "x;<Alt>f:x;<Control>q"},
};

TEST_F(ScreenReaderTest, TheFileMenuIsNamedAndItsItemsTellTheirKeysAsOrcaReadsThem) {
    const Node window = startToMainWindow();
    const Node file = control(window, "menu item", "File");
    const Node menu = control(file, "popup menu", "File");
    for (const auto& [item, keys] : fileMenuKeys)
        EXPECT_EQ(control(menu, "menu item", item).keyBinding(0), keys) << item;
}

TEST_F(ScreenReaderTest, FileMenuItemsAnswerAtOnceAndTheirBoxesAreReadAndAnswered) {
    const Node window = startToMainWindow();
    const Node file = control(window, "menu item", "File");
    const Node print = control(file, "menu item", "Print");
    const Node exit = control(file, "menu item", "Exit Program");

    control(window, "radio button", "Feet to Metres").act("Toggle", atOnce);
    control(window, "text", "Value to convert").setText("10");
    control(window, "push button", "Convert").act("Press", atOnce);
    const Node text3 = control(window, "text", "Result");
    ASSERT_EQ(waitToRead("3.048", [&] { return text3.text(); }), "3.048");
    print.act("Press", atOnce);
    EXPECT_EQ(cupstest::printedLines(cups.waitForJobTexts(1).at(0)),
              (std::vector<std::string>{"Conversion Report", "Drovanek",
                                        "10 Feet Is Converted Into3.048 Metres"}));

    // With no printer left, Print's handler says so in a box.
    cups.removeQueue();
    print.act("Press", atOnce);
    const Node refusal = waitForBox("Converter");
    const BoxSeen refused = read(refusal);
    ASSERT_EQ(refused.labels.size(), 1u) << refusal.describe();
    EXPECT_TRUE(refused.labels[0].starts_with("The report could not be printed: "))
        << refused.labels[0];
    press(refusal, "OK");
    ASSERT_TRUE(reader().waitFor(patience, [&] { return !refusal.is("showing"); }));

    exit.act("Press", atOnce);
    Node quit = waitForBox("Quit");
    const BoxSeen question = read(quit);
    EXPECT_EQ(question.role, "alert");
    EXPECT_EQ(question.labels, std::vector<std::string>{"Do you want to quit"});
    EXPECT_EQ(question.buttons, (std::vector<std::string>{"Yes", "No"}));
    press(quit, "No");
    ASSERT_TRUE(reader().waitFor(patience, [&] { return !quit.is("showing"); }));
    EXPECT_TRUE(program->running());

    exit.act("Press", atOnce);
    quit = waitForBox("Quit");
    press(quit, "Yes");
    EXPECT_EQ(program->waitForExit(patience), 0);
}

// Orca joins the runs of like text attributes to speak a box's text: each run must reach to the
// end of the text, or Orca drops the last character ("3.04" for 3.048).
TEST_F(ScreenReaderTest, EveryTextBoxTellsOneAttributeRunOverItsWholeText) {
    const Node window = startToMainWindow();
    control(window, "radio button", "Feet to Metres").act("Toggle", atOnce);
    const Node text1 = control(window, "text", "Value to convert");
    const Node text3 = control(window, "text", "Result");
    text1.setText("10");
    control(window, "push button", "Convert").act("Press", atOnce);
    ASSERT_EQ(waitToRead("3.048", [&] { return text3.text(); }), "3.048");
    control(window, "radio button", "Lbs and Ozs to grams").act("Toggle", atOnce);
    const Node text2 = control(window, "text", "Ounces");
    text1.setText("2.5");
    text2.setText("-0.75e1");

    struct Box {
        const Node& node;
        int length;
    };
    for (const Box& box : {Box{text1, 3}, Box{text2, 7}, Box{text3, 5}})
        for (int offset = 0; offset <= box.length; ++offset)
            EXPECT_EQ(box.node.attributeRun(offset), std::make_pair(0, box.length))
                << box.node.name() << " at offset " << offset;
    text2.setText("");
    EXPECT_EQ(text2.attributeRun(0), std::make_pair(0, 0));
}

// A magnifier and Orca's flat review show a character where it is drawn. Fusion, the style of a
// desktop that names none and the one asked for here, draws a text box's frame 1 pixel wide, and
// the box keeps its text 2 pixels inside the frame; glyphs stand at fractions of a pixel, and the
// box moves its text on by as much as a glyph may reach left of its place, so each place is good to
// 2 pixels. A box takes the direction of its text, and digits read left to right: in a window
// mirrored right to left the box stands mirrored, but the number in it still starts at its left
// edge.
struct Direction {
    const char* name;
    QStringList arguments;
    bool rightToLeft;
};

void PrintTo(const Direction& direction, std::ostream* os) {
    *os << direction.name;
}

class CharacterPlaces : public ScreenReaderTest, public ::testing::WithParamInterface<Direction> {};

TEST_P(CharacterPlaces, AreWhereTheBoxDrawsItsText) {
    const Node window = startToMainWindow(GetParam().arguments);
    const Node text1 = control(window, "text", "Value to convert");
    const std::string typed = "10.5";
    text1.setText(typed);
    ASSERT_EQ(waitToRead(typed, [&] { return text1.text(); }), typed);
    const Extents box = text1.extents();
    // The value box stands at the window's left, or mirrored at its right.
    const Extents client = window.extents();
    EXPECT_EQ(box.x > client.x + client.width / 2, GetParam().rightToLeft);
    constexpr int frameAndMargin = 1 + 2;
    constexpr int fraction = 2;

    std::vector<Extents> characters;
    for (int offset = 0; offset < int(typed.size()); ++offset)
        characters.push_back(text1.characterExtents(offset));
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const Extents& c = characters[i];
        SCOPED_TRACE("character " + std::to_string(i) + " at " + std::to_string(c.x) + "," +
                     std::to_string(c.y) + " " + std::to_string(c.width) + "x" +
                     std::to_string(c.height) + " in the box at " + std::to_string(box.x) + "," +
                     std::to_string(box.y) + " " + std::to_string(box.width) + "x" +
                     std::to_string(box.height));
        EXPECT_GT(c.width, 0);
        // Each after the one before, as the text grows.
        if (i > 0) {
            EXPECT_NEAR(c.x, characters[i - 1].right(), 1);
        }
        EXPECT_LE(c.right(), box.right() - frameAndMargin);
        EXPECT_GE(c.y, box.y + 1);
        EXPECT_LE(c.bottom(), box.bottom() - 1);
    }
    EXPECT_NEAR(characters.front().x - box.x, frameAndMargin, fraction);
    const Extents all = text1.rangeExtents(0, int(typed.size()));
    EXPECT_EQ(all.x, characters.front().x);
    EXPECT_EQ(all.right(), characters.back().right());
}

const Direction directions[] = {{"LeftToRight", {"-style", "Fusion"}, false},
                                {"RightToLeft", {"-style", "Fusion", "-reverse"}, true}};

INSTANTIATE_TEST_SUITE_P(BothDirections, CharacterPlaces, ::testing::ValuesIn(directions),
                         [](const auto& info) { return std::string(info.param.name); });

// Keys typed on the private X server, the window given the keyboard as a window manager would;
// what they did is read back over AT-SPI.
class KeysOnScreen : public ScreenReaderTest {
  protected:
    Node startWithKeyboard() {
        const Node window = startToMainWindow();
        screen.focus(screen.waitForWindow(xsession::mainWindowTitle).id);
        // The X server hands the focus over at once, the program takes it up in its own time: keys
        // sent before it has (a busy machine) can meet a window that is not yet the active one.
        EXPECT_TRUE(reader().waitFor(patience, [&] { return window.is("active"); }))
            << "the window did not become the active one";
        return window;
    }

    // The control that has the keyboard, once `name` has it; its role and name, or what had it.
    std::string waitForFocus(const Node& window, const std::string& name) {
        std::string focused;
        reader().waitFor(patience, [&] {
            focused = "nothing";
            for (const char* role : {"text", "push button", "radio button"})
                for (const Node& node : window.findAll(role))
                    if (node.is("focused"))
                        focused = node.name();
            return focused == name;
        });
        return focused;
    }

    std::vector<std::string> checkedModes(const Node& window) const {
        std::vector<std::string> names;
        for (const Node& option : window.findAll("radio button"))
            if (option.is("checked"))
                names.push_back(option.name());
        return names;
    }
};

TEST_F(KeysOnScreen, TabEntersTheModesAtTheSelectedOneAndArrowsSelectInTabOrder) {
    const Node window = startWithKeyboard();
    control(window, "push button", "Print").act("SetFocus", atOnce);
    ASSERT_EQ(waitForFocus(window, "Print"), "Print");
    screen.key("Tab");
    EXPECT_EQ(waitForFocus(window, "Lbs and Ozs to grams"), "Lbs and Ozs to grams");
    screen.key("Tab");
    EXPECT_EQ(waitForFocus(window, "Value to convert"), "Value to convert")
        << "the next Tab did not leave the modes";
    screen.key("shift+Tab");
    EXPECT_EQ(waitForFocus(window, "Lbs and Ozs to grams"), "Lbs and Ozs to grams");

    // Down and Right select the next mode in tab order, Up and Left the one before, round the
    // ends.
    const std::pair<const char*, int> steps[] = {{"Up", -1},  {"Right", 1},  {"Down", 1},
                                                 {"Down", 1}, {"Right", 1},  {"Left", -1},
                                                 {"Up", -1},  {"KP_Down", 1}};
    const auto& modes = expected::modesInTabOrder;
    const auto count = std::ptrdiff_t(modes.size());
    std::ptrdiff_t at = std::ranges::find(modes, 3) - modes.begin();
    for (const auto& [key, step] : steps) {
        at = (at + step + count) % count;
        const std::string selects = expected::control("Option" + std::to_string(modes[at])).caption;
        screen.key(key);
        EXPECT_EQ(waitForFocus(window, selects), selects) << key;
        EXPECT_EQ(checkedModes(window), std::vector<std::string>{selects}) << key;
    }
    // Each step ran its mode's handler: the ounces box is shown in mode 3 alone.
    QStringList backToMode3;
    for (; modes[at] != 3; at = (at - 1 + count) % count)
        backToMode3 << "Left";
    screen.key(backToMode3.join(' '));
    EXPECT_EQ(waitForFocus(window, "Lbs and Ozs to grams"), "Lbs and Ozs to grams");
    EXPECT_TRUE(reader().waitFor(patience, [&] {
        return control(window, "text", "Ounces").is("showing");
    })) << window.describe();
    screen.key("shift+Tab");
    EXPECT_EQ(waitForFocus(window, "Print"), "Print") << "Shift+Tab did not leave the modes";
}

TEST_F(KeysOnScreen, EnterPressesTheFocusedButtonButNothingInATextBox) {
    const Node window = startWithKeyboard();
    control(window, "radio button", "Feet to Metres").act("Toggle", atOnce);
    const Node text1 = control(window, "text", "Value to convert");
    const Node text3 = control(window, "text", "Result");
    text1.setText("1");
    text1.act("SetFocus", atOnce);
    ASSERT_EQ(waitForFocus(window, "Value to convert"), "Value to convert");
    // Keys are taken in turn: once the 0 typed after them is there, Enter and Escape were taken.
    screen.key("End Return KP_Enter Escape");
    screen.type("0");
    ASSERT_EQ(waitToRead("10", [&] { return text1.text(); }), "10");
    EXPECT_EQ(text3.text(), "") << "Enter in a text box converted";

    control(window, "push button", "Convert").act("SetFocus", atOnce);
    ASSERT_EQ(waitForFocus(window, "Convert"), "Convert");
    screen.key("Return");
    EXPECT_EQ(waitToRead("3.048", [&] { return text3.text(); }), "3.048");
    text1.setText("20");
    screen.key("KP_Enter");
    EXPECT_EQ(waitToRead("6.096", [&] { return text3.text(); }), "6.096");

    control(window, "push button", "Reset").act("SetFocus", atOnce);
    ASSERT_EQ(waitForFocus(window, "Reset"), "Reset");
    screen.key("Return");
    const Node joke = waitForBox("you can't get enough of it!");
    press(joke, "OK");
    EXPECT_EQ(waitToRead("", [&] { return text3.text(); }), "");
}

// Whether a screen reader has heard `type` from the object of this role and name.
bool wasHeard(const std::string& type, const std::string& role, const std::string& name,
              int detail = 0) {
    for (const Heard& event : reader().heard())
        if (event.type == type && event.role == role && event.name == name &&
            event.detail == detail)
            return true;
    return false;
}

// Orca says "unselected" when it is told that a selection has gone: of the box in use it must
// be told, but not of a box that drops its selection as the user leaves it for the next.
TEST_F(KeysOnScreen, ASelectionGoneIsToldInTheBoxInUseButNotAsTheBoxIsLeft) {
    const Node window = startWithKeyboard();
    const Node text1 = control(window, "text", "Value to convert");
    text1.setText("10");
    text1.act("SetFocus", atOnce);
    ASSERT_EQ(waitForFocus(window, "Value to convert"), "Value to convert");
    const std::string changed = "object:text-selection-changed";

    text1.select(0, 2);
    ASSERT_TRUE(reader().waitFor(patience, [&] {
        return text1.selections() == 1 && wasHeard(changed, "text", "Value to convert");
    })) << "selecting was not told";
    reader().forget();
    text1.unselect();
    EXPECT_TRUE(reader().waitFor(patience, [&] {
        return text1.selections() == 0 && wasHeard(changed, "text", "Value to convert");
    })) << "the selection's end in the box in use was not told";

    text1.select(0, 2);
    ASSERT_TRUE(reader().waitFor(patience, [&] {
        return text1.selections() == 1 && wasHeard(changed, "text", "Value to convert");
    }));
    reader().forget();
    screen.key("Tab");
    // The program tells the focus's move after the box has dropped its selection.
    ASSERT_TRUE(reader().waitFor(patience, [&] {
        return wasHeard("object:state-changed:focused", "text", "Ounces", 1);
    })) << "the focus's move to Ounces was not told";
    EXPECT_EQ(text1.selections(), 0) << "the box left kept its selection";
    EXPECT_FALSE(wasHeard(changed, "text", "Value to convert"))
        << "the box left told that its selection went";
}

// Orca follows a menu by the item told focused, and reads it only if the item's own state says
// focused too.
TEST_F(KeysOnScreen, TheHighlightedItemOfTheFileMenuIsToldFocused) {
    const Node window = startWithKeyboard();
    const Node file = control(window, "menu item", "File");
    const Node print = control(file, "menu item", "Print");
    const Node exit = control(file, "menu item", "Exit Program");
    reader().forget();
    // F10, one key: a chord's keys may reach a busy program apart, and the test means the menu.
    screen.key("F10");
    EXPECT_TRUE(reader().waitFor(patience, [&] {
        return wasHeard("object:state-changed:focused", "menu item", "Print", 1);
    })) << "opening the menu did not tell Print focused";
    EXPECT_TRUE(print.is("focused"));
    EXPECT_FALSE(exit.is("focused"));
    screen.key("Down");
    EXPECT_TRUE(reader().waitFor(patience, [&] {
        return wasHeard("object:state-changed:focused", "menu item", "Exit Program", 1);
    })) << "Down did not tell Exit Program focused";
    EXPECT_TRUE(exit.is("focused"));
    EXPECT_FALSE(print.is("focused"));
    screen.key("Escape");
}

// The joke boxes of Reset and of the Exit Program button, each read as a screen reader reads it
// and answered with the button named.
struct JokeBox {
    std::string title, prompt;
    std::vector<std::string> buttons;
    std::string answer;
};

struct Joke {
    const char* name;
    const char* button; // the push button that starts it
    std::vector<JokeBox> boxes;
    bool ends; // with status 0 once the last box is answered
};

void PrintTo(const Joke& joke, std::ostream* os) {
    *os << joke.name;
}

class JokeBoxes : public ScreenReaderTest, public ::testing::WithParamInterface<Joke> {};

const Joke jokes[] = {
    {"Reset", "Reset", {{"you can't get enough of it!", "you love it!", {"OK"}, "OK"}}, false},
    {"ExitProgramYes",
     "Exit Program",
     {{"Do you love it?", "Do you want it with Tamzik?", {"Yes", "No"}, "Yes"},
      {"thats disgusting", "you make me sick!!", {"OK"}, "OK"}},
     true},
    {"ExitProgramNo",
     "Exit Program",
     {{"Do you love it?", "Do you want it with Tamzik?", {"Yes", "No"}, "No"},
      {"bollocks", "yeah right!!", {"OK"}, "OK"}},
     true},
};

TEST_P(JokeBoxes, AreReadAndAnswered) {
    const Node window = startToMainWindow();
    control(window, "push button", GetParam().button).act("Press", atOnce);
    for (const JokeBox& expected : GetParam().boxes) {
        const Node box = waitForBox(expected.title);
        const BoxSeen seen = read(box);
        EXPECT_EQ(seen.role, "alert");
        EXPECT_EQ(seen.labels, std::vector<std::string>{expected.prompt});
        EXPECT_EQ(seen.buttons, expected.buttons);
        press(box, expected.answer);
        ASSERT_TRUE(reader().waitFor(patience, [&] { return !box.is("showing"); }));
    }
    if (GetParam().ends) {
        EXPECT_EQ(program->waitForExit(patience), 0);
    } else {
        EXPECT_TRUE(program->running());
        EXPECT_TRUE(mainWindow().has_value()) << describe();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryJoke, JokeBoxes, ::testing::ValuesIn(jokes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
