// SPDX-License-Identifier: GPL-3.0-or-later
// The window in each language of the table: the language is chosen from the row's environment
// and its translations installed as the program does at start, before the window is made. Its
// captions carry the language's own access keys, it mirrors in a right-to-left language with no
// -reverse, and the report printed to a private CUPS server is in its words and starts where the
// language's lines start. What the real program says in each language is read over AT-SPI in
// language_process_test.cpp.

#include "lifetime/language_cases.h"
#include "program/language.h"
#include "support/cups_window_fixture.h"
#include "support/design_places.h"
#include "support/expected_window.h"
#include "support/installed_languages.h"
#include "support/printed_pages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <algorithm>
#include <string>
#include <vector>

using namespace languages;

namespace {

// The row's languages, installed before the window is made, as the program does at start.
std::vector<std::string> languagesOf(const LanguageCase& c) {
    return chosenLanguages([&](const char* name) { return variableOf(c, name); },
                           shippedLanguages(ownTranslations));
}

class Language : public ::testing::WithParamInterface<LanguageCase>,
                 private InstalledLanguages,
                 public CupsWindowTest {
  protected:
    Language() : InstalledLanguages(languagesOf(GetParam())) {}

    const Expected& expected = GetParam().expected;
};

} // namespace

TEST_P(Language, CaptionsAccessKeysDirectionAndTheReportsSide) {
    EXPECT_EQ(form->control<QAbstractButton>("Command1").text().toStdString(), expected.convert);
    EXPECT_EQ(form->control<QAbstractButton>("Option1").text().toStdString(), expected.option1);
    QMenu& file = form->control<QMenu>(expected::fileMenu.name);
    EXPECT_EQ(file.title().toStdString(), expected.file);
    EXPECT_EQ(QKeySequence::mnemonic(file.title()), expected.fileKey);
    Words items;
    for (const QAction* item : file.actions())
        items.push_back(item->text().toStdString());
    EXPECT_EQ(items, expected.fileItems);

    // The window mirrors in a right-to-left language, with no -reverse: each control at its
    // design place, mirrored.
    const Qt::LayoutDirection direction = expected.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    EXPECT_EQ(QApplication::layoutDirection(), direction);
    for (const expected::Control& c : expected::controls)
        EXPECT_EQ(form->control<QWidget>(c.name).layoutDirection(), direction) << c.name;
    const QWidget& client = *form->centralWidget();
    expectEveryControlAtItsDesignPlace(client, lookAsStarted(client));

    // Each mode button takes a user's click on it, however short its caption.
    for (int mode = 1; mode <= expected::modeCount; ++mode)
        selectMode(mode);

    // The report of 10 feet, and of 1 foot, in the language's words, the units counted.
    convert("10", 4);
    click("Command4");
    convert("1", 4);
    click("Command4");
    const std::vector<Readings> reports = printedReports(cups, 2, cupstest::patience);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(readsAs(reports[0], expected.report)) << ::testing::PrintToString(reports[0]);
    EXPECT_TRUE(readsAs(reports[1], expected.reportOfOne)) << ::testing::PrintToString(reports[1]);
    cupstest::keepPrinted(cups.jobFiles().at(0), std::string("report-") + GetParam().name);
    // The print queue lists each job by the report's heading, and the document gives a reader the
    // same title: in the user's words.
    EXPECT_EQ(cups.jobTitles(), (Words{expected.report[0], expected.report[0]}));
    EXPECT_EQ(cupstest::title(cups.jobFiles().at(0)), expected.report[0]);

    // The report's heading stands where the language's lines start: on the right in a
    // right-to-left one.
    const std::vector<cupstest::Page> pages = cupstest::printedPages(cups.jobFiles().at(0));
    ASSERT_FALSE(pages.empty());
    ASSERT_FALSE(pages[0].words.empty());
    const double headingTop = std::ranges::min(pages[0].words, {}, &cupstest::Word::yMin).yMin;
    for (const cupstest::Word& word : pages[0].words) {
        if (word.yMin < headingTop + 1) {
            EXPECT_EQ((word.xMin + word.xMax) / 2 > pages[0].size.width / 2, expected.rightToLeft)
                << word.text << " at " << word.xMin;
        }
    }
    EXPECT_TRUE(boxes.seen().empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, Language, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });
