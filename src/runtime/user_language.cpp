// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/user_language.h"

namespace runtime {
namespace {

// The one string both functions share, made on first use, so a read before any setting gives "en".
QString& settled() {
    static QString language = QStringLiteral("en");
    return language;
}

} // namespace

QString userLanguage() {
    return settled();
}

void setUserLanguage(const QString& language) {
    // An empty language is stored as "en", so userLanguage never returns an empty string.
    settled() = language.isEmpty() ? QStringLiteral("en") : language;
}

} // namespace runtime
