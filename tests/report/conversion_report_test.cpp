// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_language.h"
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

namespace {

// A translation may name an argument twice. The line is still cut once, where the argument first
// stands: the printer is given the line in the two pieces it prints one after the other, whatever
// the translation repeats.
struct RepeatedArgument {
    const char* name;
    TestLanguage::Text sentence;
    int mode;
    const char* pounds; // the value, and the ounces in mode 3
    const char* ounces;
    ReportLine line;
};

// clang-format off
const RepeatedArgument repeatedArguments[] = {
    {"ResultRepeatedInMode2", {"Mode", "%1 %2 Is Converted into%3 %4", "%1 %2 make %3 %4, that is %3 degrees"},
     2, "100", "", {"100 Celsius make 212", " Fahrenheit, that is 212 degrees"}},
    {"OuncesRepeatedInMode3", {"Mode", "%1 %2%3 %4 Is Converted into%5 %6", "%1 %2 %3 %4 (%3 %4) weigh %5 %6"},
     3, "2", "3", {"2 Lbs 3 Ozs", " (3 Ozs) weigh 980 grams"}},
};
// clang-format on

} // namespace

TEST_F(ConversionReport, ATranslationThatRepeatsAnArgumentIsCutOnce) {
    for (const RepeatedArgument& c : repeatedArguments) {
        SCOPED_TRACE(c.name);
        const TestLanguage language({c.sentence});
        recordingPrinter.documents.clear();
        form->Text2.setText(c.ounces);
        convert(c.pounds, c.mode);
        click("Command4");
        EXPECT_EQ(recordingPrinter.documents, (std::vector<Document>{reportOf(c.line)}));
    }
}
