// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader is told of the items of the program's menus: their shortcut keys in the
// form Orca reads. Call once the application exists.
void useAccessibleMenuItems();

class QString;

// A caption as it reads, without its access-key marks: "E&xit" reads "Exit", "&&" reads "&".
QString withoutAccessKeyMarks(const QString& caption);
