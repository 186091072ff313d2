// SPDX-License-Identifier: GPL-3.0-or-later
// libatspi's headers come first: GLib's use a name that Qt's headers make a keyword.
#include "support/screen_reader.h"

#include <atspi/atspi.h>
#include <chrono>
#include <stdexcept>

namespace a11y {
namespace {

using Clock = std::chrono::steady_clock;

// A call the program does not answer within this fails, as a screen reader's would.
constexpr int callTimeoutMs = 4000;

// Shared by every ScreenReader in the process, since `record` is a plain callback registered
// without data; it outlives a ScreenReader and empties only on forget().
std::vector<Heard> events;

// Takes ownership of a GLib string: copies it, then frees it; a null string becomes "".
std::string take(gchar* text) {
    std::string result = text ? text : "";
    g_free(text);
    return result;
}

void check(GError* error, const std::string& what) {
    if (!error)
        return;
    // The message is copied out first, because freeing the error frees its text.
    const std::string message = what + ": " + error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

// Role and name are asked of the program; a failure leaves them empty instead of throwing, so an
// event from an object that is already gone is still recorded. libatspi hands each event to the
// callback to free, hence the g_boxed_free at the end.
void record(const AtspiEvent* event) {
    Heard heard{event->type ? event->type : "", event->detail1, "", ""};
    if (event->source) {
        GError* error = nullptr;
        heard.role = take(atspi_accessible_get_role_name(event->source, &error));
        if (error)
            g_clear_error(&error);
        heard.name = take(atspi_accessible_get_name(event->source, &error));
        if (error)
            g_clear_error(&error);
    }
    events.push_back(heard);
    g_boxed_free(ATSPI_TYPE_EVENT, const_cast<AtspiEvent*>(event));
}

} // namespace

// The Node takes over the reference its caller got from libatspi, and copies of a Node share it;
// the last copy to go drops it.
Node::Node(AtspiAccessible* object)
    : object_(object, [](AtspiAccessible* o) { g_object_unref(o); }) {
    if (!object)
        throw std::runtime_error("no accessible object");
}

std::string Node::name() const {
    GError* error = nullptr;
    std::string name = take(atspi_accessible_get_name(object_.get(), &error));
    check(error, "cannot read a name");
    return name;
}

std::string Node::description() const {
    GError* error = nullptr;
    std::string text = take(atspi_accessible_get_description(object_.get(), &error));
    check(error, "cannot read the description of \"" + name() + "\"");
    return text;
}

std::string Node::role() const {
    GError* error = nullptr;
    std::string role = take(atspi_accessible_get_role_name(object_.get(), &error));
    check(error, "cannot read a role");
    return role;
}

// Names are the nicks of AtspiStateType, the same strings describe() filters on ("showing",
// "checked", "focused"); the set is read without an error check.
std::set<std::string> Node::states() const {
    std::set<std::string> names;
    AtspiStateSet* set = atspi_accessible_get_state_set(object_.get());
    GArray* states = atspi_state_set_get_states(set);
    // The enum class is held only while the nicks are looked up.
    GEnumClass* type = static_cast<GEnumClass*>(g_type_class_ref(ATSPI_TYPE_STATE_TYPE));
    for (guint i = 0; i < states->len; ++i)
        if (GEnumValue* value = g_enum_get_value(type, g_array_index(states, AtspiStateType, i)))
            names.insert(value->value_nick);
    g_type_class_unref(type);
    g_array_free(states, TRUE);
    g_object_unref(set);
    return names;
}

// The count and each child are separate calls to the program, so a child that vanishes in between
// is skipped and the result may hold fewer than `count`.
std::vector<Node> Node::children() const {
    GError* error = nullptr;
    const int count = atspi_accessible_get_child_count(object_.get(), &error);
    check(error, "cannot count the children of \"" + name() + "\"");
    std::vector<Node> children;
    for (int i = 0; i < count; ++i) {
        AtspiAccessible* child = atspi_accessible_get_child_at_index(object_.get(), i, &error);
        if (error) { // gone while we looked
            g_clear_error(&error);
            continue;
        }
        if (child)
            children.emplace_back(child);
    }
    return children;
}

// Depth-first, each node before its children and children in order, so the first match in that
// order wins even if a shallower one lies in a later branch.
std::optional<Node> Node::find(const std::string& role, const std::string& name) const {
    for (const Node& child : children()) {
        if (child.role() == role && child.name() == name)
            return child;
        if (std::optional<Node> found = child.find(role, name))
            return found;
    }
    return std::nullopt;
}

// Each match comes before the matches inside it, in the same depth-first order as find().
std::vector<Node> Node::findAll(const std::string& role) const {
    std::vector<Node> found;
    for (const Node& child : children()) {
        if (child.role() == role)
            found.push_back(child);
        for (Node& below : child.findAll(role))
            found.push_back(below);
    }
    return found;
}

// Two spaces per level. A failing node ends its line with the error in angle brackets and loses
// its children; since each child catches its own errors, the siblings still print. Only three
// states are listed, to keep lines short.
std::string Node::describe(int depth) const {
    std::string line = std::string(2 * static_cast<std::size_t>(depth), ' ');
    try {
        line += role() + " \"" + name() + "\"";
        if (hasText())
            line += " text \"" + text() + "\"";
        for (const std::string& state : states())
            if (state == "showing" || state == "checked" || state == "focused")
                line += " " + state;
        line += "\n";
        for (const Node& child : children())
            line += child.describe(depth + 1);
    } catch (const std::runtime_error& error) {
        line += std::string("<") + error.what() + ">\n";
    }
    return line;
}

// Asks only whether the Text interface exists; its reference is dropped at once.
bool Node::hasText() const {
    AtspiText* text = atspi_accessible_get_text_iface(object_.get());
    if (text)
        g_object_unref(text);
    return text != nullptr;
}

std::string Node::text() const {
    AtspiText* text = atspi_accessible_get_text_iface(object_.get());
    if (!text)
        throw std::runtime_error("\"" + name() + "\" (" + role() + ") has no text to read");
    GError* error = nullptr;
    // Offsets 0 to -1 read the whole text.
    std::string result = take(atspi_text_get_text(text, 0, -1, &error));
    g_object_unref(text);
    check(error, "cannot read the text of \"" + name() + "\"");
    return result;
}

// Returns the bounds [start, end) of the run of characters around `offset` that share the same
// attributes; the attributes themselves are thrown away.
std::pair<int, int> Node::attributeRun(int offset) const {
    AtspiText* text = atspi_accessible_get_text_iface(object_.get());
    if (!text)
        throw std::runtime_error("\"" + name() + "\" (" + role() + ") has no text");
    GError* error = nullptr;
    int start = -1, end = -1;
    GHashTable* attributes = atspi_text_get_text_attributes(text, offset, &start, &end, &error);
    if (attributes)
        g_hash_table_unref(attributes);
    g_object_unref(text);
    check(error, "cannot read the text attributes of \"" + name() + "\"");
    return {start, end};
}

namespace {

// The Text interface of `object`, given back with the object.
std::shared_ptr<AtspiText> textOf(const Node& node, AtspiAccessible* object) {
    // The interface's reference is dropped when the caller's temporary shared_ptr goes, at the end
    // of the full expression that uses it.
    AtspiText* text = atspi_accessible_get_text_iface(object);
    if (!text)
        throw std::runtime_error("\"" + node.name() + "\" (" + node.role() + ") has no text");
    return {text, [](AtspiText* t) { g_object_unref(t); }};
}

Extents taken(AtspiRect* rect, GError* error, const std::string& what) {
    // The error is checked first; a null rectangle without an error still throws, and the
    // rectangle is freed after copying.
    check(error, what);
    if (!rect)
        throw std::runtime_error(what + ": no answer");
    const Extents extents{rect->x, rect->y, rect->width, rect->height};
    g_free(rect);
    return extents;
}

} // namespace

void Node::select(int start, int end) const {
    GError* error = nullptr;
    // Selection number 0, the first; `done` false means the program refused it although it
    // answered.
    const bool done =
        atspi_text_set_selection(textOf(*this, object_.get()).get(), 0, start, end, &error);
    check(error, "cannot select in \"" + name() + "\"");
    if (!done)
        throw std::runtime_error("\"" + name() + "\" refused a selection");
}

void Node::unselect() const {
    GError* error = nullptr;
    // Removes selection number 0, the one select() sets.
    atspi_text_remove_selection(textOf(*this, object_.get()).get(), 0, &error);
    check(error, "cannot drop the selection of \"" + name() + "\"");
}

int Node::selections() const {
    GError* error = nullptr;
    const int count = atspi_text_get_n_selections(textOf(*this, object_.get()).get(), &error);
    check(error, "cannot count the selections of \"" + name() + "\"");
    return count;
}

Extents Node::extents() const {
    AtspiComponent* component = atspi_accessible_get_component_iface(object_.get());
    if (!component)
        throw std::runtime_error("\"" + name() + "\" has no place on the screen");
    GError* error = nullptr;
    // In screen coordinates, the same ones used by characterExtents() and rangeExtents().
    AtspiRect* rect = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, &error);
    g_object_unref(component);
    return taken(rect, error, "cannot read where \"" + name() + "\" is");
}

Extents Node::characterExtents(int offset) const {
    GError* error = nullptr;
    AtspiRect* rect = atspi_text_get_character_extents(textOf(*this, object_.get()).get(), offset,
                                                       ATSPI_COORD_TYPE_SCREEN, &error);
    return taken(rect, error,
                 "cannot read character " + std::to_string(offset) + " of \"" + name() + "\"");
}

Extents Node::rangeExtents(int start, int end) const {
    GError* error = nullptr;
    AtspiRect* rect = atspi_text_get_range_extents(textOf(*this, object_.get()).get(), start, end,
                                                   ATSPI_COORD_TYPE_SCREEN, &error);
    return taken(rect, error, "cannot read where the text of \"" + name() + "\" is");
}

void Node::setText(const std::string& value) const {
    AtspiEditableText* editable = atspi_accessible_get_editable_text_iface(object_.get());
    if (!editable)
        throw std::runtime_error("\"" + name() + "\" (" + role() + ") cannot be edited");
    GError* error = nullptr;
    // Replaces the whole contents; `done` false means the program refused them.
    const bool done = atspi_editable_text_set_text_contents(editable, value.c_str(), &error);
    g_object_unref(editable);
    check(error, "cannot set the text of \"" + name() + "\"");
    if (!done)
        throw std::runtime_error("\"" + name() + "\" refused the text \"" + value + "\"");
}

std::vector<std::string> Node::actions() const {
    std::vector<std::string> names;
    AtspiAction* action = atspi_accessible_get_action_iface(object_.get());
    if (!action)
        return names;
    GError* error = nullptr;
    const int count = atspi_action_get_n_actions(action, &error);
    // Stops at the first error, and check() then throws instead of returning the names read so
    // far.
    for (int i = 0; !error && i < count; ++i)
        names.push_back(take(atspi_action_get_action_name(action, i, &error)));
    g_object_unref(action);
    check(error, "cannot read the actions of \"" + name() + "\"");
    return names;
}

// `index` counts actions in the order actions() lists them.
std::string Node::keyBinding(int index) const {
    AtspiAction* action = atspi_accessible_get_action_iface(object_.get());
    if (!action)
        throw std::runtime_error("\"" + name() + "\" has no actions");
    GError* error = nullptr;
    std::string binding = take(atspi_action_get_key_binding(action, index, &error));
    g_object_unref(action);
    check(error, "cannot read the key binding of \"" + name() + "\"");
    return binding;
}

// The action is looked up by name in actions(), so its index matches that list. The call blocks
// until the program answers or libatspi's call timeout (4000 ms) passes. An answer that comes
// later than `limit` still fails: with a limit of 1000 ms and an answer after 1500, it throws
// "took 1500 ms to answer".
void Node::act(const std::string& actionName, Timeout limit) const {
    const std::vector<std::string> names = actions();
    std::size_t index = 0;
    while (index < names.size() && names[index] != actionName)
        ++index;
    const std::string what = "\"" + actionName + "\" on \"" + name() + "\" (" + role() + ")";
    if (index == names.size())
        throw std::runtime_error("there is no action " + what);
    // Not null here: with no Action interface, actions() is empty and the lookup above has thrown.
    AtspiAction* action = atspi_accessible_get_action_iface(object_.get());
    GError* error = nullptr;
    const auto start = Clock::now();
    const bool done = atspi_action_do_action(action, static_cast<int>(index), &error);
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    g_object_unref(action);
    check(error, "the action " + what + " got no answer after " + std::to_string(took) + " ms");
    if (!done)
        throw std::runtime_error("the action " + what + " was refused");
    if (took > limit.count())
        throw std::runtime_error("the action " + what + " took " + std::to_string(took) +
                                 " ms to answer");
}

std::vector<Node> Node::labelledBy() const {
    GError* error = nullptr;
    // An error throws before any label is built; each relation is released after its targets
    // become Nodes.
    GArray* relations = atspi_accessible_get_relation_set(object_.get(), &error);
    check(error, "cannot read the relations of \"" + name() + "\"");
    std::vector<Node> labels;
    for (guint i = 0; relations && i < relations->len; ++i) {
        AtspiRelation* relation = g_array_index(relations, AtspiRelation*, i);
        if (atspi_relation_get_relation_type(relation) == ATSPI_RELATION_LABELLED_BY)
            for (int t = 0; t < atspi_relation_get_n_targets(relation); ++t)
                labels.emplace_back(atspi_relation_get_target(relation, t));
        g_object_unref(relation);
    }
    if (relations)
        g_array_free(relations, TRUE);
    return labels;
}

ScreenReader::ScreenReader(const AccessibilityBus& bus) {
    // libatspi finds the accessibility bus from these, once for the process.
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.sessionAddress().toLocal8Bit());
    qputenv("AT_SPI_BUS_ADDRESS", bus.accessibilityAddress().toLocal8Bit());
    // With no X display to ask, libatspi can only take the bus from the addresses above.
    qunsetenv("DISPLAY");
    // atspi_init returns 1 when it was already set up, which passes here; only higher codes throw.
    if (atspi_init() > 1)
        throw std::runtime_error("cannot connect to the accessibility bus");
    // Each call waits at most 4000 ms; the second value, 12000 ms, is libatspi's allowance at
    // start-up.
    atspi_set_timeout(callTimeoutMs, 3 * callTimeoutMs);
    // Every read asks the program, so a test sees what it holds now, not what was once sent.
    AtspiAccessible* desktop = atspi_get_desktop(0);
    atspi_accessible_set_cache_mask(desktop, ATSPI_CACHE_NONE);
    g_object_unref(desktop);
    for (const char* type :
         {"object:state-changed:showing", "object:state-changed:focused", "window:activate",
          "window:create", "object:property-change:accessible-name",
          "object:text-selection-changed"}) {
        GError* error = nullptr;
        // Events reach `record` only while the main context runs, that is in listen(); nothing is
        // recorded between calls.
        atspi_event_listener_register_no_data(record, nullptr, type, &error);
        check(error, std::string("cannot listen to ") + type);
    }
}

