// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/faces.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <algorithm>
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

// The face fontconfig draws `family` with for a reader of `language`.
Pattern match(const QByteArray& family, const FcChar8* language) {
    const Pattern asked{FcPatternCreate()};
    FcPatternAddString(asked.get(), FC_FAMILY, fc(family));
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

struct FreeFaces {
    void operator()(FcFontSet* faces) const { FcFontSetDestroy(faces); }
};
using FaceSet = std::unique_ptr<FcFontSet, FreeFaces>;

struct FreeObjects {
    void operator()(FcObjectSet* objects) const { FcObjectSetDestroy(objects); }
};

// The faces of `family` in `style` (none for every style), with the languages of each.
FaceSet facesOf(const QString& family, const QString& style) {
    const Pattern asked{FcPatternCreate()};
    FcPatternAddString(asked.get(), FC_FAMILY, fc(family.toUtf8()));
    if (!style.isEmpty())
        FcPatternAddString(asked.get(), FC_STYLE, fc(style.toUtf8()));
    const std::unique_ptr<FcObjectSet, FreeObjects> wanted{FcObjectSetBuild(FC_LANG, nullptr)};
    return FaceSet{FcFontList(nullptr, asked.get(), wanted.get())};
}

// Whether the face Qt draws `font` in has every letter of the language; a face of another
// territory's forms (a Japanese face for Chinese) does not count. The face is listed, not
// matched: a match weighs every installed face, at each start.
bool hasLanguage(const QFontInfo& font, const FcChar8* language) {
    FaceSet faces = facesOf(font.family(), font.styleName());
    if (!faces || faces->nfont == 0)
        faces = facesOf(font.family(), {});
    return faces && std::any_of(faces->fonts, faces->fonts + faces->nfont, [&](FcPattern* face) {
               FcLangSet* languages = nullptr;
               return FcPatternGetLangSet(face, FC_LANG, 0, &languages) == FcResultMatch &&
                      FcLangSetHasLang(languages, language) == FcLangEqual;
           });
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
    // The family Qt draws `primary` in, at the application's size, as Qt found it for the window
    // already: for an alias ("Sans Serif") or a family not installed, the face fontconfig gives.
    QFont font = QApplication::font();
    font.setFamily(primary);
    const QFontInfo drawn(font);
    if (!tag || hasLanguage(drawn, tag.get()))
        return {primary};
    // A family that Qt does not know by its name, such as that alias, is passed over: the face it
    // is drawn in comes next, before the language's own.
    QStringList families = {primary, drawn.family(), familyOf(match("sans-serif", tag.get()))};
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
