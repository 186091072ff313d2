// SPDX-License-Identifier: GPL-3.0-or-later
// Print: the converter's Ctrl+P (print_Click), to the job accepted by a private CUPS server,
// against a floor that prints the same five lines with QPrinter to the same server. Twice: the
// first print of a process, which loads the print libraries, each in a process of its own; and
// the prints after it, in one process.
#include "printing/cups_printer.h"
#include "program/routes.h"
#include "quiet_boxes.h"
#include "report/conversion_report.h"
#include "samples.h"
#include "support/private_cups.h"
#include "support/processes.h"
#include "window/converter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// The least Qt does to print lines: a printer on the default destination, one painter.
void printFloor(const QStringList& lines) {
    QPrinter printer(QPrinter::HighResolution);
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error("the floor cannot print");
    const QFontMetricsF metrics(painter.font(), painter.device());
    double y = metrics.ascent();
    for (const QString& line : lines) {
        painter.drawText(QPointF(0, y), line);
        y += metrics.lineSpacing();
    }
    painter.end();
}

// The converter's window after converting 10 lb 4 oz, ready to print.
struct ConvertedWindow {
    ConvertedWindow() {
        routeEvents(form, converterRoutes);
        form.Option3.select();
        form.show();
        form.Text1.setText("10");
        form.Text2.setText("4");
        form.control<QPushButton>("Command1").click();
    }

    // The report the converter prints for that window: title, signature, the conversion.
    QStringList lines() const {
        return {"Conversion Report", "Drovanek", "",
                QString::fromStdString(form.Text1.text() + " " + form.Label1.caption() +
                                       form.Text2.text() + " " + form.Label2.caption() +
                                       " Is Converted into" + form.Text3.text() + " " +
                                       form.Label3.caption()),
                ""};
    }

    QuietBoxes boxes;
    const std::unique_ptr<runtime::Printer> printer = printing::makeCupsPrinter();
    runtime::ImmediateExit process;
    // The samples are written in the C locale's notation, whatever the machine's locale.
    Converter form{{boxes, *printer, process, runtime::NumberNotation{}}};
};

// One first print in this process, by the converter or the floor: its milliseconds on stdout.
int firstPrint(bool floor) {
    ConvertedWindow window;
    const QStringList lines = window.lines();
    QElapsedTimer timer;
    timer.start();
    if (floor)
        printFloor(lines);
    else
        print_Click(window.form);
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (!window.boxes.said.empty())
        throw std::runtime_error(window.boxes.said);
    std::printf("%.3f\n", ms);
    return 0;
}

// First prints, each in a fresh process of this program, converter and floor in turn.
bench::Row firstPrints(const char* program) {
    bench::Row row{"Print, first of the process: Ctrl+P to job accepted", "ms", 1};
    for (int run = 0; run < bench::runs(); ++run)
        for (const bool floor : {false, true}) {
            const double ms =
                testprocess::runTool(program, {floor ? "--first-floor" : "--first-print"})
                    .trimmed()
                    .toDouble();
            (floor ? row.floor : row.converter).push_back(ms);
        }
    row.target = "≤ 1.10";
    return row;
}

} // namespace

int main(int argc, char** argv) {
    bench::useOffscreenPlatform();
    QApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    try {
        if (mode == "--first-print" || mode == "--first-floor")
            return firstPrint(mode == "--first-floor");
        benchmark::Initialize(&argc, argv);
        cupstest::PrivateCups cups;
        // A stopped queue still accepts jobs; it only runs no filters beside the figures.
        cups.admin("cupsdisable", {cupstest::PrivateCups::queue});

        const bench::Row first = firstPrints(argv[0]);
        ConvertedWindow window;
        const QStringList lines = window.lines();
        // The first prints, which load the libraries, are not among these.
        print_Click(window.form);
        printFloor(lines);
        std::size_t jobs = cups.jobFiles().size();
        const std::size_t firstJobs = jobs;
        const bench::Pair pair = bench::runInterleaved(
            "print",
            [&](benchmark::State& state) {
                for (auto _ : state) {
                    print_Click(window.form);
                    ++jobs;
                }
                if (!window.boxes.said.empty())
                    state.SkipWithError(window.boxes.said.c_str());
            },
            [&](benchmark::State& state) {
                for (auto _ : state) {
                    printFloor(lines);
                    ++jobs;
                }
            },
            [](benchmark::internal::Benchmark* b) {
                b->Iterations(1)->Unit(benchmark::kMillisecond);
            },
            bench::shortEventRuns());
        // QPrinter says nothing when CUPS refuses a job: count what the server took.
        if (cups.jobFiles().size() != jobs || firstJobs != 2 * first.converter.size() + 2)
            throw std::runtime_error("the server took " + std::to_string(cups.jobFiles().size()) +
                                     " jobs of " + std::to_string(jobs));

        bench::printRow(first);
        std::vector<double> converter, floor;
        for (double us : pair.converter)
            converter.push_back(us / 1000);
        for (double us : pair.floor)
            floor.push_back(us / 1000);
        bench::Row row{"Print, later ones: Ctrl+P to job accepted", "ms", 1, converter, floor};
        row.target = "≤ 1.10";
        bench::printRow(row);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "print_bench: %s\n", error.what());
        return 1;
    }
}
