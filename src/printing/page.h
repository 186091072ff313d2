// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace printing {

// A sheet of paper and how far from each of its edges a printer can print, in points.
struct Sheet {
    double width, height;
    double left, top, right, bottom;
};

// What the page needs to know of its reader and its document.
struct PageSettings {
    // The reader's language as a tag such as "ja" or "zh-TW", which chooses among the faces of a
    // script the one of the reader's forms (Han in Japan, China or Taiwan); empty: the locale's.
    std::string language;
    // The families to draw in, first to last, before the face that fontconfig finds for a
    // character none of them has.
    std::vector<std::string> faces;
    // The lines read from the right, each ending at the right margin.
    bool rightToLeft = false;
    // The document's title, which a PDF reader shows.
    std::string title;
};

// The page could not be drawn: the text libraries are missing, or drawing failed.
class PageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A PDF document of the lines, as plain text inside the printable area of the sheet in one face
// and size, wrapped where a line is wider than the area (at a blank where there is one, anywhere
// in a run without blanks), and going on to the next page when one is full. Each script is
// shaped, ordered by direction and drawn by a face that has it, and the document tells a reader
// the text of each cluster of glyphs, so that it can be copied and searched as it was typed.
// Text that is not UTF-8 is drawn with U+FFFD for each byte that is not.
std::string drawPages(const std::vector<std::string>& lines, const Sheet& sheet,
                      const PageSettings& settings);

} // namespace printing
