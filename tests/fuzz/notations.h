// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/number_text.h"

// The notations the targets try every input in, as Qt's locales give them: decimal separator,
// grouping separator, minus sign.
inline const runtime::NumberNotation fuzzedNotations[] = {
    {".", ",", "-"},                 // C, en_US
    {",", ".", "-"},                 // de_DE: the point groups
    {",", "\u202f", "-"},            // fr_FR: a narrow no-break space groups
    {",", "\u00a0", "\u2212"},       // sv_SE: a minus sign of its own
    {".", "\u2019", "-"},            // de_CH
    {"\u066b", "\u066c", "\u061c-"}, // ar_EG: marks of more than one byte
};
