// SPDX-License-Identifier: GPL-3.0-or-later
// The report printed from the real window through the real printer service to a real CUPS
// server that the test starts for itself.

#include "support/cups_window_fixture.h"

#include <iostream>
#include <memory>

using cupstest::printedLines;
using cupstest::PrivateCups;

namespace {

using Lines = std::vector<std::string>;

// pdftotext folds runs of blanks and keeps no blank lines; exact spacing is the report table's.
Lines printedReport(const std::string& modeLine) {
    return {"Conversion Report", "Drovanek", modeLine};
}

class PrintToCups : public CupsWindowTest {
  protected:
    // Prints with the window in its state and expects the report's box saying `said`, the
    // window as it was and no job.
    void expectRefusal(const char* printCommand, const std::string& says) {
        const ControlState before = state();
        boxes.clear();
        boxes.answerOk();
        printWith(printCommand);
        ASSERT_EQ(boxes.seen().size(), 1u)
            << "expected the one box that says the report was not printed";
        const std::string said = boxes.seen()[0].text.toStdString();
        EXPECT_EQ(said, says);
        EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Warning);
        EXPECT_EQ(state(), before);
        EXPECT_TRUE(exits.statuses.empty()) << "the program ended";
    }
};

TEST_F(PrintToCups, PrintButtonAndFileMenuEachMakeOneJobOfTheReport) {
    convert("212", 1);
    click("Command4");
    chooseMenuItem("Print");

    const std::vector<std::string> jobs = cups.waitForJobTexts(2);
    ASSERT_EQ(jobs.size(), 2u);
    for (const std::string& job : jobs)
        EXPECT_EQ(printedLines(job),
                  printedReport("212 Fahrenheight Is Converted into100 Celsius"));
    EXPECT_TRUE(boxes.seen().empty());
}

TEST_F(PrintToCups, PiecesShareOneLineAndTypedMarkupPrintsAsItsCharacters) {
    form->Text2.setText("3");
    convert("2", 3);
    click("Command4");
    selectMode(6);
    typeInto("Text3", "<b>typed</b> & <i>");
    click("Command4");

    const std::vector<std::string> jobs = cups.waitForJobTexts(2);
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(printedLines(jobs[0]), printedReport("2 Lbs3 Ozs Is Converted into980 grams"));
    EXPECT_EQ(printedLines(jobs[1]), printedReport("2 Is Converted Into<b>typed</b> & <i>"));
}

TEST_F(PrintToCups, WithNoDefaultPrinterTheBoxSaysSoAndNothingIsPrinted) {
    cups.removeQueue();
    convert("10", 4);
    const std::string noPrinter = "The report could not be printed: no printer is set up. Add a "
                                  "printer in the system's printer settings, then print again.";
    expectRefusal("Command4", noPrinter);
    expectRefusal("Print", noPrinter);
    EXPECT_TRUE(cups.jobFiles().empty());
}

TEST_F(PrintToCups, WithTheServerGoneTheBoxSaysSo) {
    convert("5", 5);
    cups.stop();
    expectRefusal("Print", "The report could not be printed: no print service is running. Start "
                           "the print service (CUPS), then print again.");
}

} // namespace
