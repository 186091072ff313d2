// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/processes.h"

#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace cupstest {

// IPP operations, as a request names them in the two bytes after its version.
namespace ipp {
inline constexpr int createJob = 0x0005;
inline constexpr int sendDocument = 0x0006;
inline constexpr int getDefault = 0x4001;  // CUPS-Get-Default: the printer lookup
inline constexpr int getPrinters = 0x4002; // CUPS-Get-Printers
} // namespace ipp

// A Unix socket of the test's own in front of a print server: a client pointed at it (through
// CUPS_SERVER) reaches the server through it, byte for byte. It reads the HTTP requests going
// by, far enough to know each one's IPP operation. Told to, it stops at the first request of a
// chosen operation: that request and all that follows on its connection stay with the relay,
// and the client waits for an answer as from a server that hangs at that point, while every
// earlier exchange was answered. A held request goes on when released, or by itself after a
// minute, so that a client that would wait for ever fails its test instead of hanging it.
class IppRelay {
  public:
    explicit IppRelay(const QString& serverSocket);
    ~IppRelay();
    IppRelay(const IppRelay&) = delete;
    IppRelay& operator=(const IppRelay&) = delete;

    const QString& socket() const { return socket_; }

    // The next request of this operation is held, and the rest of its connection with it.
    void holdAt(int operation);
    // Every request of this operation is answered by the relay with `response` (an HTTP
    // response, head and body), as a server that fails at that point answers, until released;
    // the server never sees those requests, and the connection goes on.
    void answerAt(int operation, std::string response);
    // Passes on what is held, and everything after it, and answers nothing itself any more.
    void release();
    // Whether a request is held while its client still keeps the connection open: the client
    // is waiting for its answer.
    bool holding() const;
    // Waits until a request is held with its client waiting; tells whether that came in time.
    bool waitUntilHolding(testprocess::Timeout timeout);
    // The operation of every request that went by or is held, in order, in hex; for messages.
    std::string operationsSeen() const;

  private:
    struct Link;

    void wake();
    void run();
    void accept();
    void fromClient(Link& link);
    void fromServer(Link& link);
    void pass(Link& link);
    static void close(Link& link);

    QTemporaryDir dir_;
    QString socket_;
    std::string serverSocket_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};

    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<Link>> links_;
    std::optional<int> holdAt_;
    std::map<int, std::string> answerAt_;
    std::vector<int> seen_;
    bool stopping_ = false;

    std::thread thread_;
};

} // namespace cupstest
