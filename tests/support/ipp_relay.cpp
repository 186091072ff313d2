// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ipp_relay.h"

#include <QByteArray>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace cupstest {
namespace {

using Clock = std::chrono::steady_clock;

// How long a request is held at most.
constexpr std::chrono::minutes holdLimit{1};

// Throws when the path and its terminating NUL would not fit in sun_path; otherwise copies them
// both.
sockaddr_un unixAddress(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        throw std::runtime_error("socket path too long: " + path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

// Loops over partial sends and retries after EINTR. Any other error, or a send of zero bytes,
// gives false. MSG_NOSIGNAL turns a closed peer into an error instead of SIGPIPE.
bool sendAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

// The value of a header in an HTTP head, its name matched in any case; empty if it is absent.
std::string header(const std::string& head, const std::string& name) {
    // Only the search runs on a lowercased copy; the value is cut from the original head, and
    // byte-wise lowercasing keeps every position the same. The leading CRLF makes only whole
    // header names match: "X-Content-Length:" never matches "Content-Length:", and neither does
    // the request line.
    const std::string lowerHead = QByteArray::fromStdString(head).toLower().toStdString();
    const std::string key = "\r\n" + QByteArray::fromStdString(name).toLower().toStdString() + ":";
    const std::size_t at = lowerHead.find(key);
    if (at == std::string::npos)
        return "";
    // Leading spaces are skipped: in "\r\nContent-Length: 42\r\n" the value is "42".
    const std::size_t from = std::min(head.find_first_not_of(' ', at + key.size()), head.size());
    return head.substr(from, head.find("\r\n", from) - from);
}

} // namespace

// One client's connection and the relay's own to the server. The client's bytes wait in the
// inbox until the request they belong to is known not to be held.
struct IppRelay::Link {
    // Where the parser is in the HTTP framing of the current request.
    enum class Part { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailer };

    int client = -1, server = -1;
    std::string inbox;
    std::size_t read = 0;     // how far the requests in the inbox have been read
    std::size_t passable = 0; // how much of the inbox may go to the server
    Part part = Part::Head;
    std::size_t left = 0; // bytes left of the body or chunk being read
    std::string opening;  // the first bytes of the current request's body
    bool known = true;    // whether the current request's operation is known
    // Set while the current request is held; nothing more of this connection is read or passed
    // until it is cleared.
    std::optional<Clock::time_point> heldSince;
    std::optional<std::string> reply; // the relay's own answer to the current request
    bool replyDue = false;            // that request has been read to its end and taken out

    // Reads the requests on as far as the inbox goes, or until one is held or answered here.
    void readRequests(std::optional<int>& holdAt, const std::map<int, std::string>& answerAt,
                      std::vector<int>& seen);

  private:
    bool step();
    void takeBody();
};

void IppRelay::Link::takeBody() {
    // Takes what the inbox has, up to `left`, and collects the body's first four bytes even when
    // they span chunks.
    const std::size_t n = std::min(left, inbox.size() - read);
    if (opening.size() < 4)
        opening += inbox.substr(read, std::min<std::size_t>(n, 4 - opening.size()));
    read += n;
    left -= n;
}

// Reads one piece of the HTTP framing; tells whether the inbox held enough for it.
bool IppRelay::Link::step() {
    switch (part) {
    case Part::Head: {
        const std::size_t end = inbox.find("\r\n\r\n", read);
        if (end == std::string::npos)
            return false;
        // The head keeps its last CRLF, so header() finds the end of the last header line.
        const std::string head = inbox.substr(read, end + 2 - read);
        read = end + 4;
        opening.clear();
        // A new request's operation stays unknown until four body bytes have been read.
        known = false;
        if (QByteArray::fromStdString(header(head, "Transfer-Encoding")).toLower() == "chunked") {
            part = Part::ChunkSize;
        } else {
            // A missing or non-numeric Content-Length reads as 0, so the request has a head only.
            left = std::strtoul(header(head, "Content-Length").c_str(), nullptr, 10);
            part = left > 0 ? Part::Body : Part::Head;
        }
        return true;
    }
    case Part::Body:
    case Part::ChunkData:
        if (read == inbox.size() && left > 0)
            return false;
        takeBody();
        if (left == 0)
            part = part == Part::Body ? Part::Head : Part::ChunkEnd;
        return true;
    case Part::ChunkSize: {
        const std::size_t end = inbox.find("\r\n", read);
        if (end == std::string::npos)
            return false;
        // The size is hexadecimal: "1a" gives 26. A size of zero is the last chunk, which is
        // followed by trailer lines.
        left = std::strtoul(inbox.substr(read, end - read).c_str(), nullptr, 16);
        read = end + 2;
        part = left > 0 ? Part::ChunkData : Part::Trailer;
        return true;
    }
    case Part::ChunkEnd:
        if (inbox.size() - read < 2)
            return false;
        read += 2;
        part = Part::ChunkSize;
        return true;
    case Part::Trailer: {
        const std::size_t end = inbox.find("\r\n", read);
        if (end == std::string::npos)
            return false;
        // Trailer lines are skipped until the empty line that ends the request.
        part = end == read ? Part::Head : Part::Trailer;
        read = end + 2;
        return true;
    }
    }
    return false;
}

void IppRelay::Link::readRequests(std::optional<int>& holdAt,
                                  const std::map<int, std::string>& answerAt,
                                  std::vector<int>& seen) {
    while (!heldSince && !replyDue) {
        // The passable mark moves only past requests whose operation is known and not answered
        // here. An undecided request's bytes stay back, since it may yet be held or answered.
        if (known && !reply)
            passable = read;
        if (!step())
            return;
        // The operation is decided once four body bytes are in, or when the request ends with
        // fewer than that, which gives -1.
        if (!known && (opening.size() >= 4 || part == Part::Head)) {
            known = true;
            // An IPP request begins with two version bytes and then its operation-id, big-endian:
            // bytes 0x00 0x0b give 11.
            const int operation = opening.size() < 4
                                      ? -1
                                      : (static_cast<unsigned char>(opening[2]) << 8) |
                                            static_cast<unsigned char>(opening[3]);
            seen.push_back(operation);
            // A hold applies once: the first matching request clears holdAt, so later ones pass.
            if (holdAt == operation) {
                holdAt.reset();
                heldSince = Clock::now();
            } else if (const auto answer = answerAt.find(operation); answer != answerAt.end()) {
                reply = answer->second;
            }
        }
        // A request the relay answers never reaches the server.
        if (reply && part == Part::Head) {
            // Removes the answered request's own bytes, keeping those before it. With passable 0
            // and read 300, all 300 bytes go, and read becomes 0.
            inbox.erase(passable, read - passable);
            read = passable;
            replyDue = true;
        }
    }
}

IppRelay::IppRelay(const QString& serverSocket) : serverSocket_(serverSocket.toStdString()) {
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder for the relay's socket");
    socket_ = dir_.filePath("socket");
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = unixAddress(socket_.toStdString());
    if (listener_ < 0 ||
        ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 16) != 0 || ::pipe2(wake_, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot listen on " + socket_.toStdString() + ": " +
                                 std::strerror(errno));
    // The thread starts last, once every descriptor it polls exists.
    thread_ = std::thread([this] { run(); });
}

IppRelay::~IppRelay() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Ends the thread's poll at once; the thread is joined before its descriptors are closed.
    wake();
    thread_.join();
    for (const auto& link : links_)
        close(*link);
    for (int fd : {listener_, wake_[0], wake_[1]})
        ::close(fd);
}

void IppRelay::holdAt(int operation) {
    std::lock_guard lock(mutex_);
    holdAt_ = operation;
}

void IppRelay::answerAt(int operation, std::string response) {
    std::lock_guard lock(mutex_);
    // An answer stays in force for every later request of that operation until release().
    answerAt_[operation] = std::move(response);
}

void IppRelay::release() {
    {
        std::lock_guard lock(mutex_);
        holdAt_.reset();
        answerAt_.clear();
        for (const auto& link : links_)
            link->heldSince.reset();
    }
    // Held links go on at the next round, without waiting for the poll timeout.
    wake();
}

void IppRelay::wake() {
    // The byte's value does not matter; it only makes the pipe readable.
    [[maybe_unused]] const ssize_t written = ::write(wake_[1], "", 1);
}

bool IppRelay::holding() const {
    std::lock_guard lock(mutex_);
    return std::ranges::any_of(links_,
                               [](const auto& link) { return link->heldSince.has_value(); });
}

bool IppRelay::waitUntilHolding(testprocess::Timeout timeout) {
    return testprocess::pollUntil(timeout, [this] { return holding(); });
}

std::string IppRelay::operationsSeen() const {
    std::lock_guard lock(mutex_);
    std::string text;
    for (int operation : seen_) {
        char hex[16];
        // Operations 2 and 11 read "0x0002 0x000b".
        std::snprintf(hex, sizeof hex, "%s0x%04x", text.empty() ? "" : " ", operation);
        text += hex;
    }
    return text.empty() ? "none" : text;
}

void IppRelay::run() {
    for (;;) {
        std::vector<pollfd> polled{{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
        {
            std::lock_guard lock(mutex_);
            if (stopping_)
                return;
            for (const auto& link : links_) {
                polled.push_back({link->client, POLLIN, 0});
                polled.push_back({link->server, POLLIN, 0});
            }
        }
        // Polls without the lock, so holdAt() and the other calls are not blocked. The 100 ms
        // timeout lets hold expiry be checked without traffic. Any error but EINTR ends the
        // thread.
        if (::poll(polled.data(), polled.size(), 100) < 0 && errno != EINTR)
            return;
        std::lock_guard lock(mutex_);
        if (polled[0].revents) {
            char drained[64];
            // Drained so the pipe does not stay readable.
            [[maybe_unused]] const ssize_t n = ::read(wake_[0], drained, sizeof drained);
        }
        if (polled[1].revents & POLLIN)
            accept();
        // The links polled are the first ones of links_: accept() only appends.
        for (std::size_t i = 2; i < polled.size(); i += 2) {
            // Entries i and i+1 are the client and server of link (i-2)/2.
            Link& link = *links_[(i - 2) / 2];
            // Hang-ups count too: recv then returns 0 or less, and the link is closed.
            if (link.client >= 0 && polled[i].revents)
                fromClient(link);
            if (link.server >= 0 && polled[i + 1].revents)
                fromServer(link);
        }
        for (const auto& link : links_) {
            // A held request goes on after holdLimit even without release().
            if (link->heldSince && Clock::now() - *link->heldSince > holdLimit)
                link->heldSince.reset();
            if (link->client >= 0)
                pass(*link);
        }
        // close() marks a link with a client of -1; such links are dropped here.
        std::erase_if(links_, [](const auto& link) { return link->client < 0; });
    }
}

void IppRelay::accept() {
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0)
        return;
    auto link = std::make_unique<Link>();
    link->client = client;
    link->server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = unixAddress(serverSocket_);
    if (link->server < 0 ||
        ::connect(link->server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        close(*link);
    else
        links_.push_back(std::move(link));
}

void IppRelay::fromClient(Link& link) {
    char buffer[65536];
    const ssize_t got = ::recv(link.client, buffer, sizeof buffer, 0);
    if (got <= 0) {
        close(link);
        return;
    }
    // Only buffered here; pass() decides what reaches the server.
    link.inbox.append(buffer, static_cast<std::size_t>(got));
}

void IppRelay::fromServer(Link& link) {
    char buffer[65536];
    const ssize_t got = ::recv(link.server, buffer, sizeof buffer, 0);
    // The server's bytes go back unparsed; a failure on either side closes both sockets.
    if (got <= 0 || !sendAll(link.client, buffer, static_cast<std::size_t>(got)))
        close(link);
}

// Sends the server what may go, reading the requests on first, and the client the relay's own
// answers.
void IppRelay::pass(Link& link) {
    // readRequests stops at an answered request. Sending that reply clears replyDue, so the loop
    // reads on.
    for (;;) {
        link.readRequests(holdAt_, answerAt_, seen_);
        if (link.passable > 0) {
            if (!sendAll(link.server, link.inbox.data(), link.passable)) {
                close(link);
                return;
            }
            link.inbox.erase(0, link.passable);
            // read stays relative to the shortened inbox.
            link.read -= link.passable;
            link.passable = 0;
        }
        if (!link.replyDue)
            return;
        // The reply follows everything passed before it, keeping answers in request order on the
        // connection.
        if (!sendAll(link.client, link.reply->data(), link.reply->size())) {
            close(link);
            return;
        }
        link.reply.reset();
        link.replyDue = false;
    }
}

void IppRelay::close(Link& link) {
    // Each descriptor becomes -1, so a second call closes nothing again.
    for (int* fd : {&link.client, &link.server}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
    // holding() stops counting a closed link.
    link.heldSince.reset();
}

} // namespace cupstest
