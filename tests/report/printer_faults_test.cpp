// SPDX-License-Identifier: GPL-3.0-or-later
// The report printed while the private print server fails in the ways a real one does. Each ends
// in the report's box or in a queued job, as the server decides; the window never goes and keeps
// its state.

#include "support/cups_window_fixture.h"
#include "support/ipp_relay.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <pwd.h>
#include <string_view>
#include <unistd.h>
#include <vector>

using cupstest::printedLines;
using cupstest::PrivateCups;

namespace {

class PrinterFaults;

// What the server makes of the print: a box that says `box`, word for word, or (no box) a job.
struct Fault {
    const char* name;
    std::function<void(PrinterFaults&)> make;
    const char* printCommand; // "Command4" or the File menu's "Print"
    const char* box;          // nullptr: the job is queued
};

void PrintTo(const Fault& fault, std::ostream* os) {
    *os << fault.name;
}

class PrinterFaults : public CupsWindowTest, public ::testing::WithParamInterface<Fault> {
  public:
    PrivateCups& server() { return cups; }

    // The print reaches the server through the relay, which can stop at any of its exchanges.
    cupstest::IppRelay& throughRelay() {
        qputenv("CUPS_SERVER", relay.socket().toLocal8Bit());
        return relay;
    }

    // Once the print waits for the answer to a request of this operation, does `then` and lets
    // the request go on.
    void whenWaitingAt(int operation, std::function<void()> then) {
        throughRelay().holdAt(operation);
        waitingAt.setInterval(20);
        QObject::connect(&waitingAt, &QTimer::timeout, [this, then = std::move(then)] {
            if (!relay.holding())
                return;
            waitingAt.stop();
            then();
            relay.release();
        });
        waitingAt.start();
    }

  protected:
    // Prints and expects the fault's outcome, with the window as it was and the program alive.
    void printThrough(const Fault& fault, std::size_t jobsBefore) {
        const ControlState before = state();
        boxes.clear();
        if (fault.box)
            boxes.answerOk();
        printWith(fault.printCommand);
        if (fault.box) {
            ASSERT_EQ(boxes.seen().size(), 1u) << "expected the box that says why";
            EXPECT_EQ(boxes.seen()[0].text.toStdString(), fault.box);
            EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Warning);
            EXPECT_EQ(cups.jobFiles().size(), jobsBefore) << "a refused report left a job";
        } else {
            EXPECT_TRUE(boxes.seen().empty()) << boxes.seen()[0].text.toStdString();
            const std::vector<std::string> jobs = cups.waitForJobTexts(jobsBefore + 1);
            EXPECT_EQ(printedLines(jobs.back()),
                      (std::vector<std::string>{"Conversion Report", "Drovanek",
                                                "10 Feet Is Converted Into3.048 Metres"}));
        }
        EXPECT_EQ(state(), before);
        EXPECT_TRUE(exits.statuses.empty()) << "the program ended";
    }

    void TearDown() override {
        CupsWindowTest::TearDown();
        if (HasFailure())
            std::cerr << "The requests through the relay: " << relay.operationsSeen() << "\n";
        qputenv("CUPS_SERVER", cupsServer);
        qunsetenv("PRINTER");
        qputenv("HOME", home);
    }

    const QByteArray home = qgetenv("HOME");
    const QByteArray cupsServer = qgetenv("CUPS_SERVER");
    // In front of cups, which has pointed this process at its socket.
    cupstest::IppRelay relay{qEnvironmentVariable("CUPS_SERVER")};
    QTimer waitingAt;

    // A server left hung by a fault is woken once the program has had a minute to give up.
    cupstest::Watchdog watchdog{cups};
};

