// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/processes.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct xcb_connection_t;

namespace xsession {

// What a desktop's clipboard manager does for a program that ends: it owns CLIPBOARD_MANAGER,
// and when a program asks it to SAVE_TARGETS it takes the clipboard's text before answering.
// It works on its own X connection and thread from construction to destruction.
class ClipboardManagerStandIn {
  public:
    explicit ClipboardManagerStandIn(const QString& display);
    ~ClipboardManagerStandIn();
    ClipboardManagerStandIn(const ClipboardManagerStandIn&) = delete;
    ClipboardManagerStandIn& operator=(const ClipboardManagerStandIn&) = delete;

    // The text a program handed over, once one has within `timeout`.
    std::optional<std::string> waitForSaved(testprocess::Timeout timeout);

  private:
    void serve();
    void handle(const void* event);

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t window_ = 0;
    std::uint32_t clipboard_ = 0, manager_ = 0, saveTargets_ = 0, utf8_ = 0, fetched_ = 0;
    // The program's request, answered once its clipboard has been read.
    std::uint32_t requestor_ = 0, requestProperty_ = 0, requestTime_ = 0;

    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::optional<std::string> saved_;
    std::thread thread_;
};

} // namespace xsession
