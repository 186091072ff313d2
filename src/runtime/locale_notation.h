// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/number_text.h"

class QLocale;

namespace runtime {

// The marks and digits the locale writes numbers with, as its Qt programs show them.
NumberNotation notationOf(const QLocale& locale);

// The user's numeric locale as the desktop sets it (LC_ALL, then LC_NUMERIC, then LANG); the C
// locale's notation when none is set or the locale is unknown.
NumberNotation userNotation();

} // namespace runtime
