// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QTranslator;

// The value of a variable of the environment, empty where it is unset.
using EnvironmentVariable = std::function<std::string(const char* name)>;

// The languages the user asks for, best first, among those shipped; none for English. Chosen as
// gettext programs choose theirs: LANGUAGE, a list such as "fr:de", when the messages' locale is
// not C; otherwise that locale, from LC_ALL, LC_MESSAGES or LANG, the first that is set. A
// regional variant falls back to its language ("de_AT" to "de", "pt_PT" to "pt", never to
// "pt_BR"); Chinese of Singapore, or of no region, to Simplified Chinese ("zh_CN"), of Hong Kong
// and Macau to Traditional ("zh_TW"); Norwegian of no written form ("no") to Bokmål ("nb").
// English, the program's own, ends the list: what comes after it is never used. A language not
// shipped is passed over; as in gettext, a LANGUAGE that names none of them gives English, not
// the locale's language.
std::vector<std::string> chosenLanguages(const EnvironmentVariable& variable,
                                         const std::vector<std::string>& shipped);

// The languages the program carries a translation of: converter_<language>.qm in `folder`, a
// folder of the resources.
std::vector<std::string> shippedLanguages(const QString& folder);

// Where the program's translations are: in its resources.
inline const QString ownTranslations = QStringLiteral(":/i18n");

// The program's and Qt's translations of some languages. For each language: Qt's words from the
// folder where Qt keeps them (Debian's qt6-translations-l10n), then those of Qt's words the
// program carries itself (qt_<language>.qm in its own folder), which stand before Debian's where
// both have a word, then the program's own (converter_<language>.qm). A translation that is
// missing or cannot be read is passed over, and a word a translation lacks stays English.
class Translations {
  public:
    // Loads them, best language first.
    explicit Translations(const std::vector<std::string>& languages,
                          const QString& ownFolder = ownTranslations, const QString& qtFolder = {});
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language the user reads: the best one whose own translation loaded, or "en".
    const std::string& language() const { return language_; }

    // Makes the application, which must exist, speak them while this object lives, and settles
    // the user's language (runtime::userLanguage) for as long. A right-to-left language lays the
    // application out right to left.
    void install();

  private:
    std::vector<std::unique_ptr<QTranslator>> translators_; // the best last, as Qt asks it first
    std::string language_ = "en";
    std::optional<QString> before_; // the user's language before install()
};

// The languages of the user of this process, among those the program carries.
std::vector<std::string> userLanguages();
