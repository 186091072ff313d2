// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Converter;

// Converts the value in Text1 (with the ounces in Text2 for mode 3) by the selected mode into
// Text3 and captions the units. Any failure shows "Enter Digits" and empties Text1.
void Command1_click(Converter& form);
