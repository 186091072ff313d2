// SPDX-License-Identifier: GPL-3.0-or-later
// The program in the user's language: one row for each language a user may ask for, with what
// that user meets written out by hand. The language is chosen from the row's environment and its
// translations installed as the program does at start, before the window is made; the window
// then greets, shows its controls and menu, prints to a private CUPS server, says why a print
// failed and asks before quitting; and the real program answers --help in that language.
// Translators of a new language add its row.

#include "lifetime/startup.h"
#include "program/language.h"
#include "support/converter_on_screen.h"
#include "support/cups_window_fixture.h"
#include "support/drawn_design.h"
#include "window/event_routing.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

// Everything a user of one language meets, as that user reads it.
struct Expected {
    std::string title;    // of a box given no title of its own, and the window's spoken name
    Words greetings, ok;  // the two greetings, and an OK-only box's button
    std::string convert;  // the Convert button (Command1)
    std::string option1;  // the first conversion's caption
    std::string valueBox; // what a screen reader calls Text1
    std::string file;     // the File menu's title, its access key marked
    Words fileItems;      // its items, their access keys marked
    QKeySequence fileKey; // the keys that open it
    std::string quitTitle, quitPrompt;
    Words yesNo;               // the quit question's own buttons, Qt's words
    Words report;              // the printed report of 10 feet, as pdftotext gives it back
    std::string noPrinter;     // the box of a print with no printer set up
    std::string help, refusal; // the first lines of --help and of --bogus
    bool rightToLeft;
};

