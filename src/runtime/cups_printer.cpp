#include "runtime/printer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <cups/cups.h>
#include <utility>

namespace runtime {
namespace {

// Draws the lines as plain text from the top-left corner of the printable area, with the
// printer's default font and margins.
void renderPdf(const std::vector<std::string>& lines, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName("Conversion Report");
    QPainter painter;
    if (!painter.begin(&printer))
        throw PrinterError("the page could not be prepared for printing");
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double bottom = painter.viewport().height();
    double y = 0;
    for (const std::string& line : lines) {
        if (y + metrics.height() > bottom) {
            printer.newPage();
            y = 0;
        }
        painter.drawText(QPointF(0, y + metrics.ascent()), QString::fromStdString(line));
        y += metrics.lineSpacing();
    }
    painter.end();
}

std::string cupsReason(const char* fallback) {
    const char* reason = cupsLastErrorString();
    return reason && *reason ? reason : fallback;
}

// A connection of its own, so that a server that cannot be reached is told apart from one that
// has no default destination: libcups reports both as "no default destination" otherwise.
struct Connection {
    Connection() {
        // Long enough for a print server on the network, short enough not to freeze the window.
        constexpr int connectTimeoutMs = 5000;
        http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                            connectTimeoutMs, nullptr);
        if (!http)
            throw PrinterError("the print server cannot be reached (" + cupsReason("no answer") +
                               ")");
    }
    ~Connection() { httpClose(http); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    http_t* http;
};

cups_dest_t* defaultDestination(http_t* http) {
    cups_dest_t* dest = cupsGetNamedDest(http, nullptr, nullptr);
    if (dest)
        return dest;
    if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE ||
        cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
        throw PrinterError("no default printer is set up");
    throw PrinterError("the print server did not answer (" + cupsReason("no answer") + ")");
}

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
        cups_dest_t* dest = defaultDestination(server.http);
        const int job = cupsPrintFile2(server.http, dest->name, path.toLocal8Bit().constData(),
                                       "Conversion Report", dest->num_options, dest->options);
        const std::string printer = dest->name;
        cupsFreeDests(1, dest);
        if (job == 0)
            throw PrinterError("the printer " + printer +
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
