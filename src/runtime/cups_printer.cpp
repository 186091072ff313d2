// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/printer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cups/cups.h>
#include <dlfcn.h>
#include <memory>
#include <utility>

namespace runtime {
namespace {

// Draws the lines as plain text from the top-left corner of the printable area, with the
// default font and margins. A PDF writer, not a QPrinter: a QPrinter asks CUPS for its default
// printer as it is made, with no time limit, and a print server that hangs would hold the window
// for good.
void renderPdf(const std::vector<std::string>& lines, const QString& path) {
    QPdfWriter writer(path);
    writer.setTitle("Conversion Report");
    writer.setResolution(1200);
    QPainter painter;
    if (!painter.begin(&writer))
        throw PrinterError("the page could not be prepared for printing");
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double bottom = painter.viewport().height();
    double y = 0;
    for (const std::string& line : lines) {
        if (y + metrics.height() > bottom) {
            writer.newPage();
            y = 0;
        }
        painter.drawText(QPointF(0, y + metrics.ascent()), QString::fromStdString(line));
        y += metrics.lineSpacing();
    }
    painter.end();
}

// libcups brings some twenty libraries with it (TLS, Kerberos, Avahi...). Linked, they would all
// load before the first greeting; opened here, they load with the first report printed.
struct Cups {
    decltype(&::cupsServer) server;
    decltype(&::ippPort) port;
    decltype(&::cupsEncryption) encryption;
    decltype(&::httpConnect2) connect;
    decltype(&::httpClose) close;
    decltype(&::httpSetTimeout) setTimeout;
    decltype(&::cupsLastError) lastError;
    decltype(&::cupsLastErrorString) lastErrorString;
    decltype(&::cupsGetNamedDest) getNamedDest;
    decltype(&::cupsPrintFile2) printFile;
    decltype(&::cupsFreeDests) freeDests;
};

template <typename Function> void bind(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function)
        throw PrinterError(std::string("the CUPS library has no ") + name);
}

Cups openCups() {
    // The library a process already uses, if any: its choice of server is shared.
    void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw PrinterError(std::string("the CUPS library cannot be loaded (") + dlerror() + ")");
    Cups cups;
    bind(library, cups.server, "cupsServer");
    bind(library, cups.port, "ippPort");
    bind(library, cups.encryption, "cupsEncryption");
    bind(library, cups.connect, "httpConnect2");
    bind(library, cups.close, "httpClose");
    bind(library, cups.setTimeout, "httpSetTimeout");
    bind(library, cups.lastError, "cupsLastError");
    bind(library, cups.lastErrorString, "cupsLastErrorString");
    bind(library, cups.getNamedDest, "cupsGetNamedDest");
    bind(library, cups.printFile, "cupsPrintFile2");
    bind(library, cups.freeDests, "cupsFreeDests");
    return cups;
}

const Cups& cups() {
    static const Cups loaded = openCups();
    return loaded;
}

std::string cupsReason(const char* fallback) {
    const char* reason = cups().lastErrorString();
    return reason && *reason ? reason : fallback;
}

// A connection of its own, so that a server that cannot be reached is told apart from one that
// has no default destination: libcups reports both as "no default destination" otherwise.
struct Connection {
    Connection() {
        // Long enough for a print server on the network, short enough not to freeze the window.
        constexpr int connectTimeoutMs = 5000;
        http = cups().connect(cups().server(), cups().port(), nullptr, AF_UNSPEC,
                              cups().encryption(), 1, connectTimeoutMs, nullptr);
        if (!http)
            throw PrinterError("the print server cannot be reached (" + cupsReason("no answer") +
                               ")");
        // A server that takes the connection and then hangs would otherwise hold the window
        // for good: give up on an answer that does not come.
        constexpr double answerTimeoutSeconds = 10;
        cups().setTimeout(
            http, answerTimeoutSeconds,
            [](http_t*, void* timedOut) {
                *static_cast<bool*>(timedOut) = true;
                return 0;
            },
            &timedOut);
    }
    ~Connection() { cups().close(http); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    http_t* http;
    mutable bool timedOut = false; // set by libcups through the timeout callback
};

PrinterError noAnswer() {
    return PrinterError("the print server did not answer in time");
}

cups_dest_t* defaultDestination(const Connection& server) {
    cups_dest_t* dest = cups().getNamedDest(server.http, nullptr, nullptr);
    if (dest)
        return dest;
    if (server.timedOut)
        throw noAnswer();
    if (cups().lastError() <= IPP_STATUS_OK_EVENTS_COMPLETE ||
        cups().lastError() == IPP_STATUS_ERROR_NOT_FOUND)
        throw PrinterError("no default printer is set up");
    throw PrinterError("the print server did not answer (" + cupsReason("no answer") + ")");
}

struct FreeDestination {
    void operator()(cups_dest_t* dest) const { cups().freeDests(1, dest); }
};
using Destination = std::unique_ptr<cups_dest_t, FreeDestination>;

class CupsPrinter final : public Printer {
  public:
    void printLine(const std::vector<std::string>& pieces) override {
        std::string line;
        for (const std::string& piece : pieces)
            line += piece;
        lines_.push_back(std::move(line));
    }

    void endDocument() override {
        // Whatever happens to this document, the next line opens a fresh one.
        const std::vector<std::string> lines = std::exchange(lines_, {});
        QTemporaryDir dir;
        if (!dir.isValid())
            throw PrinterError("no temporary folder for the page");
        const QString path = dir.filePath("report.pdf");

        renderPdf(lines, path);

        const Connection server;
        const Destination dest{defaultDestination(server)};
        const int job = cups().printFile(server.http, dest->name, path.toLocal8Bit().constData(),
                                         "Conversion Report", dest->num_options, dest->options);
        if (job == 0 && server.timedOut)
            throw noAnswer();
        if (job == 0)
            throw PrinterError("the printer " + std::string(dest->name) +
                               " did not take the job: " + cupsReason("no reason given"));
    }

  private:
    std::vector<std::string> lines_;
};

} // namespace

std::unique_ptr<Printer> makeCupsPrinter() {
    return std::make_unique<CupsPrinter>();
}

} // namespace runtime
