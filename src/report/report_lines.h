// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modes/mode_table.h"

#include <array>
#include <string>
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

// The whole report: two heading lines, a blank line, the line of each selected mode, a blank line.
std::vector<ReportLine> reportLines(const ReportFields& fields);

// The line that states the conversion of one mode, 1 to modeCount.
ReportLine modeLine(int mode, const ReportFields& fields);
