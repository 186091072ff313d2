// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <vector>

class QKeyEvent;
class QMainWindow;

// The letters a key stands for besides its own, for a shortcut or an access key that its own does
// not match: the key's letters in the user's other keyboard layouts (Latin P beside Persian پ, or
// Greek Α beside Latin A), then the letter a US layout has on it, for a user with no Latin layout
// at all. In lower case, each once, none the key's own.
std::vector<QChar> lettersOfTheSameKey(const QKeyEvent& key);

// Answers the keys of the window and of its message boxes by the letters of the same keys in the
// user's other layouts, wherever their own letters match nothing: the File menu's shortcuts and
// access keys, an open menu's items, a box's buttons, a text box's editing keys. Alt with a letter
// that is no access key in any layout types nothing into a text box.
void answerKeysOfOtherLayouts(QMainWindow& window);
