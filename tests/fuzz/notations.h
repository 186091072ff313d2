// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/number_text.h"

// The notations the targets try every input in, as Qt's locales give them: decimal separator,
// grouping separator, minus and plus signs, exponential, zero digit.
inline const runtime::NumberNotation fuzzedNotations[] = {
    {".", ",", "-", "+", "E", U'0'},                   // C, en_US
    {",", ".", "-", "+", "E", U'0'},                   // de_DE: the point groups
    {",", "\u202f", "-", "+", "E", U'0'},              // fr_FR: a narrow no-break space groups
    {",", "\u00a0", "\u2212", "+", "\u00d710^", U'0'}, // sv_SE: a minus sign of its own, ×10^
    {".", "\u2019", "-", "+", "E", U'0'},              // de_CH
    // ar_EG: Arabic-Indic digits, marks of more than one byte
    {"\u066b", "\u066c", "\u061c-", "\u061c+", "\u0627\u0633", U'\u0660'},
    // fa_IR: Extended Arabic-Indic digits, an exponential with digits in it
    {"\u066b", "\u066c", "\u200e\u2212", "\u200e+", "\u00d7\u06f1\u06f0^", U'\u06f0'},
    {".", ",", "-", "+", "E", U'\u09e6'}, // bn_BD: Bengali digits
    // digits of four bytes in UTF-8, as no locale yet writes them
    {".", ",", "-", "+", "E", U'\U0001d7ce'},
};
