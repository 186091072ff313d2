// SPDX-License-Identifier: GPL-3.0-or-later
// Chinese, Japanese and Korean captions on the window's controls, laid out in each control's own
// font as the control draws them: every character has a glyph, and Han comes from a face of the
// user's language, whose forms differ between Simplified and Traditional Chinese, Japanese and
// Korean, and the Latin letters from the desktop's own face where the case names it
// (DESKTOP_FACE). The captions are set here, so the test holds before and after the controls speak
// those languages. And the faces follow the language the words are in, however the environment
// asks for it.

#include "program/language.h"
#include "runtime/user_language.h"
#include "support/installed_languages.h"
#include "support/window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <map>
#include <ostream>
#include <string>

namespace {

// Qt forgets the faces it has found whenever the faces it may draw with change, as when a font of
// the application's own comes and goes.
void forgetFaces() {
    const int font =
        QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    ASSERT_NE(font, -1) << "DejaVu Sans is not installed (fonts-dejavu-core)";
    QFontDatabase::removeApplicationFont(font);
}

// The application's font as it was, back after the window that changed it.
class ApplicationFontKept {
  public:
    ApplicationFontKept() : font_(QApplication::font()) {}
    ~ApplicationFontKept() { QApplication::setFont(font_); }

  private:
    QFont font_;
};

// A reader of the language, settled before the window is made, as the program settles it at
// start; the reader before afterwards. Qt keeps the faces it falls back on for a family as long
// as the process lives, as if the reader never changed: they are forgotten first, as a new
// process starts without them.
class Reader {
  public:
    explicit Reader(const char* language) : before_(runtime::userLanguage()) {
        forgetFaces();
        runtime::setUserLanguage(language);
    }
    ~Reader() { runtime::setUserLanguage(before_); }

  private:
    QString before_;
};

struct HanReader {
    const char* language; // as the program names it
    const char* hanFace;
};

void PrintTo(const HanReader& reader, std::ostream* os) {
    *os << reader.language;
}

// clang-format off
const HanReader hanReaders[] = {
    {"ja",    "Noto Sans CJK JP"},
    {"zh_CN", "Noto Sans CJK SC"},
    {"zh_TW", "Noto Sans CJK TC"},
    {"ko",    "Noto Sans CJK KR"},
};
// clang-format on

// Ideographs, kana, Hangul, simplified and traditional forms, with blanks and Latin letters among
// them.
const char* caption = "日本語の単位 西 長 骨 OK 简体中文 长 见 繁體 한국어 단위";

class HanCaptions : public ::testing::WithParamInterface<HanReader>,
                    private ApplicationFontKept,
                    private Reader,
                    public WindowTest {
  protected:
    HanCaptions() : Reader(GetParam().language) {}
};

TEST_P(HanCaptions, AreDrawnWithGlyphsFromAFaceOfTheUsersLanguage) {
    const std::string hanFace = GetParam().hanFace;
    const QString text = QString::fromUtf8(caption);
    // The desktop's own face where the case sets one: it draws the Latin letters.
    const QString desktopFace = qEnvironmentVariable("DESKTOP_FACE");
    for (const char* name : {"Command1", "Option1", "Label1"}) {
        QWidget& control = form->control<QWidget>(name);
        if (auto* button = qobject_cast<QAbstractButton*>(&control))
            button->setText(text);
        else
            qobject_cast<QLabel*>(&control)->setText(text);
        QTextLayout layout(text, control.font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QString drawn;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QRawFont face = run.rawFont();
            for (const quint32 glyph : run.glyphIndexes())
                EXPECT_NE(glyph, 0u)
                    << name << ": a missing glyph in " << face.familyName().toStdString();
            if (face.familyName().startsWith("Noto Sans CJK")) {
                EXPECT_EQ(face.familyName().toStdString(), hanFace) << name;
            }
            for (const QChar character : text)
                if (face.supportsCharacter(character) && !character.isSpace())
                    drawn += character;
        }
        for (const QChar character : text)
            EXPECT_TRUE(character.isSpace() || drawn.contains(character))
                << name << ": no face drawn with has " << QString(character).toStdString();
        if (!desktopFace.isEmpty()) {
            QStringList latin;
            for (const QGlyphRun& run : layout.glyphRuns(int(text.indexOf("OK")), 2))
                latin << run.rawFont().familyName();
            EXPECT_EQ(latin.join(", ").toStdString(), desktopFace.toStdString())
                << name << ": the face of its Latin letters";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, HanCaptions, ::testing::ValuesIn(hanReaders),
                         [](const auto& info) { return std::string(info.param.language); });

// The language the words come in, and the faces the window draws them in, from one environment.
struct Asked {
    const char* name;
    std::map<std::string, std::string> environment; // what is not here is unset
    const char* language;                           // the user's language the program settles on
    const char* convert;                            // Command1's caption in it
    const char* face;                               // the face of its letters, or "" for none
};

void PrintTo(const Asked& asked, std::ostream* os) {
    *os << asked.name;
}

// clang-format off
const Asked askings[] = {
    // Welsh is not shipped: the first shipped language of the list is the one read.
    {"WelshThenJapanese", {{"LANGUAGE", "cy:ja"}, {"LANG", "de_DE.UTF-8"}}, "ja", "換算", "Noto Sans CJK JP"},
    // In the C locale LANGUAGE is passed over: English words, English faces.
    {"JapaneseInTheCLocale", {{"LANGUAGE", "ja"}, {"LC_ALL", "C"}}, "en", "Convert", ""},
    {"ChineseAlone", {{"LANGUAGE", "zh"}, {"LANG", "en_US.UTF-8"}}, "zh_CN", "换算", "Noto Sans CJK SC"},
    {"SingaporeChinese", {{"LANG", "zh_SG.UTF-8"}}, "zh_CN", "换算", "Noto Sans CJK SC"},
};
// clang-format on

std::vector<std::string> languagesAsked(const Asked& asked) {
    return chosenLanguages(
        [&](const char* name) {
            const auto found = asked.environment.find(name);
            return found == asked.environment.end() ? std::string() : found->second;
        },
        shippedLanguages(ownTranslations));
}

class WordsAndFaces : public ::testing::WithParamInterface<Asked>,
                      private ApplicationFontKept,
                      private InstalledLanguages,
                      public WindowTest {
  protected:
    WordsAndFaces() : InstalledLanguages(languagesAsked(GetParam())) {}
};

TEST_P(WordsAndFaces, FollowTheOneLanguageSettledOn) {
    const Asked& asked = GetParam();
    EXPECT_EQ(runtime::userLanguage().toStdString(), asked.language);
    EXPECT_EQ(form->control<QAbstractButton>("Command1").text().toStdString(), asked.convert);
    const QStringList families = form->control<QWidget>("Command1").font().families();
    if (*asked.face) {
        EXPECT_TRUE(families.contains(asked.face)) << families.join(", ").toStdString();
    } else {
        for (const QString& family : families)
            EXPECT_FALSE(family.startsWith("Noto Sans CJK")) << family.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Environments, WordsAndFaces, ::testing::ValuesIn(askings),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
