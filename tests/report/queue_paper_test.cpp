// SPDX-License-Identifier: GPL-3.0-or-later
// The report on the paper of print queues made as desktops make them: from a driver's PPD, as
// Debian makes its PDF printer, as a driverless IPP Everywhere printer, and with a media option
// chosen over the driver's default. Every word of the spooled document lies inside the printable
// area of the queue's paper.

#include "support/driverless_printer.h"
#include "support/printed_pages.h"

#include <QDir>
#include <cups/cups.h>
#include <functional>
#include <iostream>
#include <optional>

using namespace cupstest;
using testprocess::writeFile;

namespace {

// A driver's description with A4 as its default and US Letter besides, each with a printable
// area of its own, taking PDF as it is. A4: 30 pt from the left, 50 from the right, 62 from the
// top and 70 from the bottom. Letter: 20 from the left, 32 from the right, 42 from the top and 40
// from the bottom.
const char* a4Ppd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "A4OFFICE.PPD"
*Manufacturer: "Test"
*Product: "(A4 Office)"
*ModelName: "A4 Office"
*ShortNickName: "A4 Office"
*NickName: "A4 Office"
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
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "30 70 545 780"
*ImageableArea Letter/US Letter: "20 40 580 750"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/US Letter: "612 792"
)ppd";

constexpr Margins a4Area{30, 62, 50, 70};
constexpr Margins letterArea{20, 42, 32, 40};

class QueuePaper;

// How a queue is made, and the page and margins the report must keep to.
struct Queue {
    const char* name;
    std::function<void(QueuePaper&)> make;
    Size paper;
    Margins margins;
};

void PrintTo(const Queue& queue, std::ostream* os) {
    *os << queue.name;
}

class QueuePaper : public PrintedPaperTest, public ::testing::WithParamInterface<Queue> {
  public:
    QString writeA4Driver() {
        const QString ppd = folder.filePath("a4-office.ppd");
        writeFile(ppd, a4Ppd);
        return ppd;
    }

    // Makes the queue with `options` for lpadmin. The server may take the driver a moment after
    // lpadmin has returned: until then the queue is still the raw one that the test began with.
    void makeQueue(const QStringList& options) {
        cups.admin("lpadmin", QStringList{"-p", PrivateCups::queue, "-E"} + options);
        std::cout << "lpadmin " << options.join(' ').toStdString() << "\n";
        std::string model;
        const bool driven = testprocess::pollUntil(patience, [&] {
            cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT,
                                                 PrivateCups::queue.toUtf8().constData(), nullptr);
            const char* made =
                dest ? cupsGetOption("printer-make-and-model", dest->num_options, dest->options)
                     : nullptr;
            model = made ? made : "";
            cupsFreeDests(dest ? 1 : 0, dest);
            return !model.empty() && model != "Local Raw Printer";
        });
        ASSERT_TRUE(driven) << "the queue still has no driver: " << model;
    }

    void changeQueue(const QStringList& options) {
        cups.admin("lpadmin", QStringList{"-p", PrivateCups::queue} + options);
        std::cout << "lpadmin " << options.join(' ').toStdString() << "\n";
    }

    // The user's own options, in the lpoptions file of a home of the test's own.
    void chooseForTheUser(const char* lpoptions) {
        QDir(folder.path()).mkpath(".cups");
        writeFile(folder.filePath(".cups/lpoptions"), lpoptions);
        home = qgetenv("HOME");
        qputenv("HOME", folder.path().toLocal8Bit());
    }

    std::optional<DriverlessPrinter> driverless;

  protected:
    void TearDown() override {
        PrintedPaperTest::TearDown();
        if (home)
            qputenv("HOME", *home);
        if (HasFailure() && driverless)
            std::cerr << "The driverless printer's log:\n" << driverless->log();
    }

  private:
    std::optional<QByteArray> home;
};

void a4Driver(QueuePaper& test) {
    test.makeQueue({"-v", "file:///dev/null", "-P", test.writeA4Driver()});
}

// As printer-driver-cups-pdf's installation makes its queue, but printing to nothing: the
// cups-pdf backend would write into the machine's own folders.
void pdfPrinter(QueuePaper& test) {
    test.makeQueue({"-v", "file:///dev/null", "-m", "lsb/usr/cups-pdf/CUPS-PDF_opt.ppd", "-o",
                    "pdftops-renderer-default=pdftocairo", "-o", "printer-is-shared=no"});
}

void driverlessA4(QueuePaper& test) {
    test.driverless.emplace(test.writeA4Driver());
    test.makeQueue({"-v", test.driverless->uri(), "-m", "everywhere"});
}

// The queue's own media, changed to Letter after the queue was made with its driver, as a
// desktop's printer settings change it. The server then gives two defaults that disagree: the
// new media-default and the driver's media-col-default, still A4.
void letterChosenAfterTheA4QueueWasMade(QueuePaper& test) {
    a4Driver(test);
    test.changeQueue({"-o", "media-default=na_letter_8.5x11in"});
}

void usersLetterOverA4Driver(QueuePaper& test) {
    a4Driver(test);
    test.chooseForTheUser("Dest Office media=na_letter_8.5x11in\n");
}

// clang-format off
const Queue queues[] = {
    {"A4DriverWithMarginsOfItsOwn",        a4Driver,                           a4,     a4Area},
    {"PdfPrinterFromItsDebianPpd",         pdfPrinter,                         a4,     halfInchAround},
    {"DriverlessA4WithItsMargins",         driverlessA4,                       a4,     a4Area},
    {"LetterChosenAfterTheA4QueueWasMade", letterChosenAfterTheA4QueueWasMade, letter, letterArea},
    {"UsersLetterOptionOverA4Driver",      usersLetterOverA4Driver,            letter, letterArea},
};
// clang-format on

TEST_P(QueuePaper, TheReportFitsThePrintableAreaOfTheQueuesOwnPaper) {
    GetParam().make(*this);
    expectReportOn(GetParam().paper, GetParam().margins);
}

INSTANTIATE_TEST_SUITE_P(Queues, QueuePaper, ::testing::ValuesIn(queues),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
