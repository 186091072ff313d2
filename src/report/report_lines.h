// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modes/mode_table.h"
#include "runtime/number_text.h"

#include <array>
#include <string>
#include <vector>

// The pieces of one printed line; the second, where there is one, follows the first directly.
using ReportLine = std::vector<std::string>;

// A unit label as the report reads it: its caption, and the unit that caption shows, by its
// English name, or nothing where the caption is no unit.
struct UnitCaption {
    std::string caption, unit;
};

// What the report reads of the window, verbatim.
struct ReportFields {
    std::array<bool, modeCount> selected{}; // mode n at n - 1
    std::string value;                      // Text1
    UnitCaption valueUnit;                  // Label1
    std::string ounces;                     // Text2: printed where ounces show
    UnitCaption ouncesUnit;                 // Label2
    std::string result;                     // Text3
    UnitCaption resultUnit;                 // Label3
    bool rightToLeft = false; // the window's direction, which its report's lines read in
};

// The whole report in the user's language: two heading lines, a blank line, the line of each
// selected mode, a blank line. The boxes' numbers are read in `notation`, to count their units.
std::vector<ReportLine> reportLines(const ReportFields& fields,
                                    const runtime::NumberNotation& notation = {});

// The line that states the conversion of one mode, 1 to modeCount: the mode's sentence with the
// boxes' texts put in for its arguments, each unit in the form the box's number before it counts
// (a caption that is no unit as it stands), cut into the mode's pieces. In a line read right to
// left, each box that holds a number is set apart as a left-to-right run, as its box shows it:
// its sign, digits and exponent stay in their order.
ReportLine modeLine(int mode, const ReportFields& fields,
                    const runtime::NumberNotation& notation = {});
