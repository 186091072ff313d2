// SPDX-License-Identifier: GPL-3.0-or-later
// Chinese and Japanese captions on the window's controls, laid out in each control's own font as
// the control draws them: every character has a glyph, and Han comes from a face of the user's
// language, whose forms differ between Chinese and Japanese, and the Latin letters from the
// desktop's own face where the case names it (DESKTOP_FACE). The captions are set here, so the
// test holds before and after the controls speak those languages.

#include "support/window_fixture.h"

#include <QAbstractButton>
#include <QGlyphRun>
#include <QLocale>
#include <QRawFont>
#include <QTextLayout>

namespace {

struct Reader {
    const char* language; // as Qt's locale names the user's first language
    const char* hanFace;
};

// clang-format off
const Reader readers[] = {
    {"ja",    "Noto Sans CJK JP"},
    {"zh-CN", "Noto Sans CJK SC"},
};
// clang-format on

// Ideographs, kana and simplified forms, with blanks and Latin letters among them.
const char* caption = "日本語の単位 西 長 骨 OK 简体中文 长 见";

TEST_F(WindowTest, HanCaptionsAreDrawnWithGlyphsFromAFaceOfTheUsersLanguage) {
    const QString language = QLocale::system().uiLanguages().value(0);
    const char* hanFace = nullptr;
    for (const Reader& reader : readers)
        if (language == reader.language)
            hanFace = reader.hanFace;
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
            if (face.familyName().startsWith("Noto Sans CJK") && hanFace) {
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

} // namespace
