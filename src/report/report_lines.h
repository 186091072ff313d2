// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modes/mode_table.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The pieces of one printed line; the second, where there is one, follows the first directly.
using ReportLine = std::vector<std::string>;

// What the report reads of the window, verbatim.
struct ReportFields {
    std::array<bool, modeCount> selected{}; // mode n at n - 1
    std::string value, valueUnit;           // Text1, Label1
    std::string ounces, ouncesUnit;         // Text2, Label2: printed where ounces show
    std::string result, resultUnit;         // Text3, Label3
};

// Gives a text of the report, found under its context, in the user's language.
using Translate = std::string (*)(const char* context, std::string_view english);

// The English text itself.
std::string inEnglish(const char* context, std::string_view english);

// The whole report: two heading lines, a blank line, the line of each selected mode, a blank line.
std::vector<ReportLine> reportLines(const ReportFields& fields, Translate inLanguage = inEnglish);

// The line that states the conversion of one mode, 1 to modeCount: the mode's sentence with the
// boxes and captions put in for its arguments, cut into the mode's pieces.
ReportLine modeLine(int mode, const ReportFields& fields, Translate inLanguage = inEnglish);

// A sentence with %1, %2... replaced by the arguments, in one pass, so that an argument that
// holds "%2" stays as it is; a % not followed by an argument's number stays too. Cut into two
// pieces right after argument `cutAfter` where it is given and occurs.
ReportLine fillIn(std::string_view sentence, const std::vector<std::string>& arguments,
                  std::size_t cutAfter = 0);
