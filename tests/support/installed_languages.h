// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "program/language.h"
#include "runtime/translation.h"

#include <string>
#include <vector>

// The program's and Qt's translations of some languages, installed while the object lives: by
// default the languages this process's environment asks for, from the program's own catalogues,
// as the program installs them at start, which also settles the user's language. Made
// before the window, which takes its words and its direction from them.
struct InstalledLanguages {
    explicit InstalledLanguages(const std::vector<std::string>& languages = userLanguages(),
                                const QString& folder = ownTranslations)
        : translations(languages, folder) {
        translations.install();
    }
    Translations translations;
};
