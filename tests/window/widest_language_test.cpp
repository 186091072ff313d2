// SPDX-License-Identifier: GPL-3.0-or-later
// The style tests run every style at every scale in one language of each script only, the one
// whose captions make the widest window (WIDEST_OF_EACH_SCRIPT, from tests/CMakeLists.txt); the
// others every style at scale 1. This holds them to it as translations change and languages come:
// of each script the program speaks, the language named is there and no other's window is wider.

#include "program/language.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QLocale>
#include <map>
#include <string>

namespace {

struct Widest {
    std::string language;
    int width = 0;
};

} // namespace

TEST_F(WindowTest, EachScriptsStyleMatrixRunsItsWidestLanguage) {
    const QStringList named = QString(WIDEST_OF_EACH_SCRIPT).split(' ', Qt::SkipEmptyParts);
    std::map<QString, Widest> widest, ofNamed; // by script
    const QFont font = QApplication::font();
    for (const std::string& language : shippedLanguages(ownTranslations)) {
        int width = 0;
        {
            Translations translations({language});
            translations.install();
            Converter window(form->services());
            width = window.centralWidget()->width();
        }
        QApplication::setFont(font);
        const QString script =
            QLocale::scriptToString(QLocale(QString::fromStdString(language)).script());
        if (width > widest[script].width)
            widest[script] = {language, width};
        if (named.contains(QString::fromStdString(language)))
            ofNamed[script] = {language, width};
    }
    ASSERT_FALSE(widest.empty()) << "no language shipped";
    for (const auto& [script, wide] : widest) {
        const auto found = ofNamed.find(script);
        ASSERT_NE(found, ofNamed.end())
            << "no language of the " << script.toStdString() << " script in the style matrix: "
            << "add " << wide.language << " to widest_of_each_script in tests/CMakeLists.txt";
        EXPECT_GE(found->second.width, wide.width)
            << wide.language << "'s window is wider (" << wide.width << " pixels) than "
            << found->second.language << "'s (" << found->second.width << "), the widest "
            << script.toStdString() << " one named in widest_of_each_script "
            << "(tests/CMakeLists.txt)";
    }
}
