// SPDX-License-Identifier: GPL-3.0-or-later
// How the program chooses its language from the environment, which languages it carries, where
// Qt's words come from, and a translation that is missing or damaged.

#include "program/language.h"
#include "support/expected_window.h"
#include "support/window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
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
    // gettext's en@quot is English with typographic quotes: English all the same.
    {"EnglishWithAModifierFirst", {{"LANGUAGE", "en@quot:de"}, {"LANG", "de_DE.UTF-8"}}, {}},
    {"ModifierOfALanguageAlone", {{"LANGUAGE", "fr@hyphen"}, {"LANG", "de_DE.UTF-8"}}, {"fr"}},
    {"EmptyItemsAndRepeats", {{"LANGUAGE", ":de::de_AT:"}, {"LANG", "fr_FR.UTF-8"}}, {"de"}},
    {"ChineseAloneIsSimplified", {{"LANGUAGE", "zh"}, {"LANG", "en_US.UTF-8"}}, {"zh_CN"}},
};

// Languages of one tongue written apart, shipped side by side: a region takes its own, or the one
// its people write, never the other's.
const Languages manyShipped = {"de", "fr", "nb", "nn", "pt", "pt_BR", "sv", "zh_CN", "zh_TW"};

const Choice regionalChoices[] = {
    {"PortugalsPortugueseIsPortuguese", {{"LANG", "pt_PT.UTF-8"}}, {"pt"}},
    {"BrazilsPortugueseIsBrazilian", {{"LANG", "pt_BR.UTF-8"}}, {"pt_BR"}},
    {"AngolasPortugueseIsPortuguese", {{"LANGUAGE", "pt_AO"}, {"LANG", "pt_BR.UTF-8"}}, {"pt"}},
    {"PortugueseAlone", {{"LANGUAGE", "pt"}, {"LANG", "de_DE.UTF-8"}}, {"pt"}},
    {"TaiwansChineseIsTraditional", {{"LANG", "zh_TW.UTF-8"}}, {"zh_TW"}},
    {"HongKongWritesTraditionalChinese", {{"LANG", "zh_HK.UTF-8"}}, {"zh_TW"}},
    {"MacauWritesTraditionalChinese", {{"LANGUAGE", "zh_MO"}, {"LANG", "de_DE.UTF-8"}}, {"zh_TW"}},
    {"ChineseAloneIsSimplified", {{"LANGUAGE", "zh"}, {"LANG", "zh_TW.UTF-8"}}, {"zh_CN"}},
    {"SingaporeWritesSimplifiedChinese", {{"LANG", "zh_SG.UTF-8"}}, {"zh_CN"}},
    {"Bokmal", {{"LANG", "nb_NO.UTF-8"}}, {"nb"}},
    {"Nynorsk", {{"LANG", "nn_NO.UTF-8"}}, {"nn"}},
    {"NorwegianOfNoWrittenFormIsBokmal", {{"LANGUAGE", "no"}, {"LANG", "de_DE.UTF-8"}}, {"nb"}},
    {"NorwegianOfNorwayIsBokmal", {{"LANG", "no_NO.UTF-8"}}, {"nb"}},
    {"FinlandsSwedish", {{"LANG", "sv_FI.UTF-8"}}, {"sv"}},
    {"ChineseAndPortugueseInOneList", {{"LANGUAGE", "zh_HK:pt_PT:zh_CN"}, {"LANG", "de_DE.UTF-8"}}, {"zh_TW", "pt", "zh_CN"}},
};
// clang-format on

void expectChoices(const Languages& shippedOnes, const auto& table) {
    for (const Choice& choice : table) {
        SCOPED_TRACE(choice.name);
        const auto variable = [&](const char* name) {
            const auto found = choice.environment.find(name);
            return found == choice.environment.end() ? std::string() : found->second;
        };
        EXPECT_EQ(chosenLanguages(variable, shippedOnes), choice.chosen);
    }
}

} // namespace

TEST(LanguageChoice, FollowsTheEnvironmentAsGettextDoes) {
    expectChoices(shipped, choices);
}

TEST(LanguageChoice, ARegionTakesTheLanguageItsPeopleWrite) {
    expectChoices(manyShipped, regionalChoices);
}

