// SPDX-License-Identifier: GPL-3.0-or-later
// Convert: a click on the converter's Convert button, to the result in Text3, against a floor
// that only sets the same three texts and captions on plain widgets.
#include "printing/cups_printer.h"
#include "program/routes.h"
#include "quiet_boxes.h"
#include "samples.h"
#include "window/converter.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>

namespace {

// Three boxes and three captions, nothing behind them.
struct Floor {
    QWidget window;
    QLineEdit* text1 = new QLineEdit(&window);
    QLineEdit* text2 = new QLineEdit(&window);
    QLineEdit* text3 = new QLineEdit(&window);
    QLabel* label1 = new QLabel(&window);
    QLabel* label2 = new QLabel(&window);
    QLabel* label3 = new QLabel(&window);

    Floor() {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* widget :
             std::initializer_list<QWidget*>{label1, text1, label2, text2, label3, text3})
            layout->addWidget(widget);
    }
};

} // namespace

int main(int argc, char** argv) {
    bench::useOffscreenPlatform();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    try {
        QuietBoxes boxes;
        const std::unique_ptr<runtime::Printer> printer = printing::makeCupsPrinter();
        runtime::ImmediateExit process;
        // The samples are written in the C locale's notation, whatever the machine's locale.
        Converter form({boxes, *printer, process, runtime::NumberNotation{}});
        routeEvents(form, converterRoutes);
        form.Option3.select();
        form.show();
        auto& convert = form.control<QPushButton>("Command1");
        auto& text1 = form.control<QLineEdit>("Text1");
        auto& text2 = form.control<QLineEdit>("Text2");

        // Each click follows new input, as in use: 10 lb 4 oz, then 12 lb 9 oz, in turn, in the
        // pounds-and-ounces mode the window opens in. The floor is given the converter's results.
        struct Input {
            QString pounds, ounces;
            QString result = {}, poundsUnit = {}, ouncesUnit = {}, resultUnit = {};
        };
        Input inputs[] = {{"10", "4"}, {"12", "9"}};
        for (Input& input : inputs) {
            text1.setText(input.pounds);
            text2.setText(input.ounces);
            convert.click();
            if (!boxes.said.empty())
                throw std::runtime_error("Convert said: " + boxes.said);
            input.result = QString::fromStdString(form.Text3.text());
            input.poundsUnit = QString::fromStdString(form.Label1.caption());
            input.ouncesUnit = QString::fromStdString(form.Label2.caption());
            input.resultUnit = QString::fromStdString(form.Label3.caption());
        }

        Floor floor;
        floor.window.show();
        QApplication::processEvents();

        const bench::Pair pair = bench::runInterleaved(
            "convert",
            [&](benchmark::State& state) {
                std::size_t turn = 0;
                for (auto _ : state) {
                    const Input& input = inputs[turn++ % 2];
                    text1.setText(input.pounds);
                    text2.setText(input.ounces);
                    convert.click();
                }
            },
            [&](benchmark::State& state) {
                std::size_t turn = 0;
                for (auto _ : state) {
                    const Input& input = inputs[turn++ % 2];
                    floor.text1->setText(input.pounds);
                    floor.text2->setText(input.ounces);
                    floor.text3->setText(input.result);
                    floor.label1->setText(input.poundsUnit);
                    floor.label2->setText(input.ouncesUnit);
                    floor.label3->setText(input.resultUnit);
                }
            },
            [](benchmark::internal::Benchmark* b) {
                b->MinTime(0.2)->Unit(benchmark::kMicrosecond);
            });
        if (!boxes.said.empty())
            throw std::runtime_error("Convert said: " + boxes.said);

        bench::Row row{"Convert, click to Text3", "µs", 2, pair.converter, pair.floor};
        row.maxRatio = 2;
        row.target = "≤ 2, < 50 µs";
        row.otherwiseMet = bench::summarise(pair.converter).median < 50;
        bench::printRow(row);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "convert_bench: %s\n", error.what());
        return 1;
    }
}
