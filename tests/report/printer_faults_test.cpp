// SPDX-License-Identifier: GPL-3.0-or-later
// The report printed while the private print server fails in the ways a real one does. Each ends
// in the report's box or in a queued job, as the server decides; the window never goes and keeps
// its state.

#include "support/cups_window_fixture.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>

using cupstest::printedLines;
using cupstest::PrivateCups;

namespace {

// What the server makes of the print: a box that says `box`, or (no box) a job.
struct Fault {
    const char* name;
    std::function<void(PrivateCups&)> make;
    const char* printCommand; // "Command4" or the File menu's "Print"
    const char* box;          // nullptr: the job is queued
};

void disable(PrivateCups& cups) {
    cups.admin("cupsdisable", {PrivateCups::queue});
}
void reject(PrivateCups& cups) {
    cups.admin("cupsreject", {"-r", "closed for the test", PrivateCups::queue});
}
// A printer that is nobody's default.
void onlyAnotherPrinter(PrivateCups& cups) {
    cups.removeQueue();
    cups.admin("lpadmin", {"-p", "Spare", "-E", "-v", "file:///dev/null"});
}

// The user's default printer, named in the environment, is not on the server.
void defaultPrinterGone(PrivateCups&) {
    qputenv("PRINTER", "Gone");
}

// The user's own default printer, chosen with lpoptions -d, is not on the server.
void chosenPrinterGone(PrivateCups&) {
    static const QTemporaryDir home;
    QDir(home.path()).mkpath(".cups");
    QFile lpoptions(home.filePath(".cups/lpoptions"));
    if (!lpoptions.open(QIODevice::WriteOnly) || lpoptions.write("Default Gone\n") < 0)
        throw std::runtime_error("cannot write " + lpoptions.fileName().toStdString());
    qputenv("HOME", home.path().toLocal8Bit());
}

const char* const noService = "The report could not be printed: no print service is running. "
                              "Start the print service (CUPS), then print again.";
const char* const notAccepting =
    "The report could not be printed: the printer Office is not accepting jobs. Let it accept "
    "jobs in the system's printer settings, then print again.";
const char* const noPrinter = "The report could not be printed: no printer is set up. Add a "
                              "printer in the system's printer settings, then print again.";
const char* const noDefault =
    "The report could not be printed: no printer is chosen as the default. Choose one in the "
    "system's printer settings, then print again.";
const char* const defaultGone =
    "The report could not be printed: the default printer Gone is not set up any more. Choose "
    "another default printer in the system's printer settings, then print again.";
const char* const chosenGone =
    "The report could not be printed: the default printer you chose is not set up any more. "
    "Choose another default printer in the system's printer settings, then print again.";
const char* const noAnswer =
    "The report could not be printed: the print service did not answer in time. Wait a moment, "
    "or restart the print service, then print again.";

// clang-format off
const Fault faults[] = {
    {"ServerStoppedBeforeAPrint",    [](PrivateCups& c) { c.stop(); },                  "Command4", noService},
    {"ServerHung",                   [](PrivateCups& c) { c.pause(); },                 "Print",    noAnswer},
    {"QueueDisabled",                disable,                                           "Command4", nullptr},
    {"QueueDisabledByMenu",          disable,                                           "Print",    nullptr},
    {"QueueRejectingJobs",           reject,                                            "Command4", notAccepting},
    {"QueueDisabledAndRejecting",    [](PrivateCups& c) { disable(c); reject(c); },     "Print",    notAccepting},
    {"NoDefaultDestination",         [](PrivateCups& c) { c.removeQueue(); },           "Print",    noPrinter},
    {"APrinterButNoDefault",         onlyAnotherPrinter,                                "Command4", noDefault},
    {"DefaultPrinterGone",           defaultPrinterGone,                                "Command4", defaultGone},
    {"ChosenPrinterGone",            chosenPrinterGone,                                 "Print",    chosenGone},
};
// clang-format on

void PrintTo(const Fault& fault, std::ostream* os) {
    *os << fault.name;
}

class PrinterFaults : public CupsWindowTest, public ::testing::WithParamInterface<Fault> {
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
        qunsetenv("PRINTER");
        qputenv("HOME", home);
    }

    const QByteArray home = qgetenv("HOME");

    // A server left hung by a fault is woken once the program has had a minute to give up.
    cupstest::Watchdog watchdog{cups};
};

TEST_P(PrinterFaults, EndInTheBoxOrAQueuedJobAndTheWindowStays) {
    convert("10", 4);
    GetParam().make(cups);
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
    printThrough({"", nullptr, "Print", noService}, 1);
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
        printThrough({"", nullptr, "Command4", noAnswer}, 0);
    }
    cups.resume();
    EXPECT_EQ(cursorWhileWaiting, Qt::BusyCursor) << "no busy cursor, or no events while waiting";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the busy cursor stayed";
}

} // namespace
