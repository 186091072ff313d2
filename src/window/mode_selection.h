// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Converter;

// Each runs when its mode's button becomes selected: it shows the ounces box for mode 3 only,
// empties the value box for mode 1 only, and empties the three unit captions.
void Option1_Click(Converter& form);
void Option2_Click(Converter& form);
void Option3_Click(Converter& form);
void Option4_Click(Converter& form);
void Option5_Click(Converter& form);
void Option6_Click(Converter& form);
