// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace runtime {

// The language the user reads the program in, decided once at start: the language whose
// translation the program loaded ("de", "pt_BR", "zh_CN"...), or "en", its own English, where it
// loaded none. What is drawn or printed for the reader follows it: the faces of the window and of
// the report, and the language told to the text shaper.
QString userLanguage();

// Settles it, as the program does when it installs its translations; "en" until then.
void setUserLanguage(const QString& language);

} // namespace runtime
