// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Converter;

// Greets the user and selects the pounds-and-ounces mode, before the window is first shown.
void Form_Load(Converter& form);

// Runs the window's load handler, then shows the window.
void loadAndShow(Converter& form);
