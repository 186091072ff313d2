// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a user meets in each language a user may ask for, written out by hand: one row for each,
// from the locale's variables. The language tests read it in the window (language_test.cpp) and
// in the real program over AT-SPI (language_process_test.cpp). Translators of a new language add
// its row.

#include <QKeySequence>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace languages {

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
    Words report;              // the printed report's lines of 10 feet
    std::string noPrinter;     // the box of a print with no printer set up
    std::string help, refusal; // the first lines of --help and of --bogus
    bool rightToLeft;
};

struct LanguageCase {
    const char* name;
    std::map<std::string, std::string> environment; // the locale's variables; the others unset
    const Expected& expected;
};

inline void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

inline const Expected english{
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

inline const Expected german{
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

inline const Expected arabic{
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

// French typography: a no-break space before a colon, a narrow one before "!" and "?".
inline const Expected french{
    "Convertisseur",
    {"Ce programme de conversion appartient à Drovanek, qui l’a piqué à Quillane\u202f!!",
     "Veuillez choisir une conversion"},
    {"OK"},
    "Convertir",
    "Fahrenheit en Celsius",
    "Valeur à convertir",
    "&Fichier",
    {"&Imprimer", "&Quitter le programme"},
    QKeySequence(Qt::ALT | Qt::Key_F),
    "Quitter",
    "Voulez-vous quitter le programme\u202f?",
    {"Oui", "Non"},
    {"Rapport de conversion", "Drovanek", "10 pieds équivalent à 3.048 mètres"},
    "Le rapport n’a pas pu être imprimé\u00a0: aucune imprimante n’est configurée. Ajoutez une "
    "imprimante dans les paramètres des imprimantes du système, puis relancez l’impression.",
    "Utilisation\u00a0: converter [OPTION]...",
    "converter: Option inconnue \"bogus\".",
    false,
};

inline const Expected spanish{
    "Conversor",
    {"¡¡Este programa de conversión es de Drovanek, que se lo robó a Quillane!!",
     "Elija una conversión, por favor"},
    {"Aceptar"},
    "Convertir",
    "Fahrenheit a Celsius",
    "Valor que convertir",
    "&Archivo",
    {"&Imprimir", "&Salir del programa"},
    QKeySequence(Qt::ALT | Qt::Key_A),
    "Salir",
    "¿Quiere salir del programa?",
    {"Sí", "No"},
    {"Informe de conversión", "Drovanek", "10 pies equivalen a 3.048 metros"},
    "No se ha podido imprimir el informe: no hay ninguna impresora configurada. Añada una "
    "impresora en la configuración de impresoras del sistema y vuelva a imprimir.",
    "Uso: converter [OPTION]...",
    "converter: Opción desconocida «bogus».",
    false,
};

inline const Expected brazilianPortuguese{
    "Conversor",
    {"Este programa de conversão é do Drovanek, que o afanou do Quillane!!",
     "Selecione uma conversão, por favor"},
    {"OK"},
    "Converter",
    "Fahrenheit para Celsius",
    "Valor a converter",
    "&Arquivo",
    {"&Imprimir", "&Sair do programa"},
    QKeySequence(Qt::ALT | Qt::Key_A),
    "Sair",
    "Deseja sair do programa?",
    {"Sim", "Não"},
    {"Relatório de conversão", "Drovanek", "10 pés equivalem a 3.048 metros"},
    "Não foi possível imprimir o relatório: nenhuma impressora está configurada. Adicione uma "
    "impressora nas configurações de impressoras do sistema e imprima novamente.",
    "Uso: converter [OPTION]...",
    "converter: Opção desconhecida 'bogus'.",
    false,
};

inline const Expected russian{
    "Конвертер",
    {"Эта программа пересчёта принадлежит Drovanek, а он спёр её у Quillane!!",
     "Выберите вид пересчёта"},
    {"OK"},
    "Пересчитать",
    "Фаренгейт в Цельсий",
    "Значение для пересчёта",
    "&Файл",
    {"&Печать", "&Выход из программы"},
    QKeySequence(Qt::ALT | Qt::Key(0x0424)), // Alt and Ф, the first letter of Файл
    "Выход",
    "Выйти из программы?",
    {"Да", "Нет"},
    {"Отчёт о пересчёте", "Drovanek", "Футы: 10 → Метры: 3.048"},
    "Не удалось напечатать отчёт: принтер не настроен. Добавьте принтер в системных настройках "
    "принтеров, затем повторите печать.",
    "Использование: converter [OPTION]...",
    "converter: Неизвестный параметр «bogus».",
    false,
};

// Qt's Hebrew leaves its word on an unknown option in English.
inline const Expected hebrew{
    "ממיר",
    {"תוכנת ההמרה הזאת שייכת ל־Drovanek, שגנב אותה מ־Quillane!!", "נא לבחור המרה"},
    {"אישור"},
    "המרה",
    "פרנהייט לצלזיוס",
    "ערך להמרה",
    "&קובץ",
    {"&הדפסה", "&יציאה מהתוכנית"},
    QKeySequence(Qt::ALT | Qt::Key(0x05E7)), // Alt and ק, the first letter of קובץ
    "יציאה",
    "לצאת מהתוכנית?",
    {"כן", "לא"},
    {"דוח המרה", "Drovanek", "10 רגל שווים 3.048 מטר"},
    "לא ניתן היה להדפיס את הדוח: לא הוגדרה מדפסת. יש להוסיף מדפסת בהגדרות המדפסות של המערכת ואז "
    "להדפיס שוב.",
    "שימוש: converter [OPTION]...",
    "converter: Unknown option 'bogus'.",
    true,
};

inline const Expected simplifiedChinese{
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

inline const Expected japanese{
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

// clang-format off
inline const LanguageCase cases[] = {
    {"German", {{"LANG", "de_DE.UTF-8"}}, german},
    {"AustrianGerman", {{"LANG", "de_AT.UTF-8"}}, german},
    {"Arabic", {{"LANG", "ar_EG.UTF-8"}}, arabic},
    {"SimplifiedChinese", {{"LANG", "zh_CN.UTF-8"}}, simplifiedChinese},
    {"SingaporeChinese", {{"LANG", "zh_SG.UTF-8"}}, simplifiedChinese},
    {"Japanese", {{"LANG", "ja_JP.UTF-8"}}, japanese},
    {"Russian", {{"LANG", "ru_RU.UTF-8"}}, russian},
    {"UkrainianRussian", {{"LANG", "ru_UA.UTF-8"}}, russian},
    {"Hebrew", {{"LANG", "he_IL.UTF-8"}}, hebrew},
    {"French", {{"LANG", "fr_FR.UTF-8"}}, french},
    {"CanadianFrench", {{"LANG", "fr_CA.UTF-8"}}, french},
    {"Spanish", {{"LANG", "es_ES.UTF-8"}}, spanish},
    {"MexicanSpanish", {{"LANG", "es_MX.UTF-8"}}, spanish},
    {"BrazilianPortuguese", {{"LANG", "pt_BR.UTF-8"}}, brazilianPortuguese},
    {"FinnishIsNotShipped", {{"LANG", "fi_FI.UTF-8"}}, english},
    {"LanguageListFrenchThenGerman", {{"LANGUAGE", "fr:de"}, {"LANG", "de_DE.UTF-8"}}, french},
    {"LanguageEnglishOnAGermanDesktop", {{"LANGUAGE", "en"}, {"LANG", "de_DE.UTF-8"}}, english},
    // Chinese with no region, as a user may name it, is Simplified Chinese.
    {"LanguageChineseOnAnEnglishDesktop", {{"LANGUAGE", "zh"}, {"LANG", "en_US.UTF-8"}}, simplifiedChinese},
    {"CLocale", {{"LANGUAGE", "de"}, {"LC_ALL", "C"}}, english},
};
// clang-format on

// The value of one of the row's variables, empty where the row leaves it unset.
inline std::string variableOf(const LanguageCase& c, const char* name) {
    const auto found = c.environment.find(name);
    return found == c.environment.end() ? std::string() : found->second;
}

// The words of each line, in their plain letters and in any order: pdftotext gives Arabic
// letters back in their joined forms, wrapped in marks of direction, and the runs of a
// right-to-left line in an order of its own. A word is a run of letters or a number, as
// pdftotext may drop the blank between a number and a word of the other direction.
inline std::vector<Words> wordsOf(const std::vector<std::string>& lines) {
    static const QRegularExpression word("[\\p{L}\\p{M}]+|\\d[\\d.,]*|\\S");
    std::vector<Words> all;
    for (const std::string& line : lines) {
        QString plain;
        for (const QChar c : QString::fromStdString(line).normalized(QString::NormalizationForm_KC))
            if (c.category() != QChar::Other_Format)
                plain += c;
        Words words;
        for (const QRegularExpressionMatch& match : word.globalMatch(plain))
            words.push_back(match.captured().toStdString());
        std::ranges::sort(words);
        all.push_back(words);
    }
    return all;
}

// An access key's mark taken out: "E&xit" reads "Exit".
inline std::string withoutMark(const std::string& caption) {
    std::string text = caption;
    if (const auto at = text.find('&'); at != std::string::npos)
        text.erase(at, 1);
    return text;
}

} // namespace languages
