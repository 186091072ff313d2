// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/clipboard_manager.h"

#include "support/xcb_replies.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <stdexcept>
#include <xcb/xcb.h>

namespace xsession {

ClipboardManagerStandIn::ClipboardManagerStandIn(const QString& display) {
    connection_ = xcb_connect(display.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        throw std::runtime_error("the clipboard manager cannot reach " + display.toStdString());
    }
    // These atoms let handle() tell the SAVE_TARGETS request for CLIPBOARD_MANAGER from other
    // requests, and give the fetched text a property of its own on window_.
    clipboard_ = internAtom(connection_, "CLIPBOARD");
    manager_ = internAtom(connection_, "CLIPBOARD_MANAGER");
    saveTargets_ = internAtom(connection_, "SAVE_TARGETS");
    utf8_ = internAtom(connection_, "UTF8_STRING");
    fetched_ = internAtom(connection_, "FETCHED_CLIPBOARD");

    // The window is a 1x1 input-only child of the first screen's root. It is never drawn, and
    // exists only to own CLIPBOARD_MANAGER and to receive the converted clipboard.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    window_ = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // Setting a selection owner has no reply, so ownership is read back and checked before the
    // constructor counts on it.
    xcb_set_selection_owner(connection_, window_, manager_, XCB_CURRENT_TIME);
    auto owner = own(xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, manager_), nullptr));
    if (!owner || owner->owner != window_) {
        // A constructor that throws runs no destructor, so the connection, and the window with it,
        // must be closed here.
        xcb_disconnect(connection_);
        throw std::runtime_error("the clipboard manager could not own CLIPBOARD_MANAGER");
    }
    // The thread starts last, once every member that serve() and handle() read is set.
    thread_ = std::thread([this] { serve(); });
}

ClipboardManagerStandIn::~ClipboardManagerStandIn() {
    // serve() sees the flag within one 50 ms poll, so the join waits about that long at most.
    stopping_ = true;
    thread_.join();
    // The connection is closed only after the join, because the thread uses it until then.
    xcb_disconnect(connection_);
}

std::optional<std::string> ClipboardManagerStandIn::waitForSaved(testprocess::Timeout timeout) {
    std::optional<std::string> saved;
    // saved_ is copied under the mutex, because handle() sets it on the serving thread; if the
    // timeout passes first, saved stays empty.
    testprocess::pollUntil(timeout, [&] {
        const std::lock_guard lock(mutex_);
        saved = saved_;
        return saved.has_value();
    });
    return saved;
}

void ClipboardManagerStandIn::serve() {
    // Sleeping in poll() on the connection's descriptor keeps the loop from spinning, and the 50
    // ms limit makes it recheck stopping_.
    pollfd x{xcb_get_file_descriptor(connection_), POLLIN, 0};
    while (!stopping_ && !xcb_connection_has_error(connection_)) {
        while (auto event = own(xcb_poll_for_event(connection_)))
            handle(event.get());
        // This flush sends the conversions and answers that handle() queued before the thread
        // sleeps.
        xcb_flush(connection_);
        poll(&x, 1, 50);
    }
}

void ClipboardManagerStandIn::handle(const void* generic) {
    // The top bit marks an event delivered by SendEvent; masking it lets such events be handled
    // like real ones.
    const auto type = static_cast<const xcb_generic_event_t*>(generic)->response_type & 0x7f;
    if (type == XCB_SELECTION_REQUEST) {
        const auto* request = static_cast<const xcb_selection_request_event_t*>(generic);
        // The program's SAVE_TARGETS request is answered only later, from the SelectionNotify that
        // brings the clipboard's text.
        if (request->selection == manager_ && request->target == saveTargets_) {
            // Take the text now; the program waits for the answer before it goes.
            requestor_ = request->requestor;
            requestProperty_ = request->property;
            requestTime_ = request->time;
            // The CLIPBOARD owner is asked to write its text as UTF8_STRING into FETCHED_CLIPBOARD
            // on window_, at the requestor's timestamp.
            xcb_convert_selection(connection_, window_, clipboard_, utf8_, fetched_, request->time);
            return;
        }
        // Any other request is refused with a SelectionNotify whose property is None, so the
        // requestor does not wait on it.
        xcb_selection_notify_event_t refusal{};
        refusal.response_type = XCB_SELECTION_NOTIFY;
        refusal.time = request->time;
        refusal.requestor = request->requestor;
        refusal.selection = request->selection;
        refusal.target = request->target;
        refusal.property = XCB_NONE;
        xcb_send_event(connection_, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&refusal));
    } else if (type == XCB_SELECTION_NOTIFY) {
        const auto* notify = static_cast<const xcb_selection_notify_event_t*>(generic);
        // Notifications for other selections or windows, or arriving with no request pending
        // (requestor_ 0), are ignored.
        if (notify->requestor != window_ || notify->selection != clipboard_ || !requestor_)
            return;
        std::string text;
        // A None property means the owner could not convert. The text then stays empty but is
        // still saved, so waitForSaved() returns "" and not nothing.
        if (notify->property != XCB_NONE) {
            // Delete is 1, so the property is removed once read. The length is counted in 32-bit
            // units: 1 << 20 units is 4 MiB, and longer text is cut there.
            auto value =
                own(xcb_get_property_reply(connection_,
                                           xcb_get_property(connection_, 1, window_, fetched_,
                                                            XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20),
                                           nullptr));
            if (value)
                text.assign(static_cast<const char*>(xcb_get_property_value(value.get())),
                            static_cast<std::size_t>(xcb_get_property_value_length(value.get())));
        }
        {
            const std::lock_guard lock(mutex_);
            saved_ = text;
        }
        // The original request is answered with its own property and time, which tells the program
        // its clipboard is saved.
        xcb_selection_notify_event_t done{};
        done.response_type = XCB_SELECTION_NOTIFY;
        done.time = requestTime_;
        done.requestor = requestor_;
        done.selection = manager_;
        done.target = saveTargets_;
        done.property = requestProperty_;
        xcb_send_event(connection_, 0, requestor_, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&done));
        // Clearing the pending request makes any later stray notification be ignored.
        requestor_ = 0;
    }
}

} // namespace xsession
