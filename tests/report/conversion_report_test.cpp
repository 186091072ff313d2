// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/window_fixture.h"

namespace {

using Document = std::vector<ReportLine>;

Document reportOf(ReportLine modeLine) {
    return {{"Conversion Report"}, {"Drovanek"}, {""}, modeLine, {""}};
}

class ConversionReport : public WindowTest {};

} // namespace

TEST_F(ConversionReport, PrintButtonAndFileMenuPrintTheSameDocument) {
    form->Text2.setText("3");
    convert("2", 3);
    click("Command4");
    chooseMenuItem("Print");
    const Document expected = reportOf({"2 Lbs3 Ozs", " Is Converted into980 grams"});
    EXPECT_EQ(recordingPrinter.documents, (std::vector<Document>{expected, expected}));
    EXPECT_TRUE(boxes.seen().empty());
}

TEST_F(ConversionReport, PrintsWhatTheBoxesHoldAndChangesNothing) {
    convert("10", 4);
    selectMode(6);
    typeInto("Text3", "<b>typed</b>");
    const ControlState before = state();
    click("Command4");
    EXPECT_EQ(recordingPrinter.documents,
              (std::vector<Document>{reportOf({"10  Is Converted Into<b>typed</b> "})}));
    EXPECT_EQ(state(), before);
}

TEST_F(ConversionReport, WithNoModeSelectedPrintsOnlyTheHeading) {
    click("Command4");
    EXPECT_EQ(recordingPrinter.documents,
              (std::vector<Document>{{{"Conversion Report"}, {"Drovanek"}, {""}, {""}}}));
}

TEST_F(ConversionReport, APrinterFailureIsReportedAndTheWindowKeepsItsState) {
    convert("212", 1);
    const ControlState before = state();
    // The printer's words are the whole sentence, shown as they are.
    const std::string refusal = "The report could not be printed: no default printer is set up.";
    recordingPrinter.refuseNextDocument(refusal);
    boxes.answerOk();
    chooseMenuItem("Print");
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].text.toStdString(), refusal);
    EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(exits.statuses.empty());

    click("Command4"); // the next print starts a fresh document
    EXPECT_EQ(recordingPrinter.documents,
              (std::vector<Document>{reportOf({"212 Fahrenheight Is Converted into100 Celsius"})}));
}