struct LanguageCase {
    const char* name;
    std::map<std::string, std::string> environment; // the locale's variables; the others unset
    const Expected& expected;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

const Expected english{
    "Converter",
    {"This Conversion Program belongs to Drovanek, who stole it off Quillane!!",
     "Please Select a Converter"},
    {"OK"},
    "Convert",
    "Fahrenheight to Celsius",
    "Value to convert",
    "&File",
    {"&Print", "E&xit Program"},
    QKeySequence(Qt::ALT | Qt::Key_F),
    "Quit",
    "Do you want to quit",
    {"Yes", "No"},
    {"Conversion Report", "Drovanek", "10 Feet Is Converted Into3.048 Metres"},
    "The report could not be printed: no printer is set up. Add a printer in the system's printer "
    "settings, then print again.",
    "Usage: converter [OPTION]...",
    "converter: Unknown option 'bogus'.",
    false,
};

const Expected german{
    "Umrechner",
    {"Dieses Umrechnungsprogramm gehört Drovanek, und der hat es Quillane geklaut!!",
     "Bitte eine Umrechnung wählen"},
    {"OK"},
    "Umrechnen",
    "Fahrenheit in Celsius",
    "Umzurechnender Wert",
    "&Datei",
    {"&Drucken", "Programm &beenden"},
    QKeySequence(Qt::ALT | Qt::Key_D),
    "Beenden",
    "Möchten Sie das Programm beenden?",
    {"Ja", "Nein"},
    {"Umrechnungsbericht", "Drovanek", "10 Fuß ergeben umgerechnet 3.048 Meter"},
    "Der Bericht konnte nicht gedruckt werden: es ist kein Drucker eingerichtet. Fügen Sie in den "
    "Druckereinstellungen des Systems einen Drucker hinzu und drucken Sie dann erneut.",
    "Aufruf: converter [OPTION]...",
    "converter: Unbekannte Option 'bogus'.",
    false,
};

const Expected arabic{
    "المحوِّل",
    {"برنامج التحويل هذا ملك Drovanek، وقد سرقه من Quillane!!", "اختر تحويلًا من فضلك"},
    {"حسنًا"},
    "حوِّل",
    "فهرنهايت إلى مئوية",
    "القيمة المراد تحويلها",
    "&ملف",
    {"&طباعة", "إ&نهاء البرنامج"},
    QKeySequence(Qt::ALT | Qt::Key(0x0645)), // Alt and م, the first letter of ملف
    "خروج",
    "هل تريد الخروج من البرنامج؟",
    {"نعم", "لا"},
    {"تقرير التحويل", "Drovanek", "10 قدم تساوي 3.048 متر"},
    "تعذّرت طباعة التقرير: لا توجد طابعة معدّة. أضف طابعة في إعدادات الطابعات في النظام، ثم اطبع "
    "مجددًا.",
    "الاستخدام: converter [OPTION]...",
    "converter: الخيار ’bogus‘ مجهول.",
    true,
};

const Expected simplifiedChinese{
    "换算器",
    {"这个换算程序归 Drovanek 所有，是他从 Quillane 那儿偷来的！！", "请选择一种换算"},
    {"确定"},
    "换算",
    "华氏度转摄氏度",
    "要换算的值",
    "文件(&F)",
    {"打印(&P)", "退出程序(&X)"},
    QKeySequence(Qt::ALT | Qt::Key_F),
    "退出",
    "您要退出程序吗？",
    {"是(Y)", "否(N)"},
    {"换算报告", "Drovanek", "10 英尺换算为 3.048 米"},
    "无法打印报告：尚未设置打印机。请在系统的打印机设置中添加一台打印机，然后重新打印。",
    "用法：converter [OPTION]...",
    "converter: 未知选项“bogus”。",
    false,
};

const Expected japanese{
    "コンバーター",
    {"この換算プログラムは Drovanek のものだ。Quillane からパクったけどな！！",
     "換算の種類を選んでください"},
    {"OK"},
    "換算",
    "華氏から摂氏へ",
    "換算する値",
    "ファイル(&F)",
    {"印刷(&P)", "プログラムを終了(&X)"},
    QKeySequence(Qt::ALT | Qt::Key_F),
    "終了",
    "プログラムを終了しますか？",
    {"はい(Y)", "いいえ(N)"},
    {"換算レポート", "Drovanek", "10 フィートは 3.048 メートルに換算されます"},
    "レポートを印刷できませんでした: プリンターが設定されていません。システムのプリンター設定で"
    "プリンターを追加してから、もう一度印刷してください。",
    "使い方: converter [OPTION]...",
    "converter: 'bogus' は未知のオプションです。",
    false,
};

// French first, not translated yet: the program's words come from German, next in the list,
// while Qt's own come from French.
const Expected frenchThenGerman = [] {
    Expected words = german;
    words.yesNo = {"Oui", "Non"};
    words.refusal = "converter: Option inconnue \"bogus\".";
    return words;
}();

// clang-format off
const LanguageCase cases[] = {
    {"German", {{"LANG", "de_DE.UTF-8"}}, german},
    {"AustrianGerman", {{"LANG", "de_AT.UTF-8"}}, german},
    {"Arabic", {{"LANG", "ar_EG.UTF-8"}}, arabic},
    {"SimplifiedChinese", {{"LANG", "zh_CN.UTF-8"}}, simplifiedChinese},
    {"SingaporeChinese", {{"LANG", "zh_SG.UTF-8"}}, simplifiedChinese},
    {"Japanese", {{"LANG", "ja_JP.UTF-8"}}, japanese},
    {"FinnishIsNotShipped", {{"LANG", "fi_FI.UTF-8"}}, english},
    {"LanguageListFrenchThenGerman", {{"LANGUAGE", "fr:de"}, {"LANG", "de_DE.UTF-8"}}, frenchThenGerman},
    {"LanguageEnglishOnAGermanDesktop", {{"LANGUAGE", "en"}, {"LANG", "de_DE.UTF-8"}}, english},
    {"CLocale", {{"LANGUAGE", "de"}, {"LC_ALL", "C"}}, english},
};
// clang-format on

// The words of each line, in their plain letters and in any order: pdftotext gives Arabic
// letters back in their joined forms, wrapped in marks of direction, and the runs of a
// right-to-left line in an order of its own.
std::vector<Words> wordsOf(const std::vector<std::string>& lines) {
    std::vector<Words> all;
    for (const std::string& line : lines) {
        QString plain;
        for (const QChar c : QString::fromStdString(line).normalized(QString::NormalizationForm_KC))
            if (c.category() != QChar::Other_Format)
                plain += c;
        // A word is a run of letters or a number: pdftotext may drop the blank between a number
        // and a word of the other direction.
        static const QRegularExpression word("[\\p{L}\\p{M}]+|\\d[\\d.,]*|\\S");
        Words words;
        for (const QRegularExpressionMatch& match : word.globalMatch(plain))
            words.push_back(match.captured().toStdString());
        std::ranges::sort(words);
        all.push_back(words);
    }
    return all;
}

std::string variableOf(const LanguageCase& c, const char* name) {
    const auto found = c.environment.find(name);
    return found == c.environment.end() ? std::string() : found->second;
}

// The row's languages, installed before the window is made, as the program does at start.
struct UserLanguage {
    explicit UserLanguage(const LanguageCase& c)
        : translations(chosenLanguages([&](const char* name) { return variableOf(c, name); },
                                       shippedLanguages(ownTranslations))) {
        translations.install();
    }
    Translations translations;
};

class Language : public ::testing::WithParamInterface<LanguageCase>,
                 private UserLanguage,
                 public CupsWindowTest {
  protected:
    Language() : UserLanguage(GetParam()) {}

    const Expected& expected = GetParam().expected;

    std::string captionOf(const char* control) {
        return form->control<QAbstractButton>(control).text().toStdString();
    }
    static Words words(const QStringList& texts) {
        Words all;
        for (const QString& text : texts)
            all.push_back(text.toStdString());
        return all;
    }

    // The real program run with the row's locale and no display; the first line it says.
    std::string firstLineOf(const QString& argument) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "DISPLAY",
                                 "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        for (const auto& [name, value] : GetParam().environment)
            environment.insert(QString::fromStdString(name), QString::fromStdString(value));
        QProcess program;
        program.setProcessEnvironment(environment);
        testprocess::endWithTestProcess(program);
        program.start(xsession::converterUnderTest(), {argument});
        if (!program.waitForFinished(static_cast<int>(testprocess::toolTimeout.count())))
            return "<no answer>";
        const QString said =
            QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
        return said.section('\n', 0, 0).toStdString();
    }
};

} // namespace