ScreenReader::~ScreenReader() {
    atspi_exit();
}

// Compares each application's process id with `pid`; every child's reference is dropped except the
// match's, which passes to `found`. An application whose id cannot be read is skipped, but an
// error fetching a child ends the round and it returns false.
Node ScreenReader::waitForApplication(long long pid, Timeout timeout) {
    std::optional<Node> found;
    auto joined = [&] {
        // The desktop's children are the applications on the bus.
        GError* error = nullptr;
        AtspiAccessible* root = atspi_get_desktop(0);
        const int count = atspi_accessible_get_child_count(root, &error);
        for (int i = 0; !error && i < count; ++i) {
            AtspiAccessible* app = atspi_accessible_get_child_at_index(root, i, &error);
            if (error || !app)
                break;
            const guint appPid = atspi_accessible_get_process_id(app, &error);
            if (!error && appPid == pid) {
                found.emplace(app);
                break;
            }
            g_object_unref(app);
            g_clear_error(&error);
        }
        if (error)
            g_clear_error(&error);
        g_object_unref(root);
        return found.has_value();
    };
    if (!waitFor(timeout, joined))
        throw std::runtime_error("the program (process " + std::to_string(pid) +
                                 ") did not join the accessibility bus within " +
                                 std::to_string(timeout.count()) + " ms");
    return *found;
}

void ScreenReader::listen() {
    // Runs what is pending without blocking, at most 1000 dispatches, so a program that keeps
    // sending events cannot hold the test here; it stops as soon as nothing is left to dispatch.
    for (int i = 0; i < 1000 && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
}

const std::vector<Heard>& ScreenReader::heard() const {
    // The one process-wide list, shared by every ScreenReader.
    return events;
}

void ScreenReader::forget() {
    // Clears every event so far, so a test then sees only what follows.
    events.clear();
}

} // namespace a11y
