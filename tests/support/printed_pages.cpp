// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/printed_pages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <iostream>
#include <stdexcept>

using testprocess::findTool;

namespace cupstest {
namespace {

// Measures are PDF numbers; the tools must write them the same way in every locale.
QProcessEnvironment plainEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C");
    return environment;
}

} // namespace

std::vector<Page> printedPages(const QString& pdf) {
    const QString info = testprocess::runTool(findTool("pdfinfo", "poppler-utils"),
                                              {"-f", "1", "-l", "100", pdf}, plainEnvironment());
    std::vector<Page> pages;
    const QRegularExpression sizeLine(R"(^Page +\d+ size: +([\d.]+) x ([\d.]+) pts)",
                                      QRegularExpression::MultilineOption);
    for (const auto& match : sizeLine.globalMatch(info))
        pages.push_back({{match.captured(1).toDouble(), match.captured(2).toDouble()}, {}});

    const QString boxes = QString::fromUtf8(testprocess::runTool(
        findTool("pdftotext", "poppler-utils"), {"-bbox", pdf, "-"}, plainEnvironment()));
    const QRegularExpression pageOrWord(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::size_t page = 0;
    for (const auto& match : pageOrWord.globalMatch(boxes)) {
        if (match.captured(0) == "<page ") {
            ++page;
            continue;
        }
        if (page == 0 || page > pages.size())
            throw std::runtime_error("pdftotext and pdfinfo count different pages");
        pages[page - 1].words.push_back({match.captured(1).toDouble(), match.captured(2).toDouble(),
                                         match.captured(3).toDouble(), match.captured(4).toDouble(),
                                         match.captured(5).toStdString()});
    }
    return pages;
}

std::string title(const QString& pdf) {
    const QString info = QString::fromUtf8(testprocess::runTool(
        findTool("pdfinfo", "poppler-utils"), {"-enc", "UTF-8", pdf}, plainEnvironment()));
    const QRegularExpression titleLine("^Title: +(.*)$", QRegularExpression::MultilineOption);
    return titleLine.match(info).captured(1).toStdString();
}

std::vector<std::string> fonts(const QString& pdf) {
    const QString listed =
        testprocess::runTool(findTool("pdffonts", "poppler-utils"), {pdf}, plainEnvironment());
    std::vector<std::string> found;
    const QRegularExpression fontLine(
        R"(^(?:[A-Z]{6}\+)?(\S+) .* (yes|no) +(?:yes|no) +(?:yes|no) +\d+ +\d+$)",
        QRegularExpression::MultilineOption);
    for (const auto& match : fontLine.globalMatch(listed))
        found.push_back((match.captured(1) + " " + match.captured(2)).toStdString());
    return found;
}

void keepPrinted(const QString& pdf, const std::string& name) {
    const QString folder = qEnvironmentVariable("CONVERTER_ARTIFACTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const QString kept = QDir(folder).filePath(QString::fromStdString("printed-" + name));
    QFile::remove(kept + ".pdf");
    QFile::copy(pdf, kept + ".pdf");
    testprocess::runTool(findTool("pdftoppm", "poppler-utils"),
                         {"-png", "-r", "100", "-f", "1", "-l", "1", pdf, kept});
}

} // namespace cupstest

using namespace cupstest;

std::vector<Page> PrintedPaperTest::printOnePage() {
    click("Command4");
    EXPECT_TRUE(boxes.seen().empty()) << boxes.seen()[0].text.toStdString();
    cups.waitForJobTexts(1);
    return printedPages(cups.jobFiles().back());
}

void PrintedPaperTest::expectInside(const std::vector<Page>& pages, Size paper, Margins margins) {
    constexpr double slack = 0.5; // pdftotext rounds to its own precision
    ASSERT_FALSE(pages.empty());
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const Page& page = pages[p];
        EXPECT_NEAR(page.size.width, paper.width, 1) << "page " << p + 1;
        EXPECT_NEAR(page.size.height, paper.height, 1) << "page " << p + 1;
        for (const Word& w : page.words) {
            EXPECT_GE(w.xMin, margins.left - slack) << w.text << " on page " << p + 1;
            EXPECT_GE(w.yMin, margins.top - slack) << w.text << " on page " << p + 1;
            EXPECT_LE(w.xMax, page.size.width - margins.right + slack)
                << w.text << " on page " << p + 1;
            EXPECT_LE(w.yMax, page.size.height - margins.bottom + slack)
                << w.text << " on page " << p + 1;
        }
    }
    // The text starts at the corner of the printable area, not somewhere inside it.
    ASSERT_FALSE(pages[0].words.empty());
    const Word& first = pages[0].words[0];
    EXPECT_EQ(first.text, "Conversion");
    EXPECT_NEAR(first.xMin, margins.left, 2);
    EXPECT_NEAR(first.yMin, margins.top, 4);
    // A word's box spans the face's ascent and descent, 0.905 and 0.212 em for Liberation
    // Sans: the size in points is a readable one for paper.
    const double points = (first.yMax - first.yMin) / (0.905 + 0.212);
    EXPECT_GE(points, 10);
    EXPECT_LE(points, 12);
    std::cout << "page 1: " << pages[0].size.width << " x " << pages[0].size.height
              << " pts; first word \"" << first.text << "\" at x " << first.xMin << ", y "
              << first.yMin << " pts from the top left corner\n";
}

void PrintedPaperTest::expectReportOn(Size paper, Margins margins) {
    convert("212", 1);
    const std::vector<Page> pages = printOnePage();
    expectInside(pages, paper, margins);
    EXPECT_EQ(pages.size(), 1u);
    EXPECT_EQ(cups.jobTitles(), std::vector<std::string>{"Conversion Report"});
    EXPECT_EQ(fonts(cups.jobFiles().back()), std::vector<std::string>{"LiberationSans yes"})
        << "the text is not all in Liberation Sans, embedded";
    EXPECT_EQ(printedLines(cups.waitForJobTexts(1).back()),
              (std::vector<std::string>{"Conversion Report", "Drovanek",
                                        "212 Fahrenheight Is Converted into100 Celsius"}));
}
