// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The keys of option groups and buttons as desktops have them: Tab and Shift+Tab enter the mode
// buttons at the selected one and the next Tab leaves them; Down and Right select the next mode
// in tab order, Up and Left the previous one, round the ends, each step running that mode's
// handler; Enter presses a focused command button. Binds them on the window's controls.
void useKeyboardConventions(QWidget& window);
