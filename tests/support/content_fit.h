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

// What of a control's content the window does not show whole, were the control showing `caption`
// (a text box: a line of typed text, whose height alone must fit): the control is drawn with and
// without it, and the caption's pixels, as much of them as the client area shows, are held
// against the same words drawn alone in the control's font; an option's circle must show whole.
// Empty when it is all whole.
std::vector<std::string> cutContent(QWidget& control, const QString& caption);
