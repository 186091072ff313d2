// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Converter;

// Reset: empties the three boxes, then shows its joke box.
void Command2_Click(Converter& form);
// The Exit Program button: a joke question whose every answer ends the program.
void Command3_Click(Converter& form);
// File > Exit Program: ends the program when the user answers Yes.
void Exit_Click(Converter& form);
