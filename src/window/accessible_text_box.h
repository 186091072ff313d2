// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader is told of the program's text boxes, mended where Qt's own answers make
// Orca read them wrong. Call before the first box is made, once the application exists.
void useAccessibleTextBoxes();
