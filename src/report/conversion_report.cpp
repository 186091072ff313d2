// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/conversion_report.h"

#include "report/report_lines.h"
#include "runtime/translation.h"
#include "window/converter.h"

namespace {

UnitCaption unitOf(const Label& label) {
    return {label.caption(), std::string(label.unit())};
}

ReportFields readFields(Converter& form) {
    ReportFields fields;
    for (const Mode& mode : modeTable)
        fields.selected[static_cast<std::size_t>(mode.number - 1)] =
            form.option(mode.number).value();
    fields.value = form.Text1.text();
    fields.valueUnit = unitOf(form.Label1);
    fields.ounces = form.Text2.text();
    fields.ouncesUnit = unitOf(form.Label2);
    fields.result = form.Text3.text();
    fields.resultUnit = unitOf(form.Label3);
    fields.rightToLeft = form.layoutDirection() == Qt::RightToLeft;
    return fields;
}

void printReport(Converter& form) {
    runtime::Printer& printer = form.services().printer;
    try {
        for (const ReportLine& line : reportLines(readFields(form), form.services().notation))
            printer.printLine(line);
        printer.endDocument();
    } catch (const runtime::PrinterError& error) {
        // A missing printer is no reason to lose the window. The printer says why, and what to do
        // about it, in a whole sentence of the user's language.
        form.services().boxes.show(error.what(), runtime::Buttons::OkExclamation);
    }
}

} // namespace

void Command4_Click(Converter& form) {
    printReport(form);
}
void print_Click(Converter& form) {
    printReport(form);
}
