// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/cups_printer.h"

#include "printing/page.h"
#include "runtime/faces.h"
#include "runtime/translation.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLocale>
#include <QMarginsF>
#include <QPageSize>
#include <QThread>
#include <algorithm>
#include <cups/cups.h>
#include <dlfcn.h>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace printing {
namespace {

using runtime::PrinterError;

// Why a print failed and what the user can do about it, in the user's language: the whole
// sentence the box shows, its arguments filled in one pass. Translating is safe on the thread that
// talks to the print server.
template <typename... Arguments>
PrinterError failure(const runtime::Message& message, const Arguments&... arguments) {
    return PrinterError(runtime::translated(message, arguments.toStdString()...));
}

QString fromCups(const char* text) {
    return QString::fromUtf8(text);
}

// The paper of the job and how far from each of its edges the printer can print, in millimetres.
struct Paper {
    QPageSize size;
    QMarginsF margins;
};

// Where a printer reports no margin, the text keeps the half inch most office programs keep.
constexpr double safeMarginMm = 12.7;

QMarginsF withSafeDefaults(QMarginsF margins) {
    auto orSafe = [](double mm) { return mm > 0 ? mm : safeMarginMm; };
    return {orSafe(margins.left()), orSafe(margins.top()), orSafe(margins.right()),
            orSafe(margins.bottom())};
}

// The paper as the page is drawn on it, in points.
Sheet sheetOf(const Paper& paper) {
    constexpr double pointsPerMm = 72 / 25.4;
    const QSizeF size = paper.size.size(QPageSize::Point);
    const QMarginsF margins = withSafeDefaults(paper.margins) * pointsPerMm;
    return {size.width(),  size.height(),   margins.left(),
            margins.top(), margins.right(), margins.bottom()};
}

// The countries whose offices use US Letter; everyone else uses A4. LC_PAPER is the category
// that names the paper, so it is honoured where it is set.
QPageSize localePaper() {
    const QByteArray paperLocale =
        qEnvironmentVariableIsEmpty("LC_ALL") ? qgetenv("LC_PAPER") : qgetenv("LC_ALL");
    const QLocale locale =
        paperLocale.isEmpty() ? QLocale::system() : QLocale(QString::fromLatin1(paperLocale));
    using T = QLocale::Territory;
    static constexpr T letterTerritories[] = {
        T::UnitedStates, T::Canada,      T::Mexico,     T::Belize,    T::Chile,
        T::Colombia,     T::CostaRica,   T::ElSalvador, T::Guatemala, T::Nicaragua,
        T::Panama,       T::Philippines, T::PuertoRico, T::Venezuela};
    const bool letter =
        locale.measurementSystem() == QLocale::ImperialUSSystem ||
        std::ranges::find(letterTerritories, locale.territory()) != std::end(letterTerritories);
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

// libcups brings some twenty libraries with it (TLS, Kerberos, Avahi...). Linked, they would all
// load before the first greeting; opened here, they load with the first report printed. The
// functions the printer calls, each named once: the list makes both the pointer and its lookup.
// clang-format off
#define CUPS_FUNCTIONS(X) \
    X(cupsServer) X(ippPort) X(cupsEncryption) X(httpConnect2) X(httpClose) X(httpSetTimeout) \
    X(cupsLastError) X(cupsLastErrorString) \
    X(cupsGetNamedDest) X(cupsGetDests2) X(cupsGetDefault2) X(cupsGetDest) X(cupsFreeDests) \
    X(cupsGetOption) X(cupsCopyDestInfo) X(cupsFreeDestInfo) X(cupsFindDestDefault) \
    X(cupsGetDestMediaByName) X(ippGetCollection) X(ippFindAttribute) X(ippGetInteger) \
    X(ippGetString) X(pwgMediaForPWG) X(pwgMediaForLegacy) \
    X(cupsCreateJob) X(cupsStartDocument) X(cupsWriteRequestData) X(cupsFinishDocument) \
    X(cupsCancelJob2)
// clang-format on

struct Cups {
#define CUPS_POINTER(name) decltype(&::name) name = nullptr;
    CUPS_FUNCTIONS(CUPS_POINTER)
#undef CUPS_POINTER
};

template <typename Function> void bind(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function)
        //: %1 is the name of a function of the CUPS library, as it stands.
        throw failure(TRANSLATABLE("Printer", "The report could not be printed: the CUPS "
                                              "library has no %1."),
                      fromCups(name));
}

Cups openCups() {
    // The library a process already uses, if any: its choice of server is shared.
    void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        //: %1 is the system loader's own words, in English.
        throw failure(TRANSLATABLE("Printer", "The report could not be printed: the CUPS "
                                              "library cannot be loaded (%1)."),
                      fromCups(dlerror()));
    Cups cups;
#define CUPS_BIND(name) bind(library, cups.name, #name);
    CUPS_FUNCTIONS(CUPS_BIND)
#undef CUPS_BIND
    return cups;
}

const Cups& cups() {
    static const Cups loaded = openCups();
    return loaded;
}

// The print service's own words on the last request, if it gave any. libcups keeps its last
// error per thread: read it on the thread that made the request. Its texts end in a full stop of
// their own, which the sentence they go into adds again.
QString cupsReason() {
    const char* reason = cups().cupsLastErrorString();
    QString text = reason ? fromCups(reason) : QString();
    while (text.endsWith('.') || text.endsWith(' '))
        text.chop(1);
    return text;
}

// A connection of its own, so that a server that cannot be reached is told apart from one that
// has no default destination: libcups reports both as "no default destination" otherwise.
struct Connection {
    Connection() {
        // Long enough for a print server on the network, short enough for a user who waits.
        constexpr int connectTimeoutMs = 5000;
        http = cups().httpConnect2(cups().cupsServer(), cups().ippPort(), nullptr, AF_UNSPEC,
                                   cups().cupsEncryption(), 1, connectTimeoutMs, nullptr);
        if (!http)
            throw failure(TRANSLATABLE("Printer", "The report could not be printed: no print "
                                                  "service is running. Start the print "
                                                  "service (CUPS), then print again."));
        // A server that takes the connection and then hangs would otherwise be waited for
        // forever: give up on an answer that does not come.
        constexpr double answerTimeoutSeconds = 10;
        cups().httpSetTimeout(
            http, answerTimeoutSeconds,
            [](http_t*, void* timedOut) {
                *static_cast<bool*>(timedOut) = true;
                return 0;
            },
            &timedOut);
    }
    ~Connection() { cups().httpClose(http); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    http_t* http;
    bool timedOut = false; // set by libcups through the timeout callback
};

PrinterError noAnswer() {
    return failure(TRANSLATABLE("Printer", "The report could not be printed: the print "
                                           "service did not answer in time. Wait a moment, "
                                           "or restart the print service, then print again."));
}

PrinterError serverProblem() {
    const QString reason = cupsReason();
    if (reason.isEmpty())
        return failure(TRANSLATABLE("Printer", "The report could not be printed: the print "
                                               "service reported a problem: no answer."));
    //: %1 is the print service's own words, without a final full stop.
    return failure(TRANSLATABLE("Printer", "The report could not be printed: the print "
                                           "service reported a problem: %1."),
                   reason);
}

struct FreeDestination {
    void operator()(cups_dest_t* dest) const { cups().cupsFreeDests(1, dest); }
};
using Destination = std::unique_ptr<cups_dest_t, FreeDestination>;

// Whether the last request failed otherwise than by finding nothing.
bool requestFailed() {
    return cups().cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE &&
           cups().cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND;
}

// Why there is no default destination: no printer at all, a default that names a printer that
// is gone, or printers of which none is the default; or a server that failed when asked, which
// libcups also reports as no default destination.
PrinterError noDefault(const Connection& server) {
    cups_dest_t* dests = nullptr;
    const int count = cups().cupsGetDests2(server.http, &dests);
    bool failed = count == 0 && requestFailed();
    // The destination named by LPDEST or PRINTER, or else the server's default.
    const char* named = count > 0 ? cups().cupsGetDefault2(server.http) : nullptr;
    failed = failed || (count > 0 && !named && requestFailed());
    const bool namedIsThere = named && cups().cupsGetDest(named, nullptr, count, dests);
    const std::string name = named ? named : "";
    cups().cupsFreeDests(count, dests);
    if (server.timedOut)
        throw noAnswer();
    if (failed)
        return serverProblem();
    if (count == 0)
        return failure(TRANSLATABLE("Printer", "The report could not be printed: no printer "
                                               "is set up. Add a printer in the system's "
                                               "printer settings, then print again."));
    if (!name.empty() && !namedIsThere)
        //: %1 is the printer's name.
        return failure(TRANSLATABLE("Printer", "The report could not be printed: the default "
                                               "printer %1 is not set up any more. Choose "
                                               "another default printer in the system's "
                                               "printer settings, then print again."),
                       fromCups(name.c_str()));
    // A default that is there and still not found is the user's own choice, from lpoptions.
    if (namedIsThere)
        return failure(TRANSLATABLE("Printer", "The report could not be printed: the default "
                                               "printer you chose is not set up any more. "
                                               "Choose another default printer in the "
                                               "system's printer settings, then print "
                                               "again."));
    return failure(TRANSLATABLE("Printer", "The report could not be printed: no printer is "
                                           "chosen as the default. Choose one in the "
                                           "system's printer settings, then print again."));
}

cups_dest_t* defaultDestination(const Connection& server) {
    cups_dest_t* dest = cups().cupsGetNamedDest(server.http, nullptr, nullptr);
    if (dest)
        return dest;
    if (server.timedOut)
        throw noAnswer();
    if (requestFailed())
        throw serverProblem();
    throw noDefault(server);
}

struct FreeDestInfo {
    void operator()(cups_dinfo_t* info) const { cups().cupsFreeDestInfo(info); }
};

// Sizes and margins in libcups and IPP come in hundredths of a millimetre.
QPageSize pageSize(int width, int length) {
    return QPageSize(QSizeF(width / 100.0, length / 100.0), QPageSize::Millimeter);
}

// What a print server knows of one destination's paper.
struct DestinationMedia {
    const Connection& server;
    cups_dest_t* dest;
    cups_dinfo_t* info;

