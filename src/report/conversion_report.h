// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Converter;

// Both print the report of the current conversion on the default printer. When the printer
// cannot take it, a box says why and the window stays as it was.
void Command4_Click(Converter& form);
void print_Click(Converter& form);
