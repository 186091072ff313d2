// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/faces.h"

#include <QApplication>
#include <QFont>
#include <fontconfig/fontconfig.h>
#include <memory>

namespace runtime {
namespace {

struct FreePattern {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, FreePattern>;

struct FreeText {
    void operator()(FcChar8* text) const { FcStrFree(text); }
};
using Text = std::unique_ptr<FcChar8, FreeText>;

const FcChar8* fc(const QByteArray& text) {
    return reinterpret_cast<const FcChar8*>(text.constData());
}

// The face fontconfig draws `family` with, asked for `language` or, without one, as Qt asks for
// it: for the locale's language.
Pattern match(const QByteArray& family, const FcChar8* language = nullptr) {
    const Pattern asked{FcPatternCreate()};
    FcPatternAddString(asked.get(), FC_FAMILY, fc(family));
    if (language)
        FcPatternAddString(asked.get(), FC_LANG, language);
    FcConfigSubstitute(nullptr, asked.get(), FcMatchPattern);
    FcDefaultSubstitute(asked.get());
    FcResult result = FcResultNoMatch;
    return Pattern{FcFontMatch(nullptr, asked.get(), &result)};
}

QString familyOf(const Pattern& face) {
    FcChar8* family = nullptr;
    if (!face || FcPatternGetString(face.get(), FC_FAMILY, 0, &family) != FcResultMatch)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(family));
}

// Whether the face has every letter of the language; a face of another territory's forms (a
// Japanese face for Chinese) does not count.
bool hasLanguage(const Pattern& face, const FcChar8* language) {
    FcLangSet* languages = nullptr;
    return face && FcPatternGetLangSet(face.get(), FC_LANG, 0, &languages) == FcResultMatch &&
           FcLangSetHasLang(languages, language) == FcLangEqual;
}

} // namespace

QStringList facesFor(const QString& primary, const QString& language) {
    // English asks fontconfig nothing, at every start: its letters have no forms that differ by
    // language, and a desktop face without them is left to Qt's own fallback.
    const bool english =
        language == "en" || language.startsWith("en-") || language.startsWith("en_");
    if (english || !FcInit() || language.isEmpty() || language == "C" || language == "POSIX")
        return {primary};
    // fontconfig's names: "zh_CN" and "zh-CN" are "zh-cn", "ja_JP" is "ja", "zh_TW" "zh-tw".
    const Text tag{FcLangNormalize(fc(QString(language).replace('-', '_').toUtf8()))};
    if (!tag || hasLanguage(match(primary.toUtf8()), tag.get()))
        return {primary};
    // A family that Qt does not know by its name, such as the alias "Sans Serif", is passed over:
    // the face fontconfig gives it comes next, before the language's own.
    QStringList families = {primary, familyOf(match(primary.toUtf8())),
                            familyOf(match("sans-serif", tag.get()))};
    families.removeAll(QString());
    families.removeDuplicates();
    return families;
}

bool drawUserLanguageInItsFaces() {
    QFont font = QApplication::font();
    const QStringList families = facesFor(font.family());
    if (families.size() < 2)
        return false;
    font.setFamilies(families);
    QApplication::setFont(font);
    return true;
}

} // namespace runtime
