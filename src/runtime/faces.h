// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/user_language.h"

#include <QString>
#include <QStringList>

namespace runtime {

// The families to draw text in for a reader of `language`: `primary` first, then, where the face
// that fontconfig gives `primary` lacks the language, the face fontconfig chooses for it. Han is
// drawn in different forms in Chinese, Japanese and Korean, and a character that no family has is
// left to Qt's own fallback, which knows only the locale's language: so a Japanese reader on an
// English desktop gets Japanese forms, a reader of Simplified or Traditional Chinese or of Korean
// the forms of theirs.
QStringList facesFor(const QString& primary, const QString& language = userLanguage());

// The application's font draws the user's language in the faces above, after the desktop's
// family; left as the desktop gives it where that family has the language. Tells whether it
// changed the font: widgets made before then keep the one they had.
bool drawUserLanguageInItsFaces();

} // namespace runtime