    // The named media, with the margins the printer gives it; a name the printer does not list
    // still gives its size, with no margins known.
    std::optional<Paper> named(const char* name) const {
        cups_size_t media{};
        if (info &&
            cups().cupsGetDestMediaByName(server.http, dest, info, name, CUPS_MEDIA_FLAGS_DEFAULT,
                                          &media) &&
            media.width > 0 && media.length > 0)
            return Paper{pageSize(media.width, media.length),
                         QMarginsF(media.left, media.top, media.right, media.bottom) / 100.0};
        if (server.timedOut)
            throw noAnswer();
        const pwg_media_t* known = standardSize(name);
        if (!known)
            return std::nullopt;
        return Paper{pageSize(known->width, known->length), {}};
    }

    // The queue's default media-col: its size and margins.
    std::optional<Paper> defaultCollection() const {
        ipp_attribute_t* attribute =
            info ? cups().cupsFindDestDefault(server.http, dest, info, "media-col") : nullptr;
        ipp_t* col = attribute ? cups().ippGetCollection(attribute, 0) : nullptr;
        ipp_attribute_t* sizeAttribute =
            col ? cups().ippFindAttribute(col, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
        ipp_t* size = sizeAttribute ? cups().ippGetCollection(sizeAttribute, 0) : nullptr;
        if (!size)
            return std::nullopt;
        const int width = integer(size, "x-dimension");
        const int length = integer(size, "y-dimension");
        if (width <= 0 || length <= 0)
            return std::nullopt;
        return Paper{pageSize(width, length),
                     QMarginsF(integer(col, "media-left-margin"), integer(col, "media-top-margin"),
                               integer(col, "media-right-margin"),
                               integer(col, "media-bottom-margin")) /
                         100.0};
    }

    // The name of the queue's default media.
    const char* defaultName() const {
        ipp_attribute_t* attribute =
            info ? cups().cupsFindDestDefault(server.http, dest, info, "media") : nullptr;
        return attribute ? cups().ippGetString(attribute, 0, nullptr) : nullptr;
    }

    static const pwg_media_t* standardSize(const char* name) {
        const pwg_media_t* known = cups().pwgMediaForPWG(name);
        if (!known)
            known = cups().pwgMediaForLegacy(name);
        return known && known->width > 0 && known->length > 0 ? known : nullptr;
    }

    static int integer(ipp_t* collection, const char* name) {
        ipp_attribute_t* attribute = cups().ippFindAttribute(collection, name, IPP_TAG_INTEGER);
        return attribute ? cups().ippGetInteger(attribute, 0) : 0;
    }
};

// The paper of the destination: the media its options name (the user's, or the queue's own,
// where an administrator's change of the queue's media also lands); failing that, the queue's
// default media, however the queue was made (a driver's PPD, a driverless printer); failing
// that, nothing.
std::optional<Paper> destinationPaper(const Connection& server, cups_dest_t* dest) {
    const std::unique_ptr<cups_dinfo_t, FreeDestInfo> info{
        cups().cupsCopyDestInfo(server.http, dest)};
    if (server.timedOut)
        throw noAnswer();
    const DestinationMedia media{server, dest, info.get()};
    if (const char* chosen = cups().cupsGetOption("media", dest->num_options, dest->options))
        if (std::optional<Paper> paper = media.named(chosen))
            return paper;
    std::optional<Paper> collection = media.defaultCollection();
    if (server.timedOut)
        throw noAnswer();
    if (collection)
        return collection;
    const char* name = media.defaultName();
    return name ? media.named(name) : std::nullopt;
}

// What one print asks of the server, gathered on the worker thread and used on the GUI thread.
struct PrintJob {
    std::unique_ptr<Connection> server;
    Destination dest;
    std::optional<Paper> paper;
};

// Hands the document over in one stream, so that no copy of it is ever left in a file; the
// queue lists it by its title.
void send(const PrintJob& job, const std::string& title, const std::string& pdf) {
    const Connection& server = *job.server;
    cups_dest_t* dest = job.dest.get();
    auto refused = [&] {
        if (server.timedOut)
            return noAnswer();
        const QString printer = fromCups(dest->name);
        switch (cups().cupsLastError()) {
        case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
            //: %1 is the printer's name.
            return failure(TRANSLATABLE("Printer", "The report could not be printed: the "
                                                   "printer %1 is not accepting jobs. Let it "
                                                   "accept jobs in the system's printer "
                                                   "settings, then print again."),
                           printer);
        case IPP_STATUS_ERROR_NOT_FOUND:
            //: %1 is the printer's name.
            return failure(TRANSLATABLE("Printer", "The report could not be printed: the "
                                                   "printer %1 is not set up any more. "
                                                   "Choose another default printer in the "
                                                   "system's printer settings, then print "
                                                   "again."),
                           printer);
        default:
            break;
        }
        const QString reason = cupsReason();
        if (reason.isEmpty())
            //: %1 is the printer's name.
            return failure(TRANSLATABLE("Printer", "The report could not be printed: the "
                                                   "printer %1 did not take the report: no "
                                                   "reason given."),
                           printer);
        //: %1 is the printer's name, %2 the print service's own words without a final full stop.
        return failure(TRANSLATABLE("Printer", "The report could not be printed: the printer "
                                               "%1 did not take the report: %2."),
                       printer, reason);
    };
    const int id = cups().cupsCreateJob(server.http, dest->name, title.c_str(), dest->num_options,
                                        dest->options);
    if (id == 0)
        throw refused();
    bool sent = cups().cupsStartDocument(server.http, dest->name, id, "report.pdf",
                                         CUPS_FORMAT_AUTO, 1) == HTTP_STATUS_CONTINUE;
    sent = sent &&
           cups().cupsWriteRequestData(server.http, pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE;
    // Ends the request even after a failed write, so that the server's answer can be read.
    const bool finished =
        cups().cupsFinishDocument(server.http, dest->name) <= IPP_STATUS_OK_EVENTS_COMPLETE;
    // Where no answer came, libcups leaves the last error as the job's creation left it.
    if (sent && finished && !server.timedOut)
        return;
    const PrinterError error = refused();
    if (!server.timedOut)
        cups().cupsCancelJob2(server.http, dest->name, id, 0);
    throw error;
}

// Shows the busy cursor while it lives.
struct BusyCursor {
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Input given to a waiting window: dropped, so that clicks and keys made while the printer was
// silent do not all act at once when it answers.
class DropInput final : public QObject {
  public:
    DropInput() { QCoreApplication::instance()->installEventFilter(this); }
    ~DropInput() override { QCoreApplication::instance()->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::InputMethod:
        case QEvent::Close:
            return true;
        default:
            return false;
        }
    }
};

// Runs a network exchange on a thread of its own and returns when it is over, throwing what it
// threw. Meanwhile the window keeps repainting and answering the window manager, but takes no
// input: no other handler can run before this one has finished.
void waitAside(const std::function<void()>& exchange) {
    std::exception_ptr failure;
    std::unique_ptr<QThread> worker{QThread::create([&] {
        try {
            exchange();
        } catch (...) {
            failure = std::current_exception();
        }
    })};
    QEventLoop waiting;
    QObject::connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    worker->start();
    // The loop holds user input back rather than dropping it; it is dropped here.
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    {
        const DropInput drop;
        QCoreApplication::processEvents();
    }
    worker->wait();
    if (failure)
        std::rethrow_exception(failure);
}

// The page's reader: the user's language, as Pango and fontconfig name it ("ja-JP", "zh-TW"),
// and the faces for it; the program's direction; and the report's heading as the document's
// title. Read on the window's thread.
PageSettings pageSettings() {
    const QString language = runtime::userLanguage();
    const QString tag = language.isEmpty() ? QString() : QLocale(language).name();
    PageSettings settings;
    settings.language = QString(tag).replace('_', '-').toStdString();
    // Liberation Sans, the report's face, comes with the package; where it lacks the reader's
    // language, the face fontconfig chooses for it comes next: Han in the reader's forms.
    for (const QString& family : runtime::facesFor("Liberation Sans", tag))
        settings.faces.push_back(family.toStdString());
    settings.rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    settings.title = runtime::translated(runtime::reportTitle);
    return settings;
}

// The document of the lines on the sheet.
std::string drawn(const std::vector<std::string>& lines, const Sheet& sheet,
                  const PageSettings& settings) {
    try {
        return drawPages(lines, sheet, settings);
    } catch (const PageError& error) {
        qWarning("The page could not be drawn: %s", error.what());
        throw failure(TRANSLATABLE("Printer", "The report could not be printed: the page "
                                              "could not be prepared for printing."));
    }
}

class CupsPrinter final : public runtime::Printer {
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
        const BusyCursor busy;
        const PageSettings settings = pageSettings();
        PrintJob job;
        waitAside([&] {
            job.server = std::make_unique<Connection>();
            job.dest.reset(defaultDestination(*job.server));
            job.paper = destinationPaper(*job.server, job.dest.get());
            send(job, settings.title,
                 drawn(lines, sheetOf(job.paper.value_or(Paper{localePaper(), {}})), settings));
        });
    }

  private:
    std::vector<std::string> lines_;
};

} // namespace

std::unique_ptr<runtime::Printer> makeCupsPrinter() {
    return std::make_unique<CupsPrinter>();
}

} // namespace printing