TEST_P(Language, EverythingAUserMeetsIsInTheirLanguage) {
    // The greetings, each with its own OK.
    boxes.answerOk();
    boxes.answerOk();
    dispatch(*form, Form_Load);
    ASSERT_EQ(boxes.seen().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(boxes.seen()[i].title.toStdString(), expected.title);
        EXPECT_EQ(boxes.seen()[i].text.toStdString(), expected.greetings[i]);
        EXPECT_EQ(words(boxes.seen()[i].buttons), expected.ok);
    }

    // The window's captions, the names a screen reader reads, and the File menu.
    EXPECT_EQ(captionOf("Command1"), expected.convert);
    EXPECT_EQ(captionOf("Option1"), expected.option1);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&form->control<QWidget>("Text1"))
                  ->text(QAccessible::Name)
                  .toStdString(),
              expected.valueBox);
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(form.get())->text(QAccessible::Name).toStdString(),
        expected.title);
    QMenu& file = form->control<QMenu>("Name");
    EXPECT_EQ(file.title().toStdString(), expected.file);
    EXPECT_EQ(QKeySequence::mnemonic(file.title()), expected.fileKey);
    Words items;
    for (const QAction* item : file.actions())
        items.push_back(item->text().toStdString());
    EXPECT_EQ(items, expected.fileItems);

    // The window mirrors in a right-to-left language, with no -reverse: each control's place,
    // read from the left again, is its design place.
    const Qt::LayoutDirection direction = expected.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    EXPECT_EQ(QApplication::layoutDirection(), direction);
    const DrawnTwip twip(form->centralWidget()->size());
    for (const expected::Control& c : expected::controls) {
        const QWidget& control = form->control<QWidget>(c.name);
        EXPECT_EQ(control.layoutDirection(), direction) << c.name;
        EXPECT_TRUE(twip.draws(leftToRightPlace(control), designPlace(c))) << c.name;
    }

    // The printed report, and the box of a print that fails.
    convert("10", 4);
    click("Command4");
    const std::vector<std::string> jobs = cups.waitForJobTexts(1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(wordsOf(cupstest::printedLines(jobs[0])), wordsOf(expected.report));
    cups.removeQueue();
    boxes.clear();
    boxes.answerOk();
    click("Command4");
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].text.toStdString(), expected.noPrinter);

    // A question's own buttons, in Qt's words.
    boxes.clear();
    boxes.answer({clickButton(QMessageBox::No)});
    chooseMenuItem("Exit");
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].title.toStdString(), expected.quitTitle);
    EXPECT_EQ(boxes.seen()[0].text.toStdString(), expected.quitPrompt);
    EXPECT_EQ(words(boxes.seen()[0].buttons), expected.yesNo);
    EXPECT_TRUE(exits.statuses.empty());

    // The real program's --help, and its word on an option it does not take.
    EXPECT_EQ(firstLineOf("--help"), expected.help);
    EXPECT_EQ(firstLineOf("--bogus"), expected.refusal);
}

INSTANTIATE_TEST_SUITE_P(Languages, Language, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });
