// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <utility>
#include <vector>

class QWidget;

// Every caption a control of the window is ever given: the design's, and the unit captions
// written out by hand.
extern const std::vector<std::pair<const char*, std::vector<QString>>> everyCaption;

// What of a control's content its style would cut, were it showing `caption` in the control's
// present box, as much of the box as the client area shows: the option's circle, or the caption's
// width or height beside the room the style leaves for it. Empty when it is all whole.
std::vector<std::string> cutContent(QWidget& control, const QString& caption);
