// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/language.h"

#include "runtime/user_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QResource>
#include <QTranslator>
#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace {

// Qt lays the application out right to left where the installed translations give "RTL" for
// this message: the translators of Arabic and Hebrew do.
struct SourceAndComment {
    const char* source;
    const char* comment;
};
[[maybe_unused]] constexpr SourceAndComment layoutDirection = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
    "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

// "de_AT.UTF-8@euro" names the language "de_AT".
std::string withoutCodesetAndModifier(std::string_view name) {
    return std::string(name.substr(0, name.find_first_of(".@")));
}

bool isCLocale(std::string_view name) {
    const std::string base = withoutCodesetAndModifier(name);
    return base.empty() || base == "C" || base == "POSIX";
}

std::vector<std::string> split(std::string_view list, char separator) {
    std::vector<std::string> items;
    for (std::size_t at = 0; at <= list.size();) {
        const std::size_t end = std::min(list.find(separator, at), list.size());
        if (end > at)
            items.emplace_back(list.substr(at, end - at));
        at = end + 1;
    }
    return items;
}

// The shipped translation that serves a language the user names, or none.
std::string servedBy(const std::string& name, const std::vector<std::string>& shipped) {
    const auto isShipped = [&](const std::string& language) {
        return std::ranges::find(shipped, language) != shipped.end();
    };
    if (isShipped(name))
        return name;
    // Simplified Chinese is written in Singapore as in China, and is what "zh" alone means;
    // Hong Kong and Macau write Traditional Chinese, as Taiwan does. Norwegian with no written
    // form named is Bokmål, as most Norwegians write it.
    static const std::pair<const char*, const char*> writtenAs[] = {
        {"zh", "zh_CN"},    {"zh_SG", "zh_CN"}, {"zh_HK", "zh_TW"},
        {"zh_MO", "zh_TW"}, {"no", "nb"},       {"no_NO", "nb"},
    };
    for (const auto& [region, language] : writtenAs)
        if (name == region)
            return isShipped(language) ? language : std::string();
    const std::string language = name.substr(0, name.find('_'));
    return isShipped(language) ? language : std::string();
}

} // namespace

std::vector<std::string> chosenLanguages(const EnvironmentVariable& variable,
                                         const std::vector<std::string>& shipped) {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(name);
        if (!locale.empty())
            break;
    }
    if (isCLocale(locale))
        return {};
    const std::string list = variable("LANGUAGE");
    std::vector<std::string> chosen;
    for (const std::string& item : list.empty() ? std::vector{locale} : split(list, ':')) {
        const std::string name = withoutCodesetAndModifier(item);
        if (name == "en" || name.starts_with("en_") || isCLocale(name))
            break;
        const std::string language = servedBy(name, shipped);
        if (!language.empty() && std::ranges::find(chosen, language) == chosen.end())
            chosen.push_back(language);
    }
    return chosen;
}

std::vector<std::string> shippedLanguages(const QString& folder) {
    // The folder's names as the resources list them. QDir would look each entry up again for its
    // details, and its name filter is a wildcard, which Qt compiles into a regular expression
    // (loading PCRE and its JIT, half a megabyte resident): at every start, in every language.
    struct ResourceFolder : QResource {
        using QResource::children;
        using QResource::QResource;
    };
    std::vector<std::string> languages;
    const QString prefix = "converter_", suffix = ".qm";
    for (const QString& file : ResourceFolder(folder).children())
        if (file.size() > prefix.size() + suffix.size() && file.startsWith(prefix) &&
            file.endsWith(suffix))
            languages.push_back(
                file.mid(prefix.size(), file.size() - prefix.size() - suffix.size()).toStdString());
    return languages;
}

Translations::Translations(const std::vector<std::string>& languages, const QString& ownFolder,
                           const QString& qtFolder) {
    const QString qtTranslations =
        qtFolder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : qtFolder;
    // The file named and no other: QTranslator would take qt_pt.qm where qt_pt_BR.qm is missing,
    // European Portuguese for a Brazilian.
    const auto load = [&](const QString& file, const QString& folder) {
        auto translator = std::make_unique<QTranslator>();
        if (!QFileInfo::exists(folder + '/' + file + ".qm") || !translator->load(file, folder))
            return false;
        translators_.push_back(std::move(translator));
        return true;
    };
    for (auto language = languages.rbegin(); language != languages.rend(); ++language) {
        const QString name = QString::fromStdString(*language);
        load("qtbase_" + name, qtTranslations);
        load("qt_" + name, ownFolder);
        if (load("converter_" + name, ownFolder))
            language_ = *language;
    }
}

Translations::~Translations() {
    if (before_)
        runtime::setUserLanguage(*before_);
}

void Translations::install() {
    for (const std::unique_ptr<QTranslator>& translator : translators_)
        QCoreApplication::installTranslator(translator.get());
    if (!before_)
        before_ = runtime::userLanguage();
    runtime::setUserLanguage(QString::fromStdString(language_));
}

std::vector<std::string> userLanguages() {
    return chosenLanguages(
        [](const char* name) {
            const char* value = std::getenv(name);
            return std::string(value ? value : "");
        },
        shippedLanguages(ownTranslations));
}
