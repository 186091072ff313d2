// SPDX-License-Identifier: GPL-3.0-or-later
// The real converter program on Wayland through Qt's own Wayland platform, under a headless
// weston the test starts itself. The compositor has no input device, so the program is driven
// the way a screen reader drives it, over AT-SPI, which works the same on both window systems.
// The program is given no X display, so it shows nothing unless it speaks Wayland.

#include "support/headless_weston.h"
#include "support/screen_reader_fixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <iostream>
#include <string>
#include <vector>

using namespace a11y;

namespace {

class OnWayland : public ProgramOnBus {
  protected:
    // The program also logs what it asks of the compositor, so that a test can see it.
    QProcessEnvironment display() const override {
        QProcessEnvironment environment = weston.environment();
        environment.insert("WAYLAND_DEBUG", "client");
        return environment;
    }

    // The Wayland toplevel the program made for the window titled so, last made first.
    std::string toplevelTitled(const std::string& title) const {
        std::string id;
        const QString log = QString::fromStdString(program->output());
        const QRegularExpression titled(R"re(xdg_toplevel@(\d+)\.set_title\("(.*)"\))re");
        for (auto match = titled.globalMatch(log); match.hasNext();) {
            const auto m = match.next();
            if (m.captured(2).toStdString() == title)
                id = m.captured(1).toStdString();
        }
        return id;
    }

    // Whether the compositor put the last window titled so on its screen: the surface behind
    // that toplevel entered the output.
    bool onScreen(const std::string& title) const {
        const QString log = QString::fromStdString(program->output());
        const QString toplevel = QString::fromStdString(toplevelTitled(title));
        const qsizetype titled = log.lastIndexOf("xdg_toplevel@" + toplevel + ".set_title(");
        const auto made =
            QRegularExpression(R"re(xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@)re" +
                               toplevel + R"re(\))re");
        QRegularExpressionMatch toplevelMade;
        const qsizetype madeAt = log.lastIndexOf(made, titled, &toplevelMade);
        if (toplevel.isEmpty() || madeAt < 0)
            return false;
        const auto surface =
            QRegularExpression(R"re(get_xdg_surface\(new id xdg_surface@)re" +
                               toplevelMade.captured(1) + R"re(, wl_surface@(\d+)\))re");
        QRegularExpressionMatch surfaceMade;
        const qsizetype surfaceAt = log.lastIndexOf(surface, madeAt, &surfaceMade);
        return surfaceAt >= 0 &&
               log.indexOf("wl_surface@" + surfaceMade.captured(1) + ".enter(wl_output",
                           surfaceAt) >= 0;
    }

    // What the program last told the compositor in `request` of the toplevel of the last
    // window titled so, as `argument` captures it; empty if nothing. Ids of destroyed objects
    // are given again, so only what was said of that id while this window had it counts.
    std::string saidOf(const std::string& title, const QString& request,
                       const QString& argument) const {
        const QString log = QString::fromStdString(program->output());
        const QString toplevel = QString::fromStdString(toplevelTitled(title));
        if (toplevel.isEmpty())
            return "";
        const qsizetype titled = log.lastIndexOf("xdg_toplevel@" + toplevel + ".set_title(");
        const qsizetype made = log.lastIndexOf("(new id xdg_toplevel@" + toplevel + ")", titled);
        qsizetype gone = log.indexOf("xdg_toplevel@" + toplevel + ".destroy()", titled);
        if (gone < 0)
            gone = log.size();
        const QRegularExpression said(
            QString(R"re(xdg_toplevel@%1\.%2\(%3\))re").arg(toplevel, request, argument));
        std::string value;
        for (auto match = said.globalMatch(log); match.hasNext();) {
            const auto m = match.next();
            if (m.capturedStart() > made && m.capturedStart() < gone)
                value = m.captured(1).toStdString();
        }
        return value;
    }

    // The toplevel that the program told the compositor owns the last window titled so, if any.
    std::string parentOf(const std::string& title) const {
        return saidOf(title, "set_parent", R"re(xdg_toplevel@(\d+))re");
    }

