// SPDX-License-Identifier: GPL-3.0-or-later
// Print: a click on the converter's Print button, to the job accepted by a private CUPS server,
// against a floor that prints the same five lines with QPrinter to the same server.
#include "printing/cups_printer.h"
#include "program/routes.h"
#include "quiet_boxes.h"
#include "samples.h"
#include "support/private_cups.h"
#include "window/converter.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <cstdio>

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

} // namespace

int main(int argc, char** argv) {
    bench::useOffscreenPlatform();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    try {
        cupstest::PrivateCups cups;
        // A stopped queue still accepts jobs; it only runs no filters beside the figures.
        cups.admin("cupsdisable", {cupstest::PrivateCups::queue});

        QuietBoxes boxes;
        const std::unique_ptr<runtime::Printer> printer = printing::makeCupsPrinter();
        runtime::ImmediateExit process;
        // The samples are written in the C locale's notation, whatever the machine's locale.
        Converter form({boxes, *printer, process, runtime::NumberNotation{}});
        routeEvents(form, converterRoutes);
        form.Option3.select();
        form.show();
        form.Text1.setText("10");
        form.Text2.setText("4");
        form.control<QPushButton>("Command1").click();
        auto& print = form.control<QPushButton>("Command4");

        // The report the converter prints for that window: title, signature, the conversion.
        const QStringList lines{"Conversion Report", "Drovanek", "",
                                QString::fromStdString(form.Text1.text() + " " +
                                                       form.Label1.caption() + form.Text2.text() +
                                                       " " + form.Label2.caption() +
                                                       " Is Converted into" + form.Text3.text() +
                                                       " " + form.Label3.caption()),
                                ""};

        std::size_t jobs = 0;
        const bench::Pair pair = bench::runInterleaved(
            "print",
            [&](benchmark::State& state) {
                for (auto _ : state) {
                    print.click();
                    ++jobs;
                }
                if (!boxes.said.empty())
                    state.SkipWithError(boxes.said.c_str());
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
        if (cups.jobFiles().size() != jobs)
            throw std::runtime_error("the server took " + std::to_string(cups.jobFiles().size()) +
                                     " jobs of " + std::to_string(jobs));

        std::vector<double> converter, floor;
        for (double us : pair.converter)
            converter.push_back(us / 1000);
        for (double us : pair.floor)
            floor.push_back(us / 1000);
        bench::Row row{"Print, click to job accepted", "ms", 1, converter, floor};
        row.target = "≤ 1.10";
        bench::printRow(row);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "print_bench: %s\n", error.what());
        return 1;
    }
}
