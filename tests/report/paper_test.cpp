// SPDX-License-Identifier: GPL-3.0-or-later
// The report on the paper of the default destination of a private CUPS server, each queue
// declaring its paper and margins differently: every word of the spooled document lies inside
// the printable area of that paper.

#include "support/cups_window_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

using cupstest::printedLines;
using cupstest::PrivateCups;
using testprocess::findTool;

namespace {

// Points, as PDF tools measure them.
struct Size {
    double width, height;
};
struct Margins {
    double left, top, right, bottom;
};
struct Word {
    double xMin, yMin, xMax, yMax;
    std::string text;
};
struct Page {
    Size size;
    std::vector<Word> words;
};

constexpr Size letter{612, 792};
constexpr Size a4{595.276, 841.89};
constexpr double halfInch = 36;
constexpr Margins halfInchAround{halfInch, halfInch, halfInch, halfInch};

// Measures are PDF numbers; the tools must write them the same way in every locale.
QProcessEnvironment plainEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C");
    return environment;
}

// Each page of a document as pdfinfo sizes it and pdftotext places its words.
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

// Each font of a document as pdffonts lists it: its name without the subset tag, and whether
// it is embedded.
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

// How a queue declares its paper, and the page and margins the report must keep to.
struct Queue {
    const char* name;
    std::function<void(PrivateCups&, const QString& folder)> declare;
    Size paper;
    Margins margins;
};

// A printer driver's description that gives US Letter as the default media, with a printable
// area 54 pt from the left, 72 pt from the right, 52 pt from the top and 90 pt from the bottom,
// and takes PDF as it is.
const char* letterPpd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "LETTER.PPD"
*Manufacturer: "Test"
*Product: "(Wide Margins)"
*ModelName: "Wide Margins"
*ShortNickName: "Wide Margins"
*NickName: "Wide Margins"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: Letter
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Letter
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Letter
*ImageableArea Letter/US Letter: "54 90 540 740"
*ImageableArea A4/A4: "54 90 523 790"
*DefaultPaperDimension: Letter
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
)ppd";

void letterWithWideMargins(PrivateCups& cups, const QString& folder) {
    const QString ppd = folder + "/wide-margins.ppd";
    QFile file(ppd);
    if (!file.open(QIODevice::WriteOnly) || file.write(letterPpd) < 0)
        throw std::runtime_error("cannot write " + ppd.toStdString());
    file.close();
    cups.admin("lpadmin", {"-p", PrivateCups::queue, "-P", ppd});
}

// The queue's own IPP default, with no word on margins.
void a4WithoutMargins(PrivateCups& cups, const QString&) {
    cups.admin("lpadmin", {"-p", PrivateCups::queue, "-o", "media-default=iso_a4_210x297mm"});
}

// clang-format off
const Queue declaringQueues[] = {
    {"LetterWithWideMarginsFromItsDriver", letterWithWideMargins, letter, {54, 52, 72, 90}},
    {"A4WithoutMarginsAsItsIppDefault",    a4WithoutMargins,      a4,     halfInchAround},
};
// clang-format on

void PrintTo(const Queue& queue, std::ostream* os) {
    *os << queue.name;
}

// The paper of the user's locale, for the locale settings the test runs in (see
// tests/CMakeLists.txt): the variables each sets, an empty value for one that is unset.
struct LocalePaper {
    std::vector<std::pair<const char*, const char*>> settings;
    Size paper;
};
// clang-format off
const LocalePaper localePapers[] = {
    {{{"LC_ALL", "en_US.UTF-8"}}, letter},
    {{{"LC_ALL", "de_DE.UTF-8"}}, a4},
    // Territories that use US Letter with the metric system.
    {{{"LC_ALL", "en_CA.UTF-8"}}, letter},
    {{{"LC_ALL", "es_MX.UTF-8"}}, letter},
    {{{"LC_ALL", "en_PH.UTF-8"}}, letter},
    // An English desktop in Germany: the paper is the paper category's.
    {{{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}, {"LC_PAPER", "de_DE.UTF-8"}}, a4},
};
// clang-format on

bool holdsNow(const LocalePaper& known) {
    return std::ranges::all_of(known.settings, [](const auto& setting) {
        return qgetenv(setting.first) == setting.second;
    });
}

class Paper : public CupsWindowTest {
  protected:
    // The pages of the one job that the Print button makes.
    std::vector<Page> printOnePage() {
        click("Command4");
        EXPECT_TRUE(boxes.seen().empty()) << boxes.seen()[0].text.toStdString();
        cups.waitForJobTexts(1);
        return printedPages(cups.jobFiles().back());
    }

    // Every page is `paper` and every word lies inside `margins`; tells where the first starts.
    static void expectInside(const std::vector<Page>& pages, Size paper, Margins margins) {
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

    void expectReportOn(Size paper, Margins margins) {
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

    QTemporaryDir folder;
};

class DeclaredPaper : public Paper, public ::testing::WithParamInterface<Queue> {};

TEST_P(DeclaredPaper, TheReportFitsThePrintableAreaOfTheDestinationsPaper) {
    GetParam().declare(cups, folder.path());
    expectReportOn(GetParam().paper, GetParam().margins);
}

INSTANTIATE_TEST_SUITE_P(Queues, DeclaredPaper, ::testing::ValuesIn(declaringQueues),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs only where the test is started in one of the locales it knows.
TEST_F(Paper, WithNothingDeclaredTheLocaleChoosesThePaper) {
    for (const LocalePaper& known : localePapers)
        if (holdsNow(known)) {
            for (const auto& [variable, value] : known.settings)
                std::cout << variable << "=" << value << " ";
            expectReportOn(known.paper, halfInchAround);
            return;
        }
    GTEST_SKIP() << "the locale settings are none of those whose paper the test knows";
}

// Thousands of digits, which have no blank to break at, wrap inside the printable width and run
// on to a second page, each digit printed once.
TEST_F(Paper, AVeryLongValueWrapsInsideThePrintableArea) {
    letterWithWideMargins(cups, folder.path());
    QString digits;
    for (int i = 0; i < 6000; ++i)
        digits += QChar('0' + (i * 7 + i / 10) % 10);
    selectMode(4);
    form->Text1.setText(digits.toStdString());
    form->Text3.setText("3.048");

    const std::vector<Page> pages = printOnePage();
    expectInside(pages, letter, {54, 52, 72, 90});
    EXPECT_EQ(pages.size(), 2u) << "so many digits fill more than one page";

    std::string printed;
    std::size_t rows = 0;
    for (const Page& page : pages)
        for (const Word& w : page.words) {
            printed += w.text;
            rows += std::ranges::all_of(w.text, [](char c) { return c >= '0' && c <= '9'; });
        }
    const std::string expected =
        "ConversionReportDrovanek" + digits.toStdString() + "IsConvertedInto3.048";
    const auto differs = std::ranges::mismatch(printed, expected).in1;
    EXPECT_TRUE(printed == expected) << "the printed text differs from the report at character "
                                     << differs - printed.begin() << " of " << expected.size();
    EXPECT_GT(rows, 50u) << "the digits were not wrapped";
}

} // namespace
