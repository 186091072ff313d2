// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/services.h"

#include <QString>
#include <string>
#include <utility>
#include <vector>

class QWidget;

// Captions by control name.
using Captions = std::vector<std::pair<std::string, std::vector<QString>>>;

// Every caption the window gives its controls in English, written out by hand: the design's, then
// the unit captions of the Convert command.
extern const Captions englishCaptions;

// Every caption the window gives its controls in the language installed now, read from a window
// of its own made with `services` and worked as a user does: each control's caption as the window
// is made, then the unit captions that Convert gives the labels in every mode, for a small result
// and a large one. A text box's "caption" is its initial text.
Captions everyCaptionShown(const runtime::Services& services);

// What of a control's content the window does not show whole, were the control showing `caption`
// (a text box: a line of typed text, whose height alone must fit): the control is drawn with and
// without it, and the caption's pixels, as much of them as the client area shows, are held
// against the same words drawn alone in the control's font; an option's circle must show whole.
// Empty when it is all whole.
std::vector<std::string> cutContent(QWidget& control, const QString& caption);
