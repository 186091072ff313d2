// SPDX-License-Identifier: GPL-3.0-or-later
// The report of text in each script of the program's languages, typed into the value box and
// printed through a private CUPS server: every character is drawn by an embedded face that has
// it, and the spooled document gives the words back as they were typed, Arabic in its logical
// order and its letters, not their joined forms. The words are the boxes' own, so the test holds
// in any language of the report's fixed words; Han is drawn in the forms of the reader's
// language, so those rows run where that is the user's language (see tests/CMakeLists.txt).

#include "support/printed_pages.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

using namespace cupstest;

namespace {

struct Script {
    const char* name;
    const char* typed;    // into Text1, words between single blanks
    const char* language; // the user's language the row needs, or "" for any
    const char* face;     // the PostScript name of the face that draws it
};

void PrintTo(const Script& script, std::ostream* os) {
    *os << script.name;
}

// clang-format off
const Script scripts[] = {
    // Liberation Sans, the report's own face, has the Cyrillic letters.
    {"Cyrillic", "Привет мир Ёлка", "", "LiberationSans"},
    {"Hebrew", "שלום עולם", "", "DejaVuSans"},
    // Joined letters: initial, medial and final forms, and the lam-alef ligature.
    {"Arabic", "مرحبا بالعالم لا", "", "DejaVuSans"},
    // Ideographs that the face also draws for a radical (日 ⽇, 長 ⻑, 骨 ⾻), and kana.
    {"JapaneseForAJapaneseReader", "日本語の報告書 長い 骨 カタカナ", "ja", "NotoSansCJKjp-Regular"},
    // Simplified forms that the face also draws for a radical (文 ⽂, 长 ⻓, 见 ⻅, 骨 ⻣).
    {"ChineseForAChineseReader", "简体中文 西 长 见 骨", "zh-CN", "NotoSansCJKsc-Regular"},
};
// clang-format on

std::vector<std::string> words(const char* text) {
    std::vector<std::string> all;
    for (const QString& word : QString::fromUtf8(text).split(' '))
        all.push_back(word.toStdString());
    return all;
}

class PrintedScripts : public PrintedPaperTest, public ::testing::WithParamInterface<Script> {};

TEST_P(PrintedScripts, EveryCharacterIsDrawnByAnEmbeddedFaceAndReadsBackAsTyped) {
    const Script& script = GetParam();
    const QString language = QLocale::system().uiLanguages().value(0);
    if (*script.language && language != script.language)
        GTEST_SKIP() << "needs the user's language " << script.language << ", not "
                     << language.toStdString();
    selectMode(4);
    // As an input method, or a keyboard layout of the script, hands the box its text.
    auto& box = form->control<QLineEdit>("Text1");
    box.setFocus();
    box.selectAll();
    QInputMethodEvent typed;
    typed.setCommitString(QString::fromUtf8(script.typed));
    QCoreApplication::sendEvent(&box, &typed);
    ASSERT_EQ(box.text().toStdString(), script.typed);
    const std::vector<Page> pages = printOnePage();
    ASSERT_EQ(pages.size(), 1u);

    const std::vector<std::string> faces = fonts(cups.jobFiles().back());
    EXPECT_NE(std::ranges::find(faces, std::string(script.face) + " yes"), faces.end())
        << "no embedded " << script.face << " among " << ::testing::PrintToString(faces);
    EXPECT_NE(std::ranges::find(faces, "LiberationSans yes"), faces.end())
        << "the report's own words are not in Liberation Sans";

    // The words in any order: which end of the line a right-to-left text starts at is not this
    // test's matter. pdftotext marks such a run with embedding marks, which are not words.
    QString text;
    for (const std::string& line : printedLines(cups.waitForJobTexts(1).back()))
        text += QString::fromStdString(line) + ' ';
    text.remove(QRegularExpression("[\\x{202A}-\\x{202E}]"));
    std::vector<std::string> printed;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
        printed.push_back(word.toStdString());
    // The mode line: the typed words, then " Is Converted Into" and the empty result.
    std::vector<std::string> expected = {"Conversion", "Report", "Drovanek"};
    std::ranges::copy(words(script.typed), std::back_inserter(expected));
    for (const char* word : {"Is", "Converted", "Into"})
        expected.push_back(word);
    std::vector<std::string> sortedPrinted = printed, sortedExpected = expected;
    std::ranges::sort(sortedPrinted);
    std::ranges::sort(sortedExpected);
    EXPECT_EQ(sortedPrinted, sortedExpected) << "as printed: " << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Scripts, PrintedScripts, ::testing::ValuesIn(scripts),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