void disable(PrinterFaults& test) {
    test.server().admin("cupsdisable", {PrivateCups::queue});
}
void reject(PrinterFaults& test) {
    test.server().admin("cupsreject", {"-r", "closed for the test", PrivateCups::queue});
}
// A printer that is nobody's default.
void onlyAnotherPrinter(PrinterFaults& test) {
    test.server().removeQueue();
    test.server().admin("lpadmin", {"-p", "Spare", "-E", "-v", "file:///dev/null"});
}

// The user's default printer, named in the environment, is not on the server.
void defaultPrinterGone(PrinterFaults&) {
    qputenv("PRINTER", "Gone");
}

// The user's own default printer, chosen with lpoptions -d, is not on the server.
void chosenPrinterGone(PrinterFaults&) {
    static const QTemporaryDir home;
    QDir(home.path()).mkpath(".cups");
    QFile lpoptions(home.filePath(".cups/lpoptions"));
    if (!lpoptions.open(QIODevice::WriteOnly) || lpoptions.write("Default Gone\n") < 0)
        throw std::runtime_error("cannot write " + lpoptions.fileName().toStdString());
    qputenv("HOME", home.path().toLocal8Bit());
}

// The administrator does not let the user print on the queue.
void userMayNotPrint(PrinterFaults& test) {
    const passwd* user = getpwuid(geteuid());
    if (!user)
        throw std::runtime_error("cannot name the user running the test");
    test.server().admin("lpadmin",
                        {"-p", PrivateCups::queue, "-u", QString("deny:") + user->pw_name});
}

// The server fails inside at each request of these operations, as the printer is looked up.
std::function<void(PrinterFaults&)> serverFailingAt(std::vector<int> operations) {
    return [operations](PrinterFaults& test) {
        for (const int operation : operations)
            test.throughRelay().answerAt(operation, "HTTP/1.1 500 Internal Server Error\r\n"
                                                    "Content-Length: 0\r\n\r\n");
    };
}

// The printer is removed after the program found it and before it asked for the job.
void removedBeforeTheJob(PrinterFaults& test) {
    test.whenWaitingAt(cupstest::ipp::createJob, [&test] { test.server().removeQueue(); });
}

// With no default printer, the server stops answering when asked which printers it has.
void hungWhenAskedForItsPrinters(PrinterFaults& test) {
    test.server().removeQueue();
    test.throughRelay().holdAt(cupstest::ipp::getPrinters);
}

// The server stops answering, every exchange before answered.
void hungAtCreateJob(PrinterFaults& test) {
    test.throughRelay().holdAt(cupstest::ipp::createJob);
}
void hungAtSendDocument(PrinterFaults& test) {
    test.throughRelay().holdAt(cupstest::ipp::sendDocument);
}

// Every print failure's words as the box shows them, each beside the situation that brings it.
// Not here: those of a broken installation (libcups missing, or without a function the program
// calls) and of a page the PDF writer cannot begin, which nothing a user does brings about.
// clang-format off
const Fault faults[] = {
    {"ServerStoppedBeforeAPrint", [](PrinterFaults& t) { t.server().stop(); }, "Command4",
     "The report could not be printed: no print service is running. Start the print service "
     "(CUPS), then print again."},
    {"ServerHung", [](PrinterFaults& t) { t.server().pause(); }, "Print",
     "The report could not be printed: the print service did not answer in time. Wait a moment, "
     "or restart the print service, then print again."},
    {"ServerHungAtCreateJob", hungAtCreateJob, "Command4",
     "The report could not be printed: the print service did not answer in time. Wait a moment, "
     "or restart the print service, then print again."},
    {"ServerHungAtSendDocument", hungAtSendDocument, "Print",
     "The report could not be printed: the print service did not answer in time. Wait a moment, "
     "or restart the print service, then print again."},
    {"ServerHungWhenAskedForItsPrinters", hungWhenAskedForItsPrinters, "Command4",
     "The report could not be printed: the print service did not answer in time. Wait a moment, "
     "or restart the print service, then print again."},
    {"ServerFailingWhenAskedForItsDefault", serverFailingAt({cupstest::ipp::getDefault}),
     "Command4",
     "The report could not be printed: the print service reported a problem: Internal Server "
     "Error."},
    {"ServerFailingWhenAskedForItsPrinters",
     serverFailingAt({cupstest::ipp::getDefault, cupstest::ipp::getPrinters}), "Print",
     "The report could not be printed: the print service reported a problem: Internal Server "
     "Error."},
    {"QueueDisabled", disable, "Command4", nullptr},
    {"QueueDisabledByMenu", disable, "Print", nullptr},
    {"QueueRejectingJobs", reject, "Command4",
     "The report could not be printed: the printer Office is not accepting jobs. Let it accept "
     "jobs in the system's printer settings, then print again."},
    {"QueueDisabledAndRejecting", [](PrinterFaults& t) { disable(t); reject(t); }, "Print",
     "The report could not be printed: the printer Office is not accepting jobs. Let it accept "
     "jobs in the system's printer settings, then print again."},
    {"UserMayNotPrintOnTheQueue", userMayNotPrint, "Command4",
     "The report could not be printed: the printer Office did not take the report: Not allowed "
     "to print."},
    {"PrinterRemovedBeforeTheJob", removedBeforeTheJob, "Print",
     "The report could not be printed: the printer Office is not set up any more. Choose another "
     "default printer in the system's printer settings, then print again."},
    {"NoDefaultDestination", [](PrinterFaults& t) { t.server().removeQueue(); }, "Print",
     "The report could not be printed: no printer is set up. Add a printer in the system's "
     "printer settings, then print again."},
    {"APrinterButNoDefault", onlyAnotherPrinter, "Command4",
     "The report could not be printed: no printer is chosen as the default. Choose one in the "
     "system's printer settings, then print again."},
    {"DefaultPrinterGone", defaultPrinterGone, "Command4",
     "The report could not be printed: the default printer Gone is not set up any more. Choose "
     "another default printer in the system's printer settings, then print again."},
    {"ChosenPrinterGone", chosenPrinterGone, "Print",
     "The report could not be printed: the default printer you chose is not set up any more. "
     "Choose another default printer in the system's printer settings, then print again."},
};
// clang-format on

const Fault& fault(std::string_view name) {
    return *std::ranges::find(faults, name, &Fault::name);
}

TEST_P(PrinterFaults, EndInTheBoxOrAQueuedJobAndTheWindowStays) {
    convert("10", 4);
    GetParam().make(*this);
    printThrough(GetParam(), 0);
}

INSTANTIATE_TEST_SUITE_P(Each, PrinterFaults, ::testing::ValuesIn(faults),
                         [](const auto& info) { return std::string(info.param.name); });

class PrintersGoingAway : public PrinterFaults {};

TEST_F(PrintersGoingAway, ServerStoppedBetweenTwoPrints) {
    convert("10", 4);
    click("Command4");
    cups.waitForJobTexts(1);
    cups.stop();
    printThrough({"", nullptr, "Print", fault("ServerStoppedBeforeAPrint").box}, 1);
}

TEST_F(PrintersGoingAway, ServerHungAfterTakingTheConnection) {
    convert("10", 4);
    cups.pause();
    // What the user sees while the print waits: a busy cursor over a window that still works.
    std::optional<Qt::CursorShape> cursorWhileWaiting;
    QTimer::singleShot(std::chrono::seconds(1), [&] {
        if (const QCursor* cursor = QGuiApplication::overrideCursor())
            cursorWhileWaiting = cursor->shape();
    });
    {
        const cupstest::Watchdog watchdog(cups);
        printThrough({"", nullptr, "Command4", fault("ServerHung").box}, 0);
    }
    cups.resume();
    EXPECT_EQ(cursorWhileWaiting, Qt::BusyCursor) << "no busy cursor, or no events while waiting";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the busy cursor stayed";
}

} // namespace
