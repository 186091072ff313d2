// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/cups_window_fixture.h"

#include <QString>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace cupstest {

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

inline constexpr Size letter{612, 792};
inline constexpr Size a4{595.276, 841.89};
inline constexpr double halfInch = 36;
inline constexpr Margins halfInchAround{halfInch, halfInch, halfInch, halfInch};

// Each page of a document as pdfinfo sizes it and pdftotext places its words.
std::vector<Page> printedPages(const QString& pdf);

// The document's title, as pdfinfo gives it to a reader.
std::string title(const QString& pdf);

// Each font of a document as pdffonts lists it: its name without the subset tag, and whether
// it is embedded.
std::vector<std::string> fonts(const QString& pdf);

// Keeps a printed document and a picture of its first page where CONVERTER_ARTIFACTS names a
// folder, for a reader to look at: printed-<name>.pdf and printed-<name>-1.png.
void keepPrinted(const QString& pdf, const std::string& name);

} // namespace cupstest

// The real window printing its report through a private CUPS server, and the pages of the job
// as the server spooled them.
class PrintedPaperTest : public CupsWindowTest {
  protected:
    // The pages of the one job that the Print button makes.
    std::vector<cupstest::Page> printOnePage();

    // Every page is `paper` and every word lies inside `margins`; tells where the first starts.
    static void expectInside(const std::vector<cupstest::Page>& pages, cupstest::Size paper,
                             cupstest::Margins margins);

    // Converts 212 Fahrenheight, prints, and expects the one-page report inside `margins`.
    void expectReportOn(cupstest::Size paper, cupstest::Margins margins);

    QTemporaryDir folder;
};
