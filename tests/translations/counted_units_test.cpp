// SPDX-License-Identifier: GPL-3.0-or-later
// Every shipped translation of a counted unit is a plain word, or a plural pattern that ICU reads,
// whose forms are named by the plural categories of its own language as the program counts them:
// CLDR's (French has no "few", Arabic has six), or the program's own rules where a language has
// them (Slovenian's decimals in "many"), with "other" among them and no "#", since the number is
// the sentence's own. A unit left untranslated is the completeness check's matter, not this one's.

#include "program/language.h"
#include "runtime/plural_rules.h"

#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <unicode/messagepattern.h>
#include <unicode/plurrule.h>
#include <unicode/strenum.h>

namespace {

// The units a label can show, as the report counts them.
constexpr const char* units[] = {
    "Fahrenheight", "Fahrenheit", "Celsius", "Lbs",          "Ozs",
    "Oz",           "grams",      "Grams",   "Kilograms",    "Feet",
    "Metres",       "Kilometres", "Miles",   "Square Yards", "Square Metres",
};

std::string utf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

std::set<std::string> categoriesOf(const std::string& language) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::PluralRules> rules = runtime::pluralRulesOf(language, status);
    const std::unique_ptr<icu::StringEnumeration> keywords(rules->getKeywords(status));
    std::set<std::string> categories;
    while (const char* keyword = keywords->next(nullptr, status))
        categories.insert(keyword);
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    return categories;
}

// What is wrong with a plural pattern of the language, or nothing.
std::string faultsOf(const QString& translation, const std::set<std::string>& categories) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError where;
    icu::MessagePattern pattern(status);
    pattern.parsePluralStyle(icu::UnicodeString(translation.utf16()), &where, status);
    if (U_FAILURE(status))
        return std::string("ICU cannot read it: ") + u_errorName(status) + " at " +
               std::to_string(where.offset);
    std::string faults;
    for (int i = 0; i < pattern.countParts(); ++i) {
        const icu::MessagePattern::Part& part = pattern.getPart(i);
        if (part.getType() == UMSGPAT_PART_TYPE_REPLACE_NUMBER)
            faults += "a # (the sentence writes the number itself); ";
        if (part.getType() != UMSGPAT_PART_TYPE_ARG_SELECTOR)
            continue;
        const std::string selector = utf8(pattern.getSubstring(part));
        if (!selector.starts_with('=') && !categories.contains(selector))
            faults += "\"" + selector + "\" is no plural category of the language; ";
    }
    return faults;
}

} // namespace

TEST(CountedUnits, AreAWordOrAPatternOfTheirLanguagesPluralCategories) {
    const std::vector<std::string> languages = shippedLanguages(ownTranslations);
    ASSERT_FALSE(languages.empty());
    for (const std::string& language : languages) {
        QTranslator catalogue;
        ASSERT_TRUE(
            catalogue.load(QString::fromStdString("converter_" + language), ownTranslations));
        const std::set<std::string> categories = categoriesOf(language);
        for (const char* unit : units) {
            const QString translation = catalogue.translate("Counted unit", unit);
            if (!translation.contains('{'))
                continue;
            EXPECT_EQ(faultsOf(translation, categories), "")
                << language << ", " << unit << ": " << translation.toStdString();
        }
    }
}