namespace {

// The languages translations/LANGUAGES lists, each line's first word.
Languages listedLanguages() {
    QFile list(CONVERTER_LANGUAGE_LIST);
    EXPECT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text)) << CONVERTER_LANGUAGE_LIST;
    Languages listed;
    for (const QByteArray& line : list.readAll().split('\n'))
        if (!line.trimmed().isEmpty() && !line.startsWith('#'))
            listed.push_back(line.simplified().split(' ').value(0).toStdString());
    std::ranges::sort(listed);
    return listed;
}

} // namespace

// Every language listed is carried, with the words of Qt's it carries for the language; among
// them, the nine it has always spoken.
TEST(LanguageChoice, TheProgramCarriesEveryLanguageListed) {
    Languages carried = shippedLanguages(ownTranslations);
    std::ranges::sort(carried);
    const Languages listed = listedLanguages();
    EXPECT_EQ(carried, listed);
    EXPECT_TRUE(std::ranges::includes(carried, shipped));
    for (const std::string& language : listed) {
        const QString name = QString::fromStdString(language);
        EXPECT_EQ(QFile::exists(ownTranslations + "/qt_" + name + ".qm"),
                  QFile::exists(QString(CONVERTER_TRANSLATIONS) + "/qt_" + name + ".ts"))
            << "Qt's words carried for " << language;
    }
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
    EXPECT_EQ(form->control<QMenu>(expected::fileMenu.name).title().toStdString(), "&File");
    convert("10", 4);
    EXPECT_EQ(state(), (ControlState{"10", "0", "3.048", "Feet", "", "Metres", false, true, 4}));
    boxes.answer({clickButton(QMessageBox::No)});
    chooseMenuItem("Exit");
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].title, "Quit");
    EXPECT_EQ(boxes.seen()[0].text, "Do you want to quit");
    EXPECT_EQ(boxes.seen()[0].buttons, (QStringList{"Yes", "No"}));
}

namespace {

// Where Qt's words of a language come from: Debian's translation of Qt, and the one the program
// carries (here the tests' own, in :/carried: German's Yes, unlike Debian's, and its No left
// unfinished; Swedish's Yes and No, which Debian lacks).
struct QtWords {
    const char* language;
    bool carriedDamaged; // the carried translation there but unreadable
    QStringList yesNo;   // the question's buttons
};

void PrintTo(const QtWords& words, std::ostream* os) {
    *os << words.language << (words.carriedDamaged ? " damaged" : "");
}

// clang-format off
const QtWords qtWords[] = {
    // The carried word stands before Debian's; Debian's serves what it lacks or left unfinished.
    {"de", false, {"Jawohl", "Nein"}},
    // Debian has none: the carried words alone.
    {"sv", false, {"Ja", "Nej"}},
    // Neither: English.
    {"xx", false, {"Yes", "No"}},
    // An unreadable carried translation leaves Debian's, and English where Debian has none.
    {"de", true, {"Ja", "Nein"}},
    {"sv", true, {"Yes", "No"}},
};
// clang-format on

// The carried translations, or damaged copies of them in a folder of their own.
struct CarriedTranslations {
    explicit CarriedTranslations(const QtWords& words) {
        if (words.carriedDamaged) {
            QFile damaged(dir.filePath(QString("qt_%1.qm").arg(words.language)));
            damaged.open(QIODevice::WriteOnly);
            damaged.write("no translation of Qt's words");
        }
        translations.emplace(std::vector<std::string>{words.language},
                             words.carriedDamaged ? dir.path() : QString(":/carried"));
        translations->install();
    }
    QTemporaryDir dir;
    std::optional<Translations> translations;
};

class CarriedQtWords : public ::testing::WithParamInterface<QtWords>,
                       private CarriedTranslations,
                       public WindowTest {
  protected:
    CarriedQtWords() : CarriedTranslations(GetParam()) {}
};

} // namespace

TEST_P(CarriedQtWords, StandBeforeDebiansAndEnglishFillsTheRest) {
    boxes.answer({clickButton(QMessageBox::No)});
    chooseMenuItem("Exit");
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].buttons, GetParam().yesNo);
    EXPECT_EQ(form->control<QAbstractButton>("Command1").text().toStdString(), "Convert");
}

INSTANTIATE_TEST_SUITE_P(Languages, CarriedQtWords, ::testing::ValuesIn(qtWords),
                         [](const auto& info) {
                             return std::string(info.param.language) +
                                    (info.param.carriedDamaged ? "_damaged" : "");
                         });