    // The id by which the compositor and a dock know the last window titled so.
    std::string appIdOf(const std::string& title) const {
        return saidOf(title, "set_app_id", R"re("([^"]*)")re");
    }

    void TearDown() override {
        if (HasFailure())
            std::cerr << "weston's log:\n" << weston.log();
        ProgramOnBus::TearDown();
    }

    // A whole conversion: 10 feet are 3.048 metres.
    void convertTenFeet(const Node& window) {
        control(window, "radio button", "Feet to Metres").act("Toggle", atOnce);
        control(window, "text", "Value to convert").setText("10");
        control(window, "push button", "Convert").act("Press", atOnce);
        const Node text3 = control(window, "text", "Result");
        EXPECT_EQ(waitToRead("3.048", [&] { return text3.text(); }), "3.048");
        EXPECT_EQ(waitToRead("Metres", [&] { return text3.labelledBy().at(0).name(); }), "Metres");
    }

    wayland::HeadlessWeston weston;
};

TEST_F(OnWayland, GreetsInTurnThenShowsTheWindowAndConverts) {
    start();
    const Node first = waitForBox("Converter");
    EXPECT_FALSE(mainWindow()) << describe();
    EXPECT_TRUE(reader().waitFor(readerPatience, [&] { return onScreen("Converter"); }))
        << program->output();
    EXPECT_FALSE(onScreen(" ")) << "the window came before the greetings";
    EXPECT_EQ(read(first).labels,
              std::vector<std::string>{
                  "This Conversion Program belongs to Drovanek, who stole it off Quillane!!"});
    press(first, "OK");
    ASSERT_TRUE(reader().waitFor(readerPatience, [&] { return !first.is("showing"); }));

    const Node second = waitForBox("Converter");
    EXPECT_FALSE(mainWindow()) << describe();
    EXPECT_EQ(read(second).labels, std::vector<std::string>{"Please Select a Converter"});
    press(second, "OK");

    ASSERT_TRUE(reader().waitFor(readerPatience, [&] { return mainWindow().has_value(); }))
        << describe();
    EXPECT_TRUE(reader().waitFor(readerPatience, [&] { return onScreen(" "); }))
        << "the compositor never showed the window; what the program asked of it:\n"
        << program->output();
    convertTenFeet(*mainWindow());
}

// On Wayland the compositor places every window; a box is kept with the window it belongs to
// only if the program says whose it is.
TEST_F(OnWayland, BoxesOverTheWindowAreTheWindowsOwn) {
    const Node window = startToMainWindow();
    control(window, "push button", "Reset").act("Press", atOnce);
    const Node box = waitForBox("you can't get enough of it!");
    EXPECT_EQ(read(box).labels, std::vector<std::string>{"you love it!"});
    press(box, "OK");
    ASSERT_TRUE(reader().waitFor(readerPatience, [&] { return !box.is("showing"); }));

    const std::string main = toplevelTitled(" ");
    ASSERT_FALSE(main.empty() || toplevelTitled("you can't get enough of it!").empty())
        << program->output();
    EXPECT_EQ(parentOf("you can't get enough of it!"), main)
        << "the Reset box was not made the window's own";
    // The greetings come before the window, so they belong to none.
    EXPECT_EQ(parentOf("Converter"), "");
}

// A dock finds a window's menu entry and icon by the id the window gives the compositor: the
// name of the program's desktop entry, for the window and its boxes alike.
TEST_F(OnWayland, EveryWindowCarriesTheDesktopEntrysId) {
    startToMainWindow();
    for (const std::string title : {"Converter", " "})
        EXPECT_EQ(appIdOf(title), "org.drovanek.Converter")
            << "the window titled \"" << title << "\"; what the program asked of the compositor:\n"
            << program->output();
}

// Each way of ending that needs no pointer: the Exit Program button answered either way, and
// File > Exit Program answered Yes.
struct Ending {
    const char* name;
    const char* command; // the push button or File menu item "Exit Program"
    std::vector<std::pair<std::string, std::string>> answers; // box title, button
};

void PrintTo(const Ending& ending, std::ostream* os) {
    *os << ending.name;
}

class WaylandEnding : public OnWayland, public ::testing::WithParamInterface<Ending> {};

const Ending endings[] = {
    {"ExitButtonYes", "push button", {{"Do you love it?", "Yes"}, {"thats disgusting", "OK"}}},
    {"ExitButtonNo", "push button", {{"Do you love it?", "No"}, {"bollocks", "OK"}}},
    {"FileExitYes", "menu item", {{"Quit", "Yes"}}},
};

TEST_P(WaylandEnding, EndsWithStatusZeroAfterAConversion) {
    const Node window = startToMainWindow();
    convertTenFeet(window);
    control(window, GetParam().command, "Exit Program").act("Press", atOnce);
    for (const auto& [title, button] : GetParam().answers)
        press(waitForBox(title), button);
    EXPECT_EQ(program->waitForExit(readerPatience), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, WaylandEnding, ::testing::ValuesIn(endings),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
