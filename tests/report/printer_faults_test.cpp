// SPDX-License-Identifier: GPL-3.0-or-later
// The report printed while the private print server fails in the ways a real one does. Each ends
// in the report's box or in a queued job, as the server decides; the window never goes and keeps
// its state.

#include "support/cups_window_fixture.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTimer>
#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>

using cupstest::printedLines;
using cupstest::PrivateCups;

namespace {

// What the server makes of the print: a box that starts with `reason`, or (no reason) a job.
struct Fault {
    const char* name;
    std::function<void(PrivateCups&)> make;
    const char* printCommand; // "Command4" or the File menu's "Print"
    const char* reason;       // nullptr: the job is queued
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

// clang-format off
const Fault faults[] = {
    {"ServerStoppedBeforeAPrint",    [](PrivateCups& c) { c.stop(); },                  "Command4", "the print server cannot be reached"},
    {"QueueDisabled",                disable,                                           "Command4", nullptr},
    {"QueueDisabledByMenu",          disable,                                           "Print",    nullptr},
    {"QueueRejectingJobs",           reject,                                            "Command4", "the printer Office did not take the job: "},
    {"QueueDisabledAndRejecting",    [](PrivateCups& c) { disable(c); reject(c); },     "Print",    "the printer Office did not take the job: "},
    {"NoDefaultDestination",         [](PrivateCups& c) { c.removeQueue(); },           "Print",    "no default printer is set up"},
    {"APrinterButNoDefault",         onlyAnotherPrinter,                                "Command4", "no default printer is set up"},
};
// clang-format on

class PrinterFaults : public CupsWindowTest, public ::testing::WithParamInterface<Fault> {
  protected:
    // Prints and expects the fault's outcome, with the window as it was and the program alive.
    void printThrough(const Fault& fault, std::size_t jobsBefore) {
        const ControlState before = state();
        boxes.clear();
        if (fault.reason)
            boxes.answerOk();
        printWith(fault.printCommand);
        if (fault.reason) {
            ASSERT_EQ(boxes.seen().size(), 1u) << "expected the box that says why";
            const std::string said = boxes.seen()[0].text.toStdString();
            EXPECT_TRUE(
                said.starts_with("The report could not be printed: " + std::string(fault.reason)))
                << said;
            EXPECT_TRUE(said.ends_with(".")) << said;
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
    printThrough({"", nullptr, "Print", "the print server cannot be reached"}, 1);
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
        printThrough({"", nullptr, "Command4", "the print server did not answer in time"}, 0);
    }
    cups.resume();
    EXPECT_EQ(cursorWhileWaiting, Qt::BusyCursor) << "no busy cursor, or no events while waiting";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the busy cursor stayed";
}

} // namespace
