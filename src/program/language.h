// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QTranslator;

// The value of a variable of the environment, empty where it is unset.
using EnvironmentVariable = std::function<std::string(const char* name)>;

// The languages the user asks for, best first, among those shipped; none for English. Chosen as
// gettext programs choose theirs: LANGUAGE, a list such as "fr:de", when the messages' locale is
// not C; otherwise that locale, from LC_ALL, LC_MESSAGES or LANG, the first that is set. A
// regional variant falls back to its language ("de_AT" to "de"), and Chinese of Singapore, or of
// no region, to Simplified Chinese ("zh_CN"). English, the program's own, ends the list: what
// comes after it is never used. A language not shipped is passed over; as in gettext, a
// LANGUAGE that names none of them gives English, not the locale's language.
std::vector<std::string> chosenLanguages(const EnvironmentVariable& variable,
                                         const std::vector<std::string>& shipped);

// The languages the program carries a translation of: converter_<language>.qm in `folder`, a
// folder of the resources.
std::vector<std::string> shippedLanguages(const QString& folder);

// Where the program's translations are: in its resources.
inline const QString ownTranslations = QStringLiteral(":/i18n");

// The program's and Qt's translations of some languages. A translation that is missing or cannot
// be read is passed over: its words stay English.
class Translations {
  public:
    // Loads them, best language first; Qt's from the folder where Qt keeps them (Debian's
    // qt6-translations-l10n).
    explicit Translations(const std::vector<std::string>& languages,
                          const QString& ownFolder = ownTranslations, const QString& qtFolder = {});
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Makes the application, which must exist, speak them while this object lives. A right-to-left
    // language lays the application out right to left.
    void install();

  private:
    std::vector<std::unique_ptr<QTranslator>> translators_; // the best last, as Qt asks it first
};

// The languages of the user of this process, among those the program carries.
std::vector<std::string> userLanguages();
