// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/accessibility_bus.h"
#include "support/processes.h"

#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

struct _AtspiAccessible;

namespace a11y {

using testprocess::Timeout;

// A rectangle on the screen, in pixels, as AT-SPI tells it.
struct Extents {
    int x = 0, y = 0, width = 0, height = 0;
    int right() const { return x + width; } // the first pixel past it
    int bottom() const { return y + height; }
};

// One accessible object of a program as a screen reader reaches it over AT-SPI: every read is
// a call to the program, answered from its state at that moment. Calls that fail throw
// std::runtime_error naming the object.
class Node {
  public:
    explicit Node(_AtspiAccessible* object); // takes the reference

    std::string name() const;
    std::string description() const;
    std::string role() const;             // as AT-SPI names it: "push button", "alert", "label"...
    std::set<std::string> states() const; // "showing", "checked"...
    bool is(const std::string& state) const { return states().count(state) > 0; }

    std::vector<Node> children() const;
    // The first object of this role and name below this one, depth first.
    std::optional<Node> find(const std::string& role, const std::string& name) const;
    std::vector<Node> findAll(const std::string& role) const;
    // What it shows all along the tree below it, for failure messages.
    std::string describe(int depth = 0) const;

    bool hasText() const;
    std::string text() const;               // through the Text interface
    void setText(const std::string&) const; // through the EditableText interface
    // The run of like text attributes at `offset`, as start and end offsets, as Orca asks for it.
    std::pair<int, int> attributeRun(int offset) const;
    // The selection, through the Text interface: select from `start` to `end`, drop it, count it.
    void select(int start, int end) const;
    void unselect() const;
    int selections() const;
    // Where it is, and where a character or a range of its text is, on the screen.
    Extents extents() const;
    Extents characterExtents(int offset) const;
    Extents rangeExtents(int start, int end) const;
    std::vector<std::string> actions() const; // the names of its Action interface
    std::string keyBinding(int action) const; // of an action of its Action interface
    // Runs an action by name; the call must come back within `limit`, answered.
    void act(const std::string& action, Timeout limit) const;
    std::vector<Node> labelledBy() const;

  private:
    std::shared_ptr<_AtspiAccessible> object_;
};

// An event as a screen reader hears it: its type and the role and name of its source.
struct Heard {
    std::string type; // "object:state-changed:showing", "window:activate"...
    int detail = 0;
    std::string role, name;
};

// A screen reader's connection to the accessibility bus of `bus`. One per test program, as
// libatspi holds one connection per process.
class ScreenReader {
  public:
    explicit ScreenReader(const AccessibilityBus& bus);
    ~ScreenReader();

    // The program with process id `pid`, once it has joined the accessibility bus.
    Node waitForApplication(long long pid, Timeout timeout);

    // Lets the events that have arrived be heard.
    void listen();
    const std::vector<Heard>& heard() const;
    void forget();

    // Listens and polls until `condition` holds; tells whether it did. An object that goes away
    // while the condition reads it only means that it does not hold yet.
    template <typename Condition> bool waitFor(Timeout timeout, Condition condition) {
        return testprocess::pollUntil(timeout, [&] {
            listen();
            try {
                return condition();
            } catch (const std::runtime_error&) {
                return false;
            }
        });
    }
};

} // namespace a11y
