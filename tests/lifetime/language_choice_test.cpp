// SPDX-License-Identifier: GPL-3.0-or-later
// How the program chooses its language from the environment, which languages it carries, and a
// translation that is missing or damaged.

#include "program/language.h"
#include "support/window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using Languages = std::vector<std::string>;

// The nine languages the program carries, written out here rather than read from the build.
const Languages shipped = {"ar", "de", "es", "fr", "he", "ja", "pt_BR", "ru", "zh_CN"};

struct Choice {
    const char* name;
    std::map<std::string, std::string> environment; // what is not here is unset
    Languages chosen;                               // none: English
};

// clang-format off
const Choice choices[] = {
    {"NothingSet", {}, {}},
    {"Lang", {{"LANG", "de_DE.UTF-8"}}, {"de"}},
    {"RegionFallsBackToItsLanguage", {{"LANG", "de_AT.UTF-8"}}, {"de"}},
    {"CodesetAndModifierPassedOver", {{"LANG", "fr_BE.ISO-8859-15@euro"}}, {"fr"}},
    {"LanguageAlone", {{"LANG", "ja"}}, {"ja"}},
    {"BrazilianPortuguese", {{"LANG", "pt_BR.UTF-8"}}, {"pt_BR"}},
    {"PortugalsPortugueseIsNotShipped", {{"LANG", "pt_PT.UTF-8"}}, {}},
    {"SimplifiedChinese", {{"LANG", "zh_CN.UTF-8"}}, {"zh_CN"}},
    {"SingaporeWritesSimplifiedChinese", {{"LANG", "zh_SG.UTF-8"}}, {"zh_CN"}},
    {"TraditionalChineseIsNotSimplified", {{"LANG", "zh_TW.UTF-8"}}, {}},
    {"NotShipped", {{"LANG", "fi_FI.UTF-8"}}, {}},
    {"English", {{"LANG", "en_GB.UTF-8"}}, {}},
    {"LcMessagesOverLang", {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "he_IL.UTF-8"}}, {"he"}},
    {"LcAllOverLcMessages", {{"LC_ALL", "ar_EG.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"ar"}},
    {"LcMessagesCKeepsEnglish", {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "C"}}, {}},
    {"LanguageList", {{"LANGUAGE", "fr:de"}, {"LANG", "de_DE.UTF-8"}}, {"fr", "de"}},
    {"LanguageOverLcAll", {{"LANGUAGE", "ru"}, {"LC_ALL", "de_DE.UTF-8"}}, {"ru"}},
    {"LanguagePassedOverInTheCLocale", {{"LANGUAGE", "fr:de"}, {"LANG", "C.UTF-8"}}, {}},
    {"LanguagePassedOverInPosix", {{"LANGUAGE", "fr:de"}, {"LC_ALL", "POSIX"}}, {}},
    {"LanguagePassedOverWithNoLocale", {{"LANGUAGE", "fr"}}, {}},
    {"LanguageNamingNothingShippedGivesEnglish", {{"LANGUAGE", "fi:sv"}, {"LANG", "de_DE.UTF-8"}}, {}},
    {"LanguageSkipsWhatIsNotShipped", {{"LANGUAGE", "fi:he_IL:ja_JP.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, {"he", "ja"}},
    {"EnglishEndsTheList", {{"LANGUAGE", "ru:en_GB:de"}, {"LANG", "de_DE.UTF-8"}}, {"ru"}},
    {"EnglishFirst", {{"LANGUAGE", "en:de"}, {"LANG", "de_DE.UTF-8"}}, {}},
    {"EmptyItemsAndRepeats", {{"LANGUAGE", ":de::de_AT:"}, {"LANG", "fr_FR.UTF-8"}}, {"de"}},
};
// clang-format on

} // namespace

TEST(LanguageChoice, FollowsTheEnvironmentAsGettextDoes) {
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.name);
        const auto variable = [&](const char* name) {
            const auto found = choice.environment.find(name);
            return found == choice.environment.end() ? std::string() : found->second;
        };
        EXPECT_EQ(chosenLanguages(variable, shipped), choice.chosen);
    }
}

TEST(LanguageChoice, TheProgramCarriesTheNineLanguages) {
    Languages carried = shippedLanguages(ownTranslations);
    std::ranges::sort(carried);
    EXPECT_EQ(carried, shipped);
}

namespace {

// Writes translations that are there but cannot be read: German as garbage, Arabic as the real
// German translation cut short.
bool writeBrokenTranslations(const QTemporaryDir& dir) {
    QFile garbage(dir.filePath("converter_de.qm"));
    garbage.open(QIODevice::WriteOnly);
    garbage.write("not a translation at all");
    QFile real(ownTranslations + "/converter_de.qm");
    real.open(QIODevice::ReadOnly);
    QFile cut(dir.filePath("converter_ar.qm"));
    cut.open(QIODevice::WriteOnly);
    return cut.write(real.read(real.size() / 2)) > 0;
}

// German, and Arabic whose direction would mirror the window, both broken; French and Qt's own
// translations not there at all.
struct BrokenTranslations {
    BrokenTranslations() { translations.install(); }
    QTemporaryDir dir;
    bool written = writeBrokenTranslations(dir);
    Translations translations{{"ar", "de", "fr"}, dir.path(), dir.path()};
};

// The window made once the broken translations are installed.
class BrokenTranslation : protected BrokenTranslations, public WindowTest {};

} // namespace

TEST_F(BrokenTranslation, GivesEnglishWordsAndAWorkingWindow) {
    ASSERT_TRUE(written);
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(form->control<QAbstractButton>("Command1").text().toStdString(), "Convert");
    EXPECT_EQ(form->control<QAbstractButton>("Option1").text().toStdString(),
              "Fahrenheight to Celsius");
    EXPECT_EQ(form->control<QMenu>("Name").title().toStdString(), "&File");
    convert("10", 4);
    EXPECT_EQ(state(), (ControlState{"10", "0", "3.048", "Feet", "", "Metres", false, true, 4}));
    boxes.answer({clickButton(QMessageBox::No)});
    chooseMenuItem("Exit");
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].title, "Quit");
    EXPECT_EQ(boxes.seen()[0].text, "Do you want to quit");
    EXPECT_EQ(boxes.seen()[0].buttons, (QStringList{"Yes", "No"}));
}
