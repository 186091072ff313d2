// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/screen_reader_fixture.h"

#include "support/converter_on_screen.h"

#include <iostream>
#include <stdexcept>

namespace a11y {
namespace {

// Member order matters: the bus is built before the reader connects to it, and the reader is
// destroyed before the bus it is connected to.
struct Desktop {
    AccessibilityBus bus;
    ScreenReader reader{bus};
};
// Empty until gtest's environment sets up before the first test, and emptied after the last one,
// so one bus and one reader serve every test of the program.
std::optional<Desktop> desktop;

class DesktopEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { desktop.emplace(); }
    void TearDown() override { desktop.reset(); }
};
// Registering at static initialisation is what makes gtest call SetUp and TearDown; gtest takes
// ownership of the environment, and the variable exists only so the call runs.
const auto* const registered = ::testing::AddGlobalTestEnvironment(new DesktopEnvironment);

} // namespace

// Valid only between the environment's SetUp and TearDown, while the optional holds a desktop.
ScreenReader& reader() {
    return desktop->reader;
}

// The bus's address is added to the display's environment before the program starts, so the
// program joins the private bus; the call then blocks until the reader sees an application with
// that pid.
void ProgramOnBus::start(const QStringList& arguments) {
    QProcessEnvironment environment = display();
    desktop->bus.addTo(environment);
    program.emplace(environment, xsession::converterUnderTest(), arguments);
    app = reader().waitForApplication(program->pid(), readerPatience);
}

Node ProgramOnBus::waitForBox(const std::string& title) {
    std::optional<Node> box;
    // Each poll re-reads the application's windows. The first showing alert or dialog with that
    // title is stored in box, and has_value on the assignment returns true to end the poll.
    const bool shown = reader().waitFor(readerPatience, [&] {
        for (const Node& window : app->children())
            if ((window.role() == "alert" || window.role() == "dialog") && window.name() == title &&
                window.is("showing"))
                return (box = window).has_value();
        return false;
    });
    if (!shown)
        throw std::runtime_error("no box titled \"" + title + "\" showed; the program held:\n" +
                                 describe());
    return *box;
}

BoxSeen ProgramOnBus::read(const Node& box) const {
    // Labels and buttons keep the depth-first order that findAll returns them in.
    BoxSeen seen{box.role(), box.name(), {}, {}};
    for (const Node& label : box.findAll("label"))
        if (label.is("showing")) // a box without an icon keeps its empty icon label hidden
            seen.labels.push_back(label.name());
    for (const Node& button : box.findAll("push button"))
        seen.buttons.push_back(button.name());
    return seen;
}

void ProgramOnBus::press(const Node& box, const std::string& button) const {
    const std::optional<Node> found = box.find("push button", button);
    if (!found)
        throw std::runtime_error("no button " + button + " in\n" + box.describe());
    // The Press action must return within atOnce, so a handler that blocks on a modal box inside
    // the call fails here instead of hanging.
    found->act("Press", atOnce);
}

std::optional<Node> ProgramOnBus::mainWindow() const {
    for (const Node& window : app->children())
        if (window.role() == "frame" && window.is("showing"))
            return window;
    return std::nullopt;
}

Node ProgramOnBus::startToMainWindow(const QStringList& arguments) {
    start(arguments);
    // Each greeting arrives as a box titled "Converter" whose only showing label must equal that
    // greeting. After OK, the loop waits for the box to stop showing so the next waitForBox does
    // not find it again.
    for (const char* greeting :
         {"This Conversion Program belongs to Drovanek, who stole it off Quillane!!",
          "Please Select a Converter"}) {
        const Node box = waitForBox("Converter");
        if (read(box).labels != std::vector<std::string>{greeting})
            throw std::runtime_error("expected the greeting \"" + std::string(greeting) +
                                     "\", the program held:\n" + describe());
        press(box, "OK");
        reader().waitFor(readerPatience, [&] { return !box.is("showing"); });
    }
    std::optional<Node> window;
    if (!reader().waitFor(readerPatience, [&] { return (window = mainWindow()).has_value(); }))
        throw std::runtime_error("the window never showed; the program held:\n" + describe());
    return *window;
}

Node ProgramOnBus::control(const Node& window, const std::string& role,
                           const std::string& name) const {
    const std::optional<Node> found = window.find(role, name);
    if (!found)
        throw std::runtime_error("no " + role + " \"" + name + "\" in the window:\n" +
                                 window.describe());
    return *found;
}

std::string ProgramOnBus::describe() const {
    // Until start has found the application, app is empty, so failure messages say the program is
    // not on the bus.
    return app ? app->describe() : "<not on the bus>\n";
}

// On failure, the process state, output and accessible tree are printed before anything is
// dropped. The node is released while its process still runs.
void ProgramOnBus::TearDown() {
    if (HasFailure() && program)
        std::cerr << program->describe() << "It held:\n" << describe();
    app.reset();
    program.reset();
}

} // namespace a11y
