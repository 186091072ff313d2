// SPDX-License-Identifier: GPL-3.0-or-later
// The report on the paper of the default destination of a private CUPS server, each queue
// declaring its paper and margins differently: every word of the spooled document lies inside
// the printable area of that paper.

#include "support/printed_pages.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

using namespace cupstest;
using testprocess::writeFile;

namespace {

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
    writeFile(ppd, letterPpd);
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

class Paper : public PrintedPaperTest {};

class DeclaredPaper : public Paper, public ::testing::WithParamInterface<Queue> {};

TEST_P(DeclaredPaper, TheReportFitsThePrintableAreaOfTheDestinationsPaper) {
    GetParam().declare(cups, folder.path());
    expectReportOn(GetParam().paper, GetParam().margins);
}

INSTANTIATE_TEST_SUITE_P(Queues, DeclaredPaper, ::testing::ValuesIn(declaringQueues),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs where the test is started in a locale whose paper it is told in PAPER_EXPECTED ("Letter" or
// "A4"): tests/CMakeLists.txt names each locale beside its paper.
TEST_F(Paper, WithNothingDeclaredTheLocaleChoosesThePaper) {
    const QByteArray expected = qgetenv("PAPER_EXPECTED");
    if (expected.isEmpty())
        GTEST_SKIP() << "PAPER_EXPECTED does not say which paper the locale settings choose";
    ASSERT_TRUE(expected == "Letter" || expected == "A4") << expected.constData();
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"})
        std::cout << variable << "=" << qgetenv(variable).constData() << " ";
    expectReportOn(expected == "Letter" ? letter : a4, halfInchAround);
}

// The countries whose offices use US Letter, each by a locale of a language spoken there, and
// neighbours of theirs that use A4.
struct CountryPaper {
    const char* locale;
    Size paper;
};
// clang-format off
const CountryPaper countryPapers[] = {
    {"en_US", letter}, {"en_CA", letter}, {"es_MX", letter}, {"en_BZ", letter},
    {"es_CL", letter}, {"es_CO", letter}, {"es_CR", letter}, {"es_SV", letter},
    {"es_GT", letter}, {"es_NI", letter}, {"es_PA", letter}, {"en_PH", letter},
    {"es_PR", letter}, {"es_VE", letter},
    {"es_AR", a4}, {"pt_BR", a4}, {"es_PE", a4}, {"es_EC", a4}, {"es_ES", a4}, {"en_GB", a4},
};
// clang-format on

// An environment variable given back as it was, set or unset, however the test ends.
struct KeptVariable {
    explicit KeptVariable(const char* name) : name(name) {
        if (qEnvironmentVariableIsSet(name))
            was = qgetenv(name);
    }
    ~KeptVariable() {
        if (was)
            qputenv(name, *was);
        else
            qunsetenv(name);
    }
    KeptVariable(const KeptVariable&) = delete;
    KeptVariable& operator=(const KeptVariable&) = delete;

    const char* name;
    std::optional<QByteArray> was;
};

// One print for each country, its locale given by LC_ALL: the paper is read at each print.
TEST_F(Paper, EachCountryPrintsOnThePaperItsOfficesUse) {
    const KeptVariable lcAll("LC_ALL");
    convert("212", 1);
    for (std::size_t i = 0; i < std::size(countryPapers); ++i) {
        const CountryPaper& country = countryPapers[i];
        SCOPED_TRACE(country.locale);
        qputenv("LC_ALL", QByteArray(country.locale) + ".UTF-8");
        click("Command4");
        ASSERT_TRUE(testprocess::pollUntil(patience, [&] { return cups.jobFiles().size() > i; }))
            << "no job";
        const std::vector<Page> pages = printedPages(cups.jobFiles()[i]);
        ASSERT_FALSE(pages.empty());
        EXPECT_NEAR(pages[0].size.width, country.paper.width, 1);
        EXPECT_NEAR(pages[0].size.height, country.paper.height, 1);
    }
    EXPECT_TRUE(boxes.seen().empty()) << boxes.seen()[0].text.toStdString();
}

// Thousands of digits, which have no blank to break at, wrap inside the printable width and run
// on to a second page, each digit printed once: the full first page shows where all four edges
// of the printable area are, a queue's own margins or the half inch kept where it has none.
TEST_P(DeclaredPaper, AVeryLongValueWrapsInsideThePrintableArea) {
    const Queue& queue = GetParam();
    queue.declare(cups, folder.path());
    QString digits;
    for (int i = 0; i < 6000; ++i)
        digits += QChar('0' + (i * 7 + i / 10) % 10);
    selectMode(4);
    form->Text1.setText(digits.toStdString());
    form->Text3.setText("3.048");

    const std::vector<Page> pages = printOnePage();
    expectInside(pages, queue.paper, queue.margins);
    ASSERT_EQ(pages.size(), 2u) << "so many digits fill more than one page";

    // The rows of the first page reach the right and bottom edges of the area within a digit
    // and a row.
    const Word& first = pages[0].words[0];
    const double rowHeight = first.yMax - first.yMin;
    constexpr double digitWidth = 7; // 0.556 em of Liberation Sans at 11 pt, and some
    double right = 0, bottom = 0;
    for (const Word& w : pages[0].words) {
        right = std::max(right, w.xMax);
        bottom = std::max(bottom, w.yMax);
    }
    EXPECT_GT(right, queue.paper.width - queue.margins.right - digitWidth);
    EXPECT_GT(bottom, queue.paper.height - queue.margins.bottom - rowHeight);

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
