// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/translation.h"

#include "runtime/number_text.h"
#include "runtime/plural_rules.h"
#include "runtime/user_language.h"

#include <QCoreApplication>
#include <QString>
#include <array>
#include <memory>
#include <unicode/decimfmt.h>
#include <unicode/plurfmt.h>
#include <utility>
#include <vector>

namespace runtime {
namespace {

QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// QString::arg takes its arguments as a parameter pack; this calls it with the first N of a list.
using Filler = QString (*)(const QString& sentence, const QString* arguments);

template <std::size_t N> QString fillWith(const QString& sentence, const QString* arguments) {
    if constexpr (N == 0)
        return sentence;
    else
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return sentence.arg(arguments[I]...);
        }
    (std::make_index_sequence<N>{});
}

constexpr auto fillers = []<std::size_t... N>(std::index_sequence<N...>) {
    return std::array<Filler, sizeof...(N)>{&fillWith<N>...};
}
(std::make_index_sequence<10>{});

// How numberToText writes a number, for ICU to judge its plural form by: up to 15 significant
// digits, with an exponent where "%.15G" takes one.
std::unique_ptr<icu::DecimalFormat> asWritten(double number, UErrorCode& status) {
    const bool exponent = numberToText(number, {}).find('E') != std::string::npos;
    auto format = std::make_unique<icu::DecimalFormat>(
        exponent ? u"0.##############E0" : u"0.##############", status);
    if (!exponent) {
        format->setSignificantDigitsUsed(true);
        format->setMinimumSignificantDigits(1);
        format->setMaximumSignificantDigits(15);
    }
    format->setGroupingUsed(false);
    return format;
}

// Languages whose forms CLDR's categories cannot tell apart, with rules of their own.
struct OwnRules {
    std::string_view language;
    const char16_t* rules;
};
constexpr OwnRules ownRules[] = {
    // Slovenian: CLDR's rules, but decimals (v != 0) in a category of their own.
    {"sl", u"one: v = 0 and i % 100 = 1; two: v = 0 and i % 100 = 2; "
           u"few: v = 0 and i % 100 = 3..4; many: v != 0"},
};

} // namespace

std::unique_ptr<icu::PluralRules> pluralRulesOf(std::string_view language, UErrorCode& status) {
    const std::string_view base = language.substr(0, language.find('_'));
    for (const OwnRules& own : ownRules)
        if (own.language == base)
            return std::unique_ptr<icu::PluralRules>(
                icu::PluralRules::createRules(icu::UnicodeString(own.rules), status));
    return std::unique_ptr<icu::PluralRules>(
        icu::PluralRules::forLocale(icu::Locale(std::string(language).c_str()), status));
}

namespace detail {

std::string translated(const Message& message, std::initializer_list<std::string_view> arguments) {
    if (message.english.empty())
        return {};
    const std::string english(message.english);
    const QString sentence = QCoreApplication::translate(message.context.name(), english.c_str());
    std::vector<QString> values;
    for (std::string_view argument : arguments)
        values.push_back(toQt(argument));
    return fillers.at(values.size())(sentence, values.data()).toStdString();
}

} // namespace detail

std::string counted(const Message& message, double number) {
    const std::string translation = translated(message);
    // A plain word has no braces; a plural pattern has one pair for each form.
    if (translation.find('{') == std::string::npos)
        return translation;
    UErrorCode status = U_ZERO_ERROR;
    const std::string language = userLanguage().toStdString();
    const std::unique_ptr<icu::PluralRules> rules = pluralRulesOf(language, status);
    if (U_FAILURE(status))
        return std::string(message.english);
    icu::PluralFormat forms(icu::Locale(language.c_str()), *rules,
                            icu::UnicodeString::fromUTF8(translation), status);
    const std::unique_ptr<icu::DecimalFormat> format = asWritten(number, status);
    if (U_SUCCESS(status))
        forms.setNumberFormat(format.get(), status);
    icu::UnicodeString form;
    icu::FieldPosition position;
    forms.format(number, form, position, status);
    if (U_FAILURE(status))
        return std::string(message.english);
    std::string text;
    return form.toUTF8String(text);
}

} // namespace runtime
