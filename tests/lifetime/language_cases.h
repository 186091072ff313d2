// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a user meets in each language a user may ask for, written out by hand: one row for each,
// from the locale's variables. The language tests read it in the window (language_test.cpp) and
// in the real program over AT-SPI (language_process_test.cpp). Translators of a new language add
// its row.

#include "support/private_cups.h"

#include <QKeySequence>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace languages {

using Words = std::vector<std::string>;

// Everything a user of one language meets, as that user reads it.
struct Expected {
    // In every row this title is a short name, such as "Converter" or "Umrechner". The keyboard
    // test passes it to answerGreetings to find the main window in a given language.
    std::string title;    // of a box given no title of its own, and the window's spoken name
    // Each row gives two greetings, in the order the program shows them, and one OK word. The OK
    // word varies: "Aceptar" in spanish, "Labi" in latvian, "D'acord" in catalan.
    Words greetings, ok;  // the two greetings, and an OK-only box's button
    // The Convert button's caption, matched as written, such as "Umrechnen" or "Omvandla".
    std::string convert;  // the Convert button (Command1)
    // Each row holds its language's text for this caption exactly as the program shows it. The
    // english row's caption is compared letter for letter too.
    std::string option1;  // the first conversion's caption
    // This is an accessible name, not a caption on the screen: "Value to convert" appears on no
    // control.
    std::string valueBox; // what a screen reader calls Text1
    // A '&' comes just before the access letter. withoutMark drops it to give the shown title. In
    // the arabic, persian, Chinese, Japanese, Korean, Thai and Indic rows, a Latin letter follows
    // in parentheses, as in "(&F)".
    std::string file;     // the File menu's title, its access key marked
    // Two items per row: Print first, then Exit Program. The keyboard test depends on this order
    // when one Down from the first item reaches Exit Program.
    Words fileItems;      // its items, their access keys marked
    // Alt plus the letter marked in file. Where that letter is not Latin, the key is built from
    // its Unicode code point with Qt::Key(...), as in the russian, ukrainian, bulgarian and greek
    // rows.
    QKeySequence fileKey; // the keys that open it
    // The keyboard test waits for a window with quitTitle after Ctrl+Q. quitPrompt is the
    // question's text inside it.
    std::string quitTitle, quitPrompt;
    // Yes comes first, then No. In rows such as simplifiedChinese or persian, the "(Y)" and "(N)"
    // letters carry no '&', so withoutMark leaves them unchanged.
    Words yesNo;               // the quit question's own buttons, Qt's words
    // Three lines: a heading, the name "Drovanek" unchanged in every row, and the sentence for 10
    // feet making 3.048 metres. readsAs compares them word by word, not as whole strings.
    Words report;              // the printed report's lines of 10 feet
    // Same shape for 1 foot and 0.3048. It differs from report in the number and, where the
    // language's counting changes it, the unit word: "10 pies" but "1 pie" in spanish.
    Words reportOfOne;         // and of 1 foot
    // One string, even where the source splits it into adjacent literals. Its punctuation, such as
    // French no-break spaces, is part of what is expected.
    std::string noPrinter;     // the box of a print with no printer set up
    // Each row keeps "converter [OPTION]..." untranslated in help. refusal names the option bogus
    // inside the row's own quotation marks, which differ between rows: 'bogus', «bogus», „bogus“
    // and others.
    std::string help, refusal; // the first lines of --help and of --bogus
    // True in the arabic, hebrew and persian rows only; every other row sets false.
    bool rightToLeft;
};

// One test parameter: a case name, the locale variables to set, and the row of words the program
// should then show.
struct LanguageCase {
    // Shown by PrintTo in place of the struct's raw bytes, for example "CanadianFrench".
    const char* name;
    // The table uses only LANG, LANGUAGE and LC_ALL as keys. Any variable not in the map reads as
    // empty through variableOf.
    std::map<std::string, std::string> environment; // the locale's variables; the others unset
    // Refers to one of the inline rows above, and several cases share a row. German and
    // AustrianGerman both bind german, and four cases, including CLocale, bind english.
    const Expected& expected;
};

// gtest finds this overload by argument-dependent lookup in languages, so a failing parameter is
// shown by its case name.
inline void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

// The row for English and for every locale the program falls back from, such as WelshIsNotShipped
// and CLocale. Its report line has no blank in "Into3.048"; wordsOf still splits that into "Into"
// and "3.048". Alt+F matches the F marked in "&File".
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
    {"Conversion Report", "Drovanek", "1 Feet Is Converted Into0.3048 Metres"},
    "The report could not be printed: no printer is set up. Add a printer in the system's printer "
    "settings, then print again.",
    "Usage: converter [OPTION]...",
    "converter: Unknown option 'bogus'.",
    false,
};

// Used by both German and AustrianGerman. Alt+D matches "&Datei", and the print item is also
// marked on D. The exit item's mark sits inside its text, at the b of "beenden".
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
    {"Umrechnungsbericht", "Drovanek", "10 Fuß umgerechnet: 3.048 Meter"},
    {"Umrechnungsbericht", "Drovanek", "1 Fuß umgerechnet: 0.3048 Meter"},
    "Der Bericht konnte nicht gedruckt werden: Es ist kein Drucker eingerichtet. Fügen Sie in den "
    "Druckereinstellungen des Systems einen Drucker hinzu und drucken Sie dann erneut.",
    "Aufruf: converter [OPTION]...",
    "converter: Unbekannte Option 'bogus'.",
    false,
};

// The access keys stand apart from the joined letters, and Qt's Yes and No are the program's own
// (translations/qt_ar.ts) for the same reason.
inline const Expected arabic{
    "محوِّل الوحدات",
    {"برنامج التحويل هذا ملك Drovanek، وقد سُرق من Quillane!!", "اختر تحويلًا من فضلك"},
    {"حسنًا"},
    "تحويل",
    "فهرنهايت إلى سلسيوس",
    "القيمة المراد تحويلها",
    "ملف (&F)",
    {"طباعة (&P)", "إنهاء البرنامج (&X)"},
    QKeySequence(Qt::ALT | Qt::Key_F),
    "خروج",
    "هل تريد الخروج من البرنامج؟",
    {"نعم (Y)", "لا (N)"},
    {"تقرير التحويل", "Drovanek", "تحويل 10 أقدام يعطي 3.048 متر"},
    {"تقرير التحويل", "Drovanek", "تحويل 1 قدم يعطي 0.3048 متر"},
    "تعذّرت طباعة التقرير: لا توجد طابعة معدّة. أضف طابعة في إعدادات الطابعات في النظام، ثم اطبع "
    "مجددًا.",
    "الاستخدام: converter [OPTION]...",
    "converter: الخيار ’bogus‘ مجهول.",
    true,
};

// French typography: a no-break space before a colon, a narrow one before "!" and "?". Below 2,
// French counts in the singular (0.3048 mètre).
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
    {"Rapport de conversion", "Drovanek", "La conversion de 10 pieds donne 3.048 mètres"},
    {"Rapport de conversion", "Drovanek", "La conversion de 1 pied donne 0.3048 mètre"},
    "Le rapport n’a pas pu être imprimé\u00a0: aucune imprimante n’est configurée. Ajoutez une "
    "imprimante dans les paramètres des imprimantes du système, puis relancez l’impression.",
    "Utilisation\u00a0: converter [OPTION]...",
    "converter: Option inconnue \"bogus\".",
    false,
};

// Shared by Spanish and MexicanSpanish. Alt+A matches "&Archivo". The unit word changes with the
// count ("1 pie", "10 pies"), while both report lines keep "metros".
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
    {"Informe de conversión", "Drovanek", "La conversión de 10 pies da 3.048 metros"},
    {"Informe de conversión", "Drovanek", "La conversión de 1 pie da 0.3048 metros"},
    "No se ha podido imprimir el informe: no hay ninguna impresora configurada. Agregue una "
    "impresora en la configuración de impresoras del sistema y vuelva a imprimir.",
    "Uso: converter [OPTION]...",
    "converter: Opción desconocida «bogus».",
    false,
};

// Brazil counts 0 to below 2 in the singular (0.3048 metro).
inline const Expected brazilianPortuguese{
    "Conversor",
    {"Este programa de conversão pertence a Drovanek, que o afanou de Quillane!!",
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
    {"Relatório de conversão", "Drovanek", "A conversão de 10 pés dá 3.048 metros"},
    {"Relatório de conversão", "Drovanek", "A conversão de 1 pé dá 0.3048 metro"},
    "Não foi possível imprimir o relatório: nenhuma impressora está configurada. Adicione uma "
    "impressora nas configurações de impressoras do sistema e imprima novamente.",
    "Uso: converter [OPTION]...",
    "converter: Opção desconhecida 'bogus'.",
    false,
};

// Russian, replacing its row: the options name degrees, the greeting gives no gender, and the
// report's line is a sentence with counted units.
inline const Expected russian{
    "Конвертер",
    {"Эта программа пересчёта — собственность Drovanek, стащенная у Quillane!!",
     "Выберите вид пересчёта"},
    {"OK"},
    "Пересчитать",
    "Градусы Фаренгейта в градусы Цельсия",
    "Значение для пересчёта",
    "&Файл",
    {"&Печать", "&Выход из программы"},
    QKeySequence(Qt::ALT | Qt::Key(0x0424)), // Alt and Ф, the first letter of Файл
    "Выход",
    "Выйти из программы?",
    {"Да", "Нет"},
    {"Отчёт о пересчёте", "Drovanek", "10 футов — это 3.048 метра"},
    {"Отчёт о пересчёте", "Drovanek", "1 фут — это 0.3048 метра"},
    "Не удалось напечатать отчёт: принтер не настроен. Добавьте принтер в системных настройках "
    "принтеров, затем повторите печать.",
    "Использование: converter [OPTION]...",
    "converter: Неизвестный параметр «bogus».",
    false,
};

// Qt's Hebrew leaves its word on an unknown option in English. CLDR's Hebrew counts 0.3048 as
// one: 0.3048 מטר, 3.048 מטרים.
inline const Expected hebrew{
    "ממיר",
    {"תוכנת ההמרה הזאת שייכת ל־Drovanek, והיא גנובה מ־Quillane!!", "נא לבחור המרה"},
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
    {"דוח המרה", "Drovanek", "המרת 10 רגל נותנת 3.048 מטרים"},
    {"דוח המרה", "Drovanek", "המרת 1 רגל נותנת 0.3048 מטר"},
    "לא ניתן היה להדפיס את הדוח: לא הוגדרה מדפסת. יש להוסיף מדפסת בהגדרות המדפסות של המערכת ואז "
    "להדפיס שוב.",
    "שימוש: converter [OPTION]...",
    "converter: Unknown option 'bogus'.",
    true,
};

// Shared by SimplifiedChinese, SingaporeChinese, and LANGUAGE=zh on an English desktop. Access
// keys are Latin letters in parentheses after the word, so Alt+F opens "文件(&F)". The greeting and
// prompt use full-width punctuation.
inline const Expected simplifiedChinese{
    "换算器",
    {"这个换算程序归 Drovanek 所有，是从 Quillane 那儿偷来的！！", "请选择一种换算"},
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
    {"换算报告", "Drovanek", "1 英尺换算为 0.3048 米"},
    "无法打印报告：尚未设置打印机。请在系统的打印机设置中添加一台打印机，然后重新打印。",
    "用法：converter [OPTION]...",
    "converter: 未知选项“bogus”。",
    false,
};

// Follows the simplifiedChinese scheme: "(&F)", "(&P)" and "(&X)" after the words, Alt+F for the
// menu, and "(Y)" and "(N)" on the Qt buttons with no mark.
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
    {"換算レポート", "Drovanek", "1 フィートは 0.3048 メートルに換算されます"},
    "レポートを印刷できませんでした: プリンターが設定されていません。システムのプリンター設定で"
    "プリンターを追加してから、もう一度印刷してください。",
    "使い方: converter [OPTION]...",
    "converter: 'bogus' は未知のオプションです。",
    false,
};

// "&File" and Alt+F as in English. The print item is marked on S of "Stampa". The unit word
// follows the count ("1 piede", "10 piedi").
inline const Expected italian{
    "Convertitore",
    {"Questo programma di conversione è di Drovanek, che l’ha fregato a Quillane!!",
     "Scegliere una conversione"},
    {"OK"},
    "Converti",
    "Fahrenheit in Celsius",
    "Valore da convertire",
    "&File",
    {"&Stampa", "&Esci dal programma"},
    QKeySequence(Qt::ALT | Qt::Key_F),
    "Esci",
    "Uscire dal programma?",
    {"Sì", "No"},
    {"Rapporto di conversione", "Drovanek", "La conversione di 10 piedi dà 3.048 metri"},
    {"Rapporto di conversione", "Drovanek", "La conversione di 1 piede dà 0.3048 metri"},
    "Impossibile stampare il rapporto: non è configurata alcuna stampante. Aggiungere una "
    "stampante nelle impostazioni delle stampanti del sistema, quindi stampare di nuovo.",
    "Uso: converter [OPTION]...",
    "converter: Opzione sconosciuta 'bogus'.",
    false,
};

// Used by both Catalan and the Valencian case, whose LANGUAGE is ca@valencia. Alt+F matches
// "&Fitxer". The exit item is marked on S.
inline const Expected catalan{
    "Convertidor",
    {"Aquest programa de conversió és de Drovanek, que l’ha pispat a Quillane!!",
     "Trieu una conversió"},
    {"D'acord"},
    "Converteix",
    "Fahrenheit a Celsius",
    "Valor per convertir",
    "&Fitxer",
    {"&Imprimeix", "&Surt del programa"},
    QKeySequence(Qt::ALT | Qt::Key_F),
    "Surt",
    "Voleu sortir del programa?",
    {"Sí", "No"},
    {"Informe de conversió", "Drovanek", "En convertir 10 peus, el resultat és 3.048 metres"},
    {"Informe de conversió", "Drovanek", "En convertir 1 peu, el resultat és 0.3048 metres"},
    "No s’ha pogut imprimir l’informe: no hi ha cap impressora configurada. Afegiu una impressora "
    "a la configuració d’impressores del sistema i torneu a imprimir.",
    "Ús: converter [OPTION]...",
    "converter: Opció «bogus» desconeguda.",
    false,
};

// Portugal's Portuguese: below 2, only 1 takes the singular (0.3048 metros).
inline const Expected portuguese{
    "Conversor",
    {"Este programa de conversão pertence a Drovanek, que o gamou a Quillane!!",
     "Escolha uma conversão"},
    {"OK"},
    "Converter",
    "Fahrenheit para Celsius",
    "Valor a converter",
    "&Ficheiro",
    {"&Imprimir", "&Sair do programa"},
    QKeySequence(Qt::ALT | Qt::Key_F),
    "Sair",
    "Deseja sair do programa?",
    {"Sim", "Não"},
    {"Relatório de conversão", "Drovanek", "A conversão de 10 pés dá 3.048 metros"},
    {"Relatório de conversão", "Drovanek", "A conversão de 1 pé dá 0.3048 metros"},
    "Não foi possível imprimir o relatório: não está configurada nenhuma impressora. Adicione uma "
    "impressora nas definições de impressoras do sistema e volte a imprimir.",
    "Utilização: converter [OPTION]...",
    "converter: Opção desconhecida «bogus».",
    false,
};

// Alt+F matches "&Fișier". quitTitle "Ieșire" is held apart from the exit item's caption, so each
// is checked on its own.
inline const Expected romanian{
    "Convertor",
    {"Programul ăsta de conversie e al lui Drovanek, care l-a șutit de la Quillane!!",
     "Alegeți o conversie"},
    {"OK"},
    "Convertește",
    "Fahrenheit în Celsius",
    "Valoarea de convertit",
    "&Fișier",
    {"&Tipărește", "&Ieși din program"},
    QKeySequence(Qt::ALT | Qt::Key_F),
    "Ieșire",
    "Doriți să ieșiți din program?",
    {"Da", "Nu"},
    {"Raport de conversie", "Drovanek", "10 picioare echivalează cu 3.048 metri"},
    {"Raport de conversie", "Drovanek", "1 picior echivalează cu 0.3048 metri"},
    "Raportul nu a putut fi tipărit: nu este configurată nicio imprimantă. Adăugați o imprimantă "
    "în setările imprimantelor din sistem, apoi tipăriți din nou.",
    "Utilizare: converter [OPTION]...",
    "converter: Opțiune necunoscută „bogus”.",
    false,
};

// Gaelic counts 3 to 10 in the plural (10 troighean), decimals in the singular (3.048 meatair).
inline const Expected scottishGaelic{
    "Inneal-iompachaidh",
    {"Buinidh am prògram iompachaidh seo do Drovanek, a ghoid e o Quillane!!", "Tagh iompachadh"},
    {"Ceart ma-thà"},
    "Iompaich",
    "Fahrenheit gu Celsius",
    "Luach ri iompachadh",
    "&Faidhle",
    {"&Clò-bhuail", "&Fàg am prògram"},
    QKeySequence(Qt::ALT | Qt::Key_F),
    "Fàg an-seo",
    "A bheil thu airson am prògram fhàgail?",
    {"Tha", "Chan eil"},
    {"Aithisg iompachaidh", "Drovanek", "Is ionann 10 troighean agus 3.048 meatair"},
    {"Aithisg iompachaidh", "Drovanek", "Is ionann 1 troigh agus 0.3048 meatair"},
    "Cha b’ urrainn dhuinn an aithisg a chlò-bhualadh: cha deach clò-bhualadair sam bith a "
    "shuidheachadh. Cuir clò-bhualadair ris ann an roghainnean clò-bhualadair an t-siostaim agus "
    "clò-bhuail a-rithist.",
    "Cleachdadh: converter [OPTION]...",
    "converter: Roghainn “bogus” nach aithne dhuinn.",
    false,
};

// Alt+T matches "&Tệp". The print item is the one-letter word "&In", and the exit item is marked
// on T, like the menu title.
inline const Expected vietnamese{
    "Trình chuyển đổi",
    {"Chương trình chuyển đổi này là của Drovanek, thuổng của Quillane đấy!!",
     "Hãy chọn một kiểu chuyển đổi"},
    {"OK"},
    "Chuyển đổi",
    "Fahrenheit sang Celsius",
    "Giá trị cần chuyển đổi",
    "&Tệp",
    {"&In", "&Thoát chương trình"},
    QKeySequence(Qt::ALT | Qt::Key_T),
    "Thoát",
    "Bạn có muốn thoát chương trình không?",
    {"Có", "Không"},
    {"Báo cáo chuyển đổi", "Drovanek", "10 feet bằng 3.048 mét"},
    {"Báo cáo chuyển đổi", "Drovanek", "1 foot bằng 0.3048 mét"},
    "Không thể in báo cáo: chưa thiết lập máy in nào. Hãy thêm một máy in trong phần thiết lập máy "
    "in của hệ thống, rồi in lại.",
    "Cách dùng: converter [OPTION]...",
    "converter: Tùy chọn không xác định “bogus”.",
    false,
};

// Alt+B matches "&Berkas", and the items are marked on C and K. Both report lines use "kaki"
// whatever the count.
inline const Expected indonesian{
    "Pengonversi",
    {"Program konversi ini punya Drovanek, hasil nyolong dari Quillane!!",
     "Silakan pilih konversi"},
    {"OK"},
    "Konversi",
    "Fahrenheit ke Celsius",
    "Nilai yang akan dikonversi",
    "&Berkas",
    {"&Cetak", "&Keluar dari program"},
    QKeySequence(Qt::ALT | Qt::Key_B),
    "Keluar",
    "Apakah Anda ingin keluar dari program?",
    {"Ya", "Tidak"},
    {"Laporan konversi", "Drovanek", "10 kaki setara dengan 3.048 meter"},
    {"Laporan konversi", "Drovanek", "1 kaki setara dengan 0.3048 meter"},
    "Laporan tidak dapat dicetak: belum ada pencetak yang dikonfigurasi. Tambahkan pencetak di "
    "pengaturan pencetak sistem, lalu cetak lagi.",
    "Penggunaan: converter [OPTION]...",
    "converter: Opsi tak dikenal “bogus”.",
    false,
};

// Alt+B matches "&Bestand". The item marks sit inside their words: "Af&drukken" on d, and
// "Programma &afsluiten" on the a of its second word. withoutMark gives "Afdrukken".
inline const Expected dutch{
    "Omrekenaar",
    {"Dit omrekenprogramma is van Drovanek, die het van Quillane heeft gejat!!",
     "Kies een omrekening"},
    {"OK"},
    "Omrekenen",
    "Fahrenheit naar Celsius",
    "Invoerwaarde",
    "&Bestand",
    {"Af&drukken", "Programma &afsluiten"},
    QKeySequence(Qt::ALT | Qt::Key_B),
    "Afsluiten",
    "Wilt u het programma afsluiten?",
    {"Ja", "Nee"},
    {"Omrekeningsverslag", "Drovanek", "10 voet is omgerekend 3.048 meter"},
    {"Omrekeningsverslag", "Drovanek", "1 voet is omgerekend 0.3048 meter"},
    "Het verslag kon niet worden afgedrukt: er is geen printer ingesteld. Voeg een printer toe in "
    "de printerinstellingen van het systeem en druk daarna opnieuw af.",
    "Gebruik: converter [OPTION]...",
    "converter: Onbekende optie: 'bogus'.",
    false,
};

// Alt+F matches "&Fil". The items are marked on U and A, and both report lines use "fod".
inline const Expected danish{
    "Omregner",
    {"Dette omregningsprogram tilhører Drovanek, som har hugget det fra Quillane!!",
     "Vælg en omregning"},
    {"OK"},
    "Omregn",
    "Fahrenheit til Celsius",
    "Værdi, der skal omregnes",
    "&Fil",
    {"&Udskriv", "&Afslut programmet"},
    QKeySequence(Qt::ALT | Qt::Key_F),
    "Afslut",
    "Vil du afslutte programmet?",
    {"Ja", "Nej"},
    {"Omregningsrapport", "Drovanek", "10 fod svarer til 3.048 meter"},
    {"Omregningsrapport", "Drovanek", "1 fod svarer til 0.3048 meter"},
    "Rapporten kunne ikke udskrives: Der er ikke sat nogen printer op. Tilføj en printer i "
    "systemets printerindstillinger og udskriv derefter igen.",
    "Brug: converter [OPTION]...",
    "converter: Ukendt valgmulighed 'bogus'.",
    false,
};

// Alt+F matches "&Fil". The print item "&Skriv ut" is marked on S, and the quit question's buttons
// are "Ja" and "Nei".
inline const Expected norwegianBokmal{
    "Omregner",
    {"Dette omregningsprogrammet tilhører Drovanek, som rappet det fra Quillane!!",
     "Velg en omregning"},
    {"OK"},
    "Regn om",
    "Fahrenheit til Celsius",
    "Verdi som skal regnes om",
    "&Fil",
    {"&Skriv ut", "&Avslutt programmet"},
    QKeySequence(Qt::ALT | Qt::Key_F),
    "Avslutt",
    "Vil du avslutte programmet?",
    {"Ja", "Nei"},
    {"Omregningsrapport", "Drovanek", "10 fot tilsvarer 3.048 meter"},
    {"Omregningsrapport", "Drovanek", "1 fot tilsvarer 0.3048 meter"},
    "Rapporten kunne ikke skrives ut: Ingen skriver er satt opp. Legg til en skriver i "
    "skriverinnstillingene til systemet, og skriv ut på nytt.",
    "Bruk: converter [OPTION]...",
    "converter: Ukjent valg «bogus».",
    false,
};

// Same keys as the bokmål row but its own words. Its refusal is written with no full stop at the
// end, unlike most rows.
inline const Expected norwegianNynorsk{
    "Omreknar",
    {"Dette omrekningsprogrammet tilhøyrer Drovanek, som rappa det frå Quillane!!",
     "Vel ei omrekning"},
    {"OK"},
    "Rekn om",
    "Fahrenheit til Celsius",
    "Verdi som skal reknast om",
    "&Fil",
    {"&Skriv ut", "&Avslutt programmet"},
    QKeySequence(Qt::ALT | Qt::Key_F),
    "Avslutt",
    "Vil du avslutte programmet?",
    {"Ja", "Nei"},
    {"Omrekningsrapport", "Drovanek", "10 fot svarar til 3.048 meter"},
    {"Omrekningsrapport", "Drovanek", "1 fot svarar til 0.3048 meter"},
    "Rapporten kunne ikkje skrivast ut: Ingen skrivar er sett opp. Legg til ein skrivar i "
    "skrivarinnstillingane til systemet, og skriv ut på nytt.",
    "Bruk: converter [OPTION]...",
    "converter: Ukjent val: «bogus»",
    false,
};

// Alt+A matches "&Arkiv". The print item is marked on the u of its second word, "Skriv &ut".
inline const Expected swedish{
    "Omvandlare",
    {"Det här omvandlingsprogrammet tillhör Drovanek, som snodde det från Quillane!!",
     "Välj en omvandling"},
    {"OK"},
    "Omvandla",
    "Fahrenheit till Celsius",
    "Värde att omvandla",
    "&Arkiv",
    {"Skriv &ut", "&Avsluta programmet"},
    QKeySequence(Qt::ALT | Qt::Key_A),
    "Avsluta",
    "Vill du avsluta programmet?",
    {"Ja", "Nej"},
    {"Omvandlingsrapport", "Drovanek", "10 fot motsvarar 3.048 meter"},
    {"Omvandlingsrapport", "Drovanek", "1 fot motsvarar 0.3048 meter"},
    "Rapporten kunde inte skrivas ut: Ingen skrivare är konfigurerad. Lägg till en skrivare i "
    "systemets skrivarinställningar och skriv sedan ut igen.",
    "Användning: converter [OPTION]...",
    "converter: Okänd flagga ”bogus”.",
    false,
};

// Alt+T matches "&Tiedosto", and the print item is also marked on T. The exit item is marked on L.
inline const Expected finnish{
    "Muunnin",
    {"Tämä muunnosohjelma kuuluu Drovanekille, joka pölli sen Quillanelta!!", "Valitse muunnos"},
    {"OK"},
    "Muunna",
    "Fahrenheitista Celsiukseen",
    "Muunnettava arvo",
    "&Tiedosto",
    {"&Tulosta", "&Lopeta ohjelma"},
    QKeySequence(Qt::ALT | Qt::Key_T),
    "Lopeta",
    "Haluatko lopettaa ohjelman?",
    {"Kyllä", "Ei"},
    {"Muunnosraportti", "Drovanek", "10 jalkaa on 3.048 metriä"},
    {"Muunnosraportti", "Drovanek", "1 jalka on 0.3048 metriä"},
    "Raporttia ei voitu tulostaa: tulostinta ei ole määritetty. Lisää tulostin järjestelmän "
    "tulostinasetuksissa ja tulosta sitten uudelleen.",
    "Käyttö: converter [OPTION]...",
    "converter: Tuntematon valitsin ”bogus”.",
    false,
};

// Alt+F matches "&Fail". The items are marked on P and V.
inline const Expected estonian{
    "Teisendaja",
    {"See teisendusprogramm kuulub Drovanekile, kes selle Quillanelt pihta pani!!",
     "Vali teisendus"},
    {"OK"},
    "Teisenda",
    "Fahrenheitist Celsiuseks",
    "Teisendatav väärtus",
    "&Fail",
    {"&Prindi", "&Välju programmist"},
    QKeySequence(Qt::ALT | Qt::Key_F),
    "Välju",
    "Kas soovid programmist väljuda?",
    {"Jah", "Ei"},
    {"Teisendusaruanne", "Drovanek", "10 jalga on 3.048 meetrit"},
    {"Teisendusaruanne", "Drovanek", "1 jalg on 0.3048 meetrit"},
    "Aruannet ei õnnestunud printida: ühtegi printerit pole seadistatud. Lisa süsteemi "
    "printerisätetes printer ja prindi seejärel uuesti.",
    "Kasutus: converter [OPTION]...",
    "converter: Tundmatu võti „bogus“.",
    false,
};

// Alt+F matches "&Fails", and the OK word is "Labi". The unit word changes between "10 pēdu" and
// "1 pēda".
inline const Expected latvian{
    "Pārveidotājs",
    {"Šī pārveidošanas programma pieder Drovanek, kas to nočiepa no Quillane!!",
     "Lūdzu, izvēlieties pārveidojumu"},
    {"Labi"},
    "Pārveidot",
    "No Fārenheita uz Celsiju",
    "Pārveidojamā vērtība",
    "&Fails",
    {"&Drukāt", "&Iziet no programmas"},
    QKeySequence(Qt::ALT | Qt::Key_F),
    "Iziet",
    "Vai vēlaties iziet no programmas?",
    {"Jā", "Nē"},
    {"Pārveidojuma atskaite", "Drovanek", "10 pēdu ir 3.048 metri"},
    {"Pārveidojuma atskaite", "Drovanek", "1 pēda ir 0.3048 metri"},
    "Atskaiti nevarēja izdrukāt: nav iestatīts neviens printeris. Pievienojiet printeri sistēmas "
    "printeru iestatījumos un pēc tam drukājiet vēlreiz.",
    "Lietošana: converter [OPTION]...",
    "converter: Nezināma opcija “bogus”.",
    false,
};

// Alt+F matches "&Failas", and the OK word is "Gerai". The items are marked on S and I.
inline const Expected lithuanian{
    "Keitiklis",
    {"Ši perskaičiavimo programa priklauso Drovanek, o nukniaukta ji iš Quillane!!",
     "Pasirinkite perskaičiavimą"},
    {"Gerai"},
    "Perskaičiuoti",
    "Iš Farenheito į Celsijų",
    "Perskaičiuojama reikšmė",
    "&Failas",
    {"&Spausdinti", "&Išeiti iš programos"},
    QKeySequence(Qt::ALT | Qt::Key_F),
    "Išeiti",
    "Ar norite išeiti iš programos?",
    {"Taip", "Ne"},
    {"Perskaičiavimo ataskaita", "Drovanek", "10 pėdų yra 3.048 metro"},
    {"Perskaičiavimo ataskaita", "Drovanek", "1 pėda yra 0.3048 metro"},
    "Ataskaitos išspausdinti nepavyko: nenustatytas nė vienas spausdintuvas. Pridėkite "
    "spausdintuvą sistemos spausdintuvų nustatymuose ir spausdinkite dar kartą.",
    "Naudojimas: converter [OPTION]...",
    "converter: Nežinomas parametras „bogus“.",
    false,
};

// Alt+S matches "&Soubor". The items are marked on T and U, and the counts read "10 stop" and "1
// stopa".
inline const Expected czech{
    "Převodník",
    {"Tento převodní program vlastní Drovanek a je šlohnutý od Quillane!!",
     "Vyberte prosím převod"},
    {"OK"},
    "Převést",
    "Stupně Fahrenheita na stupně Celsia",
    "Hodnota k převodu",
    "&Soubor",
    {"&Tisk", "&Ukončit program"},
    QKeySequence(Qt::ALT | Qt::Key_S),
    "Ukončit",
    "Chcete program ukončit?",
    {"Ano", "Ne"},
    {"Protokol o převodu", "Drovanek", "10 stop = 3.048 metru"},
    {"Protokol o převodu", "Drovanek", "1 stopa = 0.3048 metru"},
    "Protokol se nepodařilo vytisknout: není nastavena žádná tiskárna. Přidejte tiskárnu v "
    "nastavení tiskáren systému a tisk zopakujte.",
    "Použití: converter [OPTION]...",
    "converter: Neznámá volba 'bogus'.",
    false,
};

// Debian's qtbase_sk.qm has no QPlatformTheme or QCommandLineParser words (its Yes/No are
// under the Qt 4 context QDialogButtonBox), so Qt 6 would say "Yes", "No" and "Unknown option"
// in English: the program carries them in translations/qt_sk.ts. The row assumes it is loaded.
inline const Expected slovak{
    "Prevodník",
    {"Tento program na prevody vlastní Drovanek a je šlohnutý od Quillane!!",
     "Vyberte, prosím, prevod"},
    {"OK"},
    "Previesť",
    "Stupne Fahrenheita na stupne Celzia",
    "Hodnota na prevod",
    "&Súbor",
    {"&Tlačiť", "&Ukončiť program"},
    QKeySequence(Qt::ALT | Qt::Key_S),
    "Ukončiť",
    "Chcete ukončiť program?",
    {"Áno", "Nie"},
    {"Protokol o prevode", "Drovanek", "10 stôp = 3.048 metra"},
    {"Protokol o prevode", "Drovanek", "1 stopa = 0.3048 metra"},
    "Protokol sa nepodarilo vytlačiť: nie je nastavená žiadna tlačiareň. Pridajte tlačiareň v "
    "nastaveniach tlačiarní systému a potom tlačte znova.",
    "Použitie: converter [OPTION]...",
    "converter: Neznáma voľba „bogus“.",
    false,
};

// Alt+P opens "&Plik", but inside the menu the print item is marked on D of "Drukuj", so P does
// not print there.
inline const Expected polish{
    "Przelicznik",
    {"Ten program do przeliczeń podwędzono Quillane, a teraz ma go Drovanek!!",
     "Wybierz rodzaj przeliczenia"},
    {"OK"},
    "Przelicz",
    "Stopnie Fahrenheita na stopnie Celsjusza",
    "Wartość do przeliczenia",
    "&Plik",
    {"&Drukuj", "&Zakończ program"},
    QKeySequence(Qt::ALT | Qt::Key_P),
    "Zakończ",
    "Czy zakończyć program?",
    {"Tak", "Nie"},
    {"Raport z przeliczenia", "Drovanek", "10 stóp to 3.048 metra"},
    {"Raport z przeliczenia", "Drovanek", "1 stopa to 0.3048 metra"},
    "Nie udało się wydrukować raportu: nie skonfigurowano żadnej drukarki. Dodaj drukarkę w "
    "ustawieniach drukarek systemu, a następnie wydrukuj ponownie.",
    "Użycie: converter [OPTION]...",
    "converter: Nieznana opcja \"bogus\".",
    false,
};

// Alt with Cyrillic Ф, the key code 0x0424 also used by the russian row. The buttons are "Так" and
// "Ні".
inline const Expected ukrainian{
    "Конвертер",
    {"Ця програма перерахунку — власність Drovanek, поцуплена в Quillane!!",
     "Виберіть вид перерахунку"},
    {"OK"},
    "Перерахувати",
    "Градуси Фаренгейта в градуси Цельсія",
    "Значення для перерахунку",
    "&Файл",
    {"&Друк", "&Вийти з програми"},
    QKeySequence(Qt::ALT | Qt::Key(0x0424)), // Alt and Ф, the first letter of Файл
    "Вихід",
    "Вийти з програми?",
    {"Так", "Ні"},
    {"Звіт про перерахунок", "Drovanek", "10 футів — це 3.048 метра"},
    {"Звіт про перерахунок", "Drovanek", "1 фут — це 0.3048 метра"},
    "Не вдалося надрукувати звіт: жодного принтера не налаштовано. Додайте принтер у системних "
    "налаштуваннях принтерів, а потім повторіть друк.",
    "Використання: converter [OPTION]...",
    "converter: Невідома опція 'bogus'.",
    false,
};

// Uses the same Alt+Ф key as the ukrainian row, and the OK word is "Добре". Its refusal has a
// colon before the quoted option.
inline const Expected bulgarian{
    "Конвертор",
    {"Тази програма за превръщане е на Drovanek – отмъкна я от Quillane!!",
     "Изберете вид превръщане"},
    {"Добре"},
    "Превръщане",
    "Фаренхайт в Целзий",
    "Стойност за превръщане",
    "&Файл",
    {"&Печат", "&Изход от програмата"},
    QKeySequence(Qt::ALT | Qt::Key(0x0424)), // Alt and Ф, the first letter of Файл
    "Изход",
    "Искате ли да излезете от програмата?",
    {"Да", "Не"},
    {"Отчет за превръщане", "Drovanek", "10 фута = 3.048 метра"},
    {"Отчет за превръщане", "Drovanek", "1 фут = 0.3048 метра"},
    "Отчетът не можа да се отпечата: няма настроен принтер. Добавете принтер в системните "
    "настройки на принтерите и отпечатайте отново.",
    "Употреба: converter [OPTION]...",
    "converter: Непозната опция: „bogus“.",
    false,
};

// Alt+D matches "&Datoteka". The print item takes I, and the exit item's mark sits on its second
// letter, z, in "I&zađi".
inline const Expected croatian{
    "Pretvarač",
    {"Ovaj program za pretvorbu maznut je od Quillane, a sad ga ima Drovanek!!",
     "Odaberite pretvorbu"},
    {"U redu"},
    "Pretvori",
    "Stupnjevi Fahrenheita u stupnjeve Celzija",
    "Vrijednost za pretvorbu",
    "&Datoteka",
    {"&Ispis", "I&zađi iz programa"},
    QKeySequence(Qt::ALT | Qt::Key_D),
    "Izlaz",
    "Želite li izaći iz programa?",
    {"Da", "Ne"},
    {"Izvješće o pretvorbi", "Drovanek", "10 stopa = 3.048 metara"},
    {"Izvješće o pretvorbi", "Drovanek", "1 stopa = 0.3048 metara"},
    "Izvješće se nije moglo ispisati: nijedan pisač nije postavljen. Dodajte pisač u postavkama "
    "pisača sustava, a zatim ponovno ispišite.",
    "Uporaba: converter [OPTION]...",
    "converter: Nepoznata opcija 'bogus'.",
    false,
};

// Slovenian: Debian ships no Qt words; the program carries them in translations/qt_sl.ts.
inline const Expected slovenian{
    "Pretvornik",
    {"Ta program za pretvorbo je bil sunjen Quillane, zdaj pa ga ima Drovanek!!",
     "Izberite pretvorbo"},
    {"V redu"},
    "Pretvori",
    "Stopinje Fahrenheita v stopinje Celzija",
    "Vrednost za pretvorbo",
    "&Datoteka",
    {"&Natisni", "&Končaj program"},
    QKeySequence(Qt::ALT | Qt::Key_D),
    "Končaj",
    "Ali želite končati program?",
    {"Da", "Ne"},
    {"Poročilo o pretvorbi", "Drovanek", "10 čevljev = 3.048 metra"},
    {"Poročilo o pretvorbi", "Drovanek", "1 čevelj = 0.3048 metra"},
    "Poročila ni bilo mogoče natisniti: nastavljen ni noben tiskalnik. Dodajte tiskalnik v "
    "sistemskih nastavitvah tiskalnikov in nato natisnite znova.",
    "Uporaba: converter [OPTION]...",
    "converter: Neznana možnost »bogus«.",
    false,
};

// Greek: Debian ships no Qt words; the program carries them in translations/qt_el.ts.
inline const Expected greek{
    "Μετατροπέας",
    {"Αυτό το πρόγραμμα μετατροπών ανήκει στον Drovanek, που το έκλεψε από Quillane!!",
     "Επιλέξτε μια μετατροπή"},
    {"Εντάξει"},
    "Μετατροπή",
    "Φαρενάιτ σε Κελσίου",
    "Τιμή προς μετατροπή",
    "&Αρχείο",
    {"&Εκτύπωση", "Έ&ξοδος από το πρόγραμμα"},
    QKeySequence(Qt::ALT | Qt::Key(0x0391)), // Alt and Α, the first letter of Αρχείο
    "Έξοδος",
    "Θέλετε να τερματίσετε το πρόγραμμα;",
    {"Ναι", "Όχι"},
    {"Αναφορά μετατροπής", "Drovanek", "10 πόδια είναι 3.048 μέτρα"},
    {"Αναφορά μετατροπής", "Drovanek", "1 πόδι είναι 0.3048 μέτρα"},
    "Δεν ήταν δυνατή η εκτύπωση της αναφοράς: δεν έχει ρυθμιστεί κανένας εκτυπωτής. Προσθέστε "
    "έναν εκτυπωτή στις ρυθμίσεις εκτυπωτών του συστήματος και εκτυπώστε ξανά.",
    "Χρήση: converter [OPTION]...",
    "converter: Άγνωστη επιλογή «bogus».",
    false,
};

// Hungarian counts with the singular: one plain word per unit, no plural pattern.
inline const Expected hungarian{
    "Átváltó",
    {"Ez az átváltóprogram Drovaneké, aki Quillane-től csórta el!!", "Válasszon egy átváltást"},
    {"OK"},
    "Átváltás",
    "Fahrenheitről Celsiusra",
    "Átváltandó érték",
    "&Fájl",
    {"&Nyomtatás", "&Kilépés a programból"},
    QKeySequence(Qt::ALT | Qt::Key_F),
    "Kilépés",
    "Ki akar lépni a programból?",
    {"Igen", "Nem"},
    {"Átváltási jelentés", "Drovanek", "10 láb = 3.048 méter"},
    {"Átváltási jelentés", "Drovanek", "1 láb = 0.3048 méter"},
    "A jelentést nem sikerült kinyomtatni: nincs beállítva nyomtató. Adjon hozzá egy nyomtatót a "
    "rendszer nyomtatóbeállításaiban, majd nyomtasson újra.",
    "Használat: converter [OPTION]...",
    "converter: Ismeretlen kapcsoló: „bogus”.",
    false,
};

// Turkish counts with the singular: one plain word per unit, no plural pattern.
inline const Expected turkish{
    "Dönüştürücü",
    {"Bu dönüştürme programı Drovanek'in, Quillane'den araklamış!!", "Lütfen bir dönüşüm seçin"},
    {"Tamam"},
    "Dönüştür",
    "Fahrenhayttan santigrata",
    "Dönüştürülecek değer",
    "&Dosya",
    {"&Yazdır", "&Programdan çık"},
    QKeySequence(Qt::ALT | Qt::Key_D),
    "Çık",
    "Programdan çıkmak istiyor musunuz?",
    {"Evet", "Hayır"},
    {"Dönüşüm raporu", "Drovanek", "10 fit 3.048 metre eder"},
    {"Dönüşüm raporu", "Drovanek", "1 fit 0.3048 metre eder"},
    "Rapor yazdırılamadı: kurulu yazıcı yok. Sistemin yazıcı ayarlarından bir yazıcı ekleyin, "
    "ardından tekrar yazdırın.",
    "Kullanım: converter [OPTION]...",
    "converter: Bilinmeyen seçenek 'bogus'.",
    false,
};

// Right to left, like arabic and hebrew. The access letter follows the word after a blank, as in
// "پرونده (&F)", and the Qt buttons read "(Y)" and "(N)". The prompt contains a zero-width
// non-joiner, which wordsOf would drop.
inline const Expected persian{
    "مبدل واحد",
    {"این برنامهٔ تبدیل مال Drovanek است که آن را از Quillane کش رفته!!",
     "لطفاً یک تبدیل را انتخاب کنید"},
    {"تأیید"},
    "تبدیل",
    "فارنهایت به سلسیوس",
    "مقدار مورد تبدیل",
    "پرونده (&F)",
    {"چاپ (&P)", "خروج از برنامه (&X)"},
    QKeySequence(Qt::ALT | Qt::Key_F),
    "خروج",
    "می‌خواهید از برنامه خارج شوید؟",
    {"بله (Y)", "خیر (N)"},
    {"گزارش تبدیل", "Drovanek", "10 فوت برابر است با 3.048 متر"},
    {"گزارش تبدیل", "Drovanek", "1 فوت برابر است با 0.3048 متر"},
    "گزارش چاپ نشد: هیچ چاپگری پیکربندی نشده است. در تنظیمات چاپگرهای سیستم یک چاپگر اضافه "
    "کنید و سپس دوباره چاپ کنید.",
    "طرز استفاده: converter [OPTION]...",
    "converter: گزینهٔ ناشناخته: «bogus».",
    true,
};

// The access letter follows the word with no blank: "파일(&F)". The report attaches each number to
// its unit, as in "10피트를"; wordsOf splits that into "10" and "피트를".
inline const Expected korean{
    "변환기",
    {"이 변환 프로그램은 Drovanek 거야. Quillane한테서 슬쩍했지!!", "변환 방식을 선택하십시오"},
    {"확인"},
    "변환",
    "화씨를 섭씨로",
    "변환할 값",
    "파일(&F)",
    {"인쇄(&P)", "프로그램 종료(&X)"},
    QKeySequence(Qt::ALT | Qt::Key_F),
    "종료",
    "프로그램을 종료하시겠습니까?",
    {"예(Y)", "아니요(N)"},
    {"변환 보고서", "Drovanek", "10피트를 변환하면 3.048미터입니다"},
    {"변환 보고서", "Drovanek", "1피트를 변환하면 0.3048미터입니다"},
    "보고서를 인쇄하지 못했습니다: 설정된 프린터가 없습니다. 시스템의 프린터 설정에서 프린터를 "
    "추가한 다음 다시 인쇄하십시오.",
    "사용법: converter [OPTION]...",
    "converter: 알 수 없는 옵션 'bogus'.",
    false,
};

// Used by the TraditionalChinese case only. It follows the simplifiedChinese scheme of Latin
// letters in parentheses and Alt+F.
inline const Expected traditionalChinese{
    "換算器",
    {"這個換算程式歸 Drovanek 所有，是從 Quillane 那裡偷來的！！", "請選擇一種換算"},
    {"確定"},
    "換算",
    "華氏轉攝氏",
    "要換算的值",
    "檔案(&F)",
    {"列印(&P)", "結束程式(&X)"},
    QKeySequence(Qt::ALT | Qt::Key_F),
    "結束",
    "您要結束程式嗎？",
    {"是(Y)", "否(N)"},
    {"換算報告", "Drovanek", "10 英尺換算為 3.048 公尺"},
    {"換算報告", "Drovanek", "1 英尺換算為 0.3048 公尺"},
    "無法列印報告：尚未設定印表機。請在系統的印表機設定中新增印表機，然後再列印一次。",
    "用法：converter [OPTION]...",
    "converter: 未知選項「bogus」。",
    false,
};

// Access letters are in parentheses after the words, with Alt+F. The report's unit word is the one
// poppler splits, so readsAs may accept this report through the mutool reading alone.
inline const Expected thai{
    "ตัวแปลงหน่วย",
    {"โปรแกรมแปลงหน่วยนี้เป็นของ Drovanek ซึ่งจิ๊กมาจาก Quillane!!", "กรุณาเลือกการแปลงหน่วย"},
    {"ตกลง"},
    "แปลง",
    "ฟาเรนไฮต์เป็นเซลเซียส",
    "ค่าที่จะแปลง",
    "แฟ้ม(&F)",
    {"พิมพ์(&P)", "ออกจากโปรแกรม(&X)"},
    QKeySequence(Qt::ALT | Qt::Key_F),
    "ออก",
    "ต้องการออกจากโปรแกรมหรือไม่",
    {"ใช่(Y)", "ไม่ใช่(N)"},
    {"รายงานการแปลงหน่วย", "Drovanek", "10 ฟุต เท่ากับ 3.048 เมตร"},
    {"รายงานการแปลงหน่วย", "Drovanek", "1 ฟุต เท่ากับ 0.3048 เมตร"},
    "ไม่สามารถพิมพ์รายงานได้: ยังไม่ได้ตั้งค่าเครื่องพิมพ์ใด ๆ "
    "กรุณาเพิ่มเครื่องพิมพ์ในการตั้งค่าเครื่องพิมพ์ของระบบ แล้วสั่งพิมพ์อีกครั้ง",
    "วิธีใช้: converter [OPTION]...",
    "converter: ไม่รู้จักตัวเลือก 'bogus'",
    false,
};

// CLDR's Hindi counts 0.3048 as one: 0.3048 फ़ुट, 3.048 फ़ीट.
inline const Expected hindi{
    "इकाई परिवर्तक",
    {"यह रूपांतरण प्रोग्राम Drovanek का है, जिसने इसे Quillane से चुराया है!!", "कृपया कोई रूपांतरण चुनें"},
    {"ठीक है"},
    "रूपांतरित करें",
    "फ़ारेनहाइट से सेल्सियस",
    "बदलने के लिए मान",
    "फ़ाइल (&F)",
    {"छापें (&P)", "प्रोग्राम बंद करें (&X)"},
    QKeySequence(Qt::ALT | Qt::Key_F),
    "बंद करें",
    "क्या प्रोग्राम बंद करना है?",
    {"हाँ (Y)", "नहीं (N)"},
    {"रूपांतरण रिपोर्ट", "Drovanek", "10 फ़ीट बराबर 3.048 मीटर"},
    {"रूपांतरण रिपोर्ट", "Drovanek", "1 फ़ुट बराबर 0.3048 मीटर"},
    "रिपोर्ट छापी नहीं जा सकी: कोई प्रिंटर सेट अप नहीं है। सिस्टम की प्रिंटर सेटिंग में एक प्रिंटर "
    "जोड़ें, फिर दोबारा छापें।",
    "उपयोग: converter [OPTION]...",
    "converter: अज्ञात विकल्प 'bogus'।",
    false,
};

// The access letter follows each word after a blank, "(&F)", with Alt+F. MuPDF splits this
// script's clusters, so readsAs relies on the poppler reading for these reports.
inline const Expected bengali{
    "রূপান্তরকারী",
    {"এই রূপান্তর প্রোগ্রামটি Drovanek-এর, যে এটা Quillane-এর কাছ থেকে মেরে দিয়েছে!!",
     "অনুগ্রহ করে একটি রূপান্তর বেছে নিন"},
    {"ঠিক আছে"},
    "রূপান্তর",
    "ফারেনহাইট থেকে সেলসিয়াস",
    "রূপান্তরের মান",
    "ফাইল (&F)",
    {"মুদ্রণ (&P)", "প্রোগ্রাম থেকে প্রস্থান (&X)"},
    QKeySequence(Qt::ALT | Qt::Key_F),
    "প্রস্থান",
    "আপনি কি প্রোগ্রাম থেকে প্রস্থান করতে চান?",
    {"হ্যাঁ (Y)", "না (N)"},
    {"রূপান্তর প্রতিবেদন", "Drovanek", "10 ফুট রূপান্তর করলে 3.048 মিটার হয়"},
    {"রূপান্তর প্রতিবেদন", "Drovanek", "1 ফুট রূপান্তর করলে 0.3048 মিটার হয়"},
    "প্রতিবেদনটি মুদ্রণ করা যায়নি: কোনো প্রিন্টার সেট আপ করা নেই। সিস্টেমের প্রিন্টার সেটিংসে একটি "
    "প্রিন্টার যোগ করুন, তারপর আবার মুদ্রণ করুন।",
    "ব্যবহার: converter [OPTION]...",
    "converter: অজানা বিকল্প 'bogus'।",
    false,
};

// A Tamil unit takes no plural after a number: 10 அடி, 3.048 மீட்டர்.
inline const Expected tamil{
    "மாற்றி",
    {"இந்த அலகு மாற்ற நிரல் Drovanek-உடையது, Quillane-இடமிருந்து சுட்டது!!",
     "ஒரு மாற்றத்தைத் தேர்ந்தெடுக்கவும்"},
    {"சரி"},
    "மாற்று",
    "ஃபாரன்ஹீட்டிலிருந்து செல்சியஸுக்கு",
    "மாற்ற வேண்டிய மதிப்பு",
    "கோப்பு (&F)",
    {"அச்சிடு (&P)", "நிரலிலிருந்து வெளியேறு (&X)"},
    QKeySequence(Qt::ALT | Qt::Key_F),
    "வெளியேறு",
    "நிரலிலிருந்து வெளியேற வேண்டுமா?",
    {"ஆம் (Y)", "இல்லை (N)"},
    {"மாற்ற அறிக்கை", "Drovanek", "10 அடி என்பது 3.048 மீட்டர் ஆகும்"},
    {"மாற்ற அறிக்கை", "Drovanek", "1 அடி என்பது 0.3048 மீட்டர் ஆகும்"},
    "அறிக்கையை அச்சிட முடியவில்லை: எந்த அச்சுப்பொறியும் அமைக்கப்படவில்லை. கணினியின் அச்சுப்பொறி "
    "அமைப்புகளில் ஒரு அச்சுப்பொறியைச் சேர்த்து, பிறகு மீண்டும் அச்சிடவும்.",
    "பயன்பாடு: converter [OPTION]...",
    "converter: தெரியாத விருப்பம் 'bogus'.",
    false,
};

// Alt+S matches "&Skrá". The items are marked on P and L, and both report lines use "fet".
inline const Expected icelandic{
    "Umreiknari",
    {"Drovanek á þetta umreikningsforrit – og stal því frá Quillane!!", "Veldu umreikning"},
    {"Í lagi"},
    "Umreikna",
    "Fahrenheit í Celsíus",
    "Gildi til að umreikna",
    "&Skrá",
    {"&Prenta", "&Loka forritinu"},
    QKeySequence(Qt::ALT | Qt::Key_S),
    "Hætta",
    "Viltu loka forritinu?",
    {"Já", "Nei"},
    {"Umreikningsskýrsla", "Drovanek", "10 fet = 3.048 metrar"},
    {"Umreikningsskýrsla", "Drovanek", "1 fet = 0.3048 metrar"},
    "Ekki tókst að prenta skýrsluna: enginn prentari hefur verið settur upp. Bættu við prentara í "
    "prentarastillingum kerfisins og prentaðu svo aftur.",
    "Notkun: converter [OPTION]...",
    "converter: Óþekktur rofi „bogus“.",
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
    {"WelshIsNotShipped", {{"LANG", "cy_GB.UTF-8"}}, english},
    {"LanguageListFrenchThenGerman", {{"LANGUAGE", "fr:de"}, {"LANG", "de_DE.UTF-8"}}, french},
    {"LanguageEnglishOnAGermanDesktop", {{"LANGUAGE", "en"}, {"LANG", "de_DE.UTF-8"}}, english},
    // gettext's English with typographic quotes, first in the list: English all the same.
    {"LanguageEnglishWithQuotesThenGerman", {{"LANGUAGE", "en@quot:de"}, {"LANG", "de_DE.UTF-8"}}, english},
    // Chinese with no region, as a user may name it, is Simplified Chinese.
    {"LanguageChineseOnAnEnglishDesktop", {{"LANGUAGE", "zh"}, {"LANG", "en_US.UTF-8"}}, simplifiedChinese},
    {"CLocale", {{"LANGUAGE", "de"}, {"LC_ALL", "C"}}, english},
    {"Italian", {{"LANG", "it_IT.UTF-8"}}, italian},
    {"Catalan", {{"LANG", "ca_ES.UTF-8"}}, catalan},
    // Valencian is written in the Catalan the program speaks.
    {"Valencian", {{"LANGUAGE", "ca@valencia"}, {"LANG", "ca_ES.UTF-8"}}, catalan},
    {"Portuguese", {{"LANG", "pt_PT.UTF-8"}}, portuguese},
    {"Romanian", {{"LANG", "ro_RO.UTF-8"}}, romanian},
    {"ScottishGaelic", {{"LANG", "gd_GB.UTF-8"}}, scottishGaelic},
    {"Vietnamese", {{"LANG", "vi_VN.UTF-8"}}, vietnamese},
    {"Indonesian", {{"LANG", "id_ID.UTF-8"}}, indonesian},
    {"Dutch", {{"LANG", "nl_NL.UTF-8"}}, dutch},
    {"Danish", {{"LANG", "da_DK.UTF-8"}}, danish},
    {"NorwegianBokmal", {{"LANG", "nb_NO.UTF-8"}}, norwegianBokmal},
    {"NorwegianNynorsk", {{"LANG", "nn_NO.UTF-8"}}, norwegianNynorsk},
    {"Swedish", {{"LANG", "sv_SE.UTF-8"}}, swedish},
    {"Finnish", {{"LANG", "fi_FI.UTF-8"}}, finnish},
    {"Estonian", {{"LANG", "et_EE.UTF-8"}}, estonian},
    {"Latvian", {{"LANG", "lv_LV.UTF-8"}}, latvian},
    {"Lithuanian", {{"LANG", "lt_LT.UTF-8"}}, lithuanian},
    {"Bulgarian", {{"LANG", "bg_BG.UTF-8"}}, bulgarian},
    {"Czech", {{"LANG", "cs_CZ.UTF-8"}}, czech},
    {"Slovak", {{"LANG", "sk_SK.UTF-8"}}, slovak},
    {"Polish", {{"LANG", "pl_PL.UTF-8"}}, polish},
    {"Ukrainian", {{"LANG", "uk_UA.UTF-8"}}, ukrainian},
    {"Croatian", {{"LANG", "hr_HR.UTF-8"}}, croatian},
    {"Slovenian", {{"LANG", "sl_SI.UTF-8"}}, slovenian},
    {"Greek", {{"LANG", "el_GR.UTF-8"}}, greek},
    {"Hungarian", {{"LANG", "hu_HU.UTF-8"}}, hungarian},
    {"Turkish", {{"LANG", "tr_TR.UTF-8"}}, turkish},
    {"Persian", {{"LANG", "fa_IR.UTF-8"}}, persian},
    {"Korean", {{"LANG", "ko_KR.UTF-8"}}, korean},
    {"TraditionalChinese", {{"LANG", "zh_TW.UTF-8"}}, traditionalChinese},
    {"Thai", {{"LANG", "th_TH.UTF-8"}}, thai},
    {"Hindi", {{"LANG", "hi_IN.UTF-8"}}, hindi},
    {"Bengali", {{"LANG", "bn_BD.UTF-8"}}, bengali},
    {"Tamil", {{"LANG", "ta_IN.UTF-8"}}, tamil},
    {"Icelandic", {{"LANG", "is_IS.UTF-8"}}, icelandic},
};
// clang-format on

// The value of one of the row's variables, empty where the row leaves it unset.
inline std::string variableOf(const LanguageCase& c, const char* name) {
    // Looks the name up in the row's map. In the CLocale row, "LC_ALL" gives "C", "LANGUAGE" gives
    // "de", and "LANG" is not in the map.
    const auto found = c.environment.find(name);
    // A variable the row leaves out comes back as an empty string, the same as one set to "", so a
    // caller cannot tell those two apart. The CLocale row's "LANG" reads as "".
    return found == c.environment.end() ? std::string() : found->second;
}

// The words of each line, in their plain letters and in any order: pdftotext gives Arabic
// letters back in their joined forms, wrapped in marks of direction, and the runs of a
// right-to-left line in an order of its own. A word is a run of letters or a number, as
// pdftotext may drop the blank between a number and a word of the other direction.
inline std::vector<Words> wordsOf(const std::vector<std::string>& lines) {
    // Built once and shared by all calls. It matches a run of letters and combining marks, a
    // number (a digit followed by digits, dots or commas), or any other single non-blank
    // character. "Into3.048" matches as "Into" then "3.048", and "!!" as two "!".
    static const QRegularExpression word("[\\p{L}\\p{M}]+|\\d[\\d.,]*|\\S");
    // One Words per input line, in the same order, so lines that come back in a different number
    // never compare equal.
    std::vector<Words> all;
    // Each line is taken on its own, so a word is never joined across two lines.
    for (const std::string& line : lines) {
        QString plain;
        // NFKC turns Arabic presentation forms back into plain letters, full-width punctuation
        // such as "！" into ASCII, and no-break spaces into ordinary spaces. Format characters
        // (category Cf), such as direction marks and the zero-width non-joiner, are then dropped.
        for (const QChar c : QString::fromStdString(line).normalized(QString::NormalizationForm_KC))
            if (c.category() != QChar::Other_Format)
                plain += c;
        // Blanks match none of the alternatives, so globalMatch skips them. A line of blanks alone
        // gives an empty Words, which is still counted as a line.
        Words words;
        for (const QRegularExpressionMatch& match : word.globalMatch(plain))
            words.push_back(match.captured().toStdString());
        // Sorting by byte order makes word order irrelevant. The english report line sorts to
        // "10", "3.048", "Converted", "Feet", "Into", "Is", "Metres", because digits come before
        // capitals.
        std::ranges::sort(words);
        // Expected lines and read lines both pass through this same function, so any folding it
        // does applies equally to both sides.
        all.push_back(words);
    }
    // Returned by value: one sorted word list per line.
    return all;
}

// A printed report's words as two readers give them back: poppler's pdftotext and MuPDF's mutool.
// Each splits some script's words that the other keeps whole (poppler: at a mark placed on its
// letter, Thai ฟุต, and inside Arabic words; MuPDF: Devanagari, Bengali and Tamil clusters),
// although the document tells the text of every cluster: a report reads right when one of them
// gives its words back.
struct Readings {
    // Each report's lines as wordsOf gives them, one list per reader, taken from the same print
    // job.
    std::vector<Words> poppler, muPdf;
};

// Waits until count jobs can be read by each reader, then pairs the two readings of each job by
// index.
inline std::vector<Readings> printedReports(const cupstest::PrivateCups& cups, std::size_t count,
                                            testprocess::Timeout timeout) {
    using Reader = cupstest::PrivateCups::Reader;
    // The first wait uses poppler. The timeout is passed to each of the two waits separately.
    const std::vector<std::string> byPoppler =
        cups.waitForJobTexts(count, timeout, Reader::Poppler);
    // The same jobs, read again with mutool.
    const std::vector<std::string> byMuPdf = cups.waitForJobTexts(count, timeout, Reader::MuPdf);
    // Reports follow the job order that waitForJobTexts gives.
    std::vector<Readings> reports;
    // Stops at the shorter list, so a reader that returns fewer texts shortens the result rather
    // than leaving one side empty.
    for (std::size_t i = 0; i < byPoppler.size() && i < byMuPdf.size(); ++i)
        reports.push_back({wordsOf(cupstest::printedLines(byPoppler[i])),
                           wordsOf(cupstest::printedLines(byMuPdf[i]))});
    // May hold fewer than count reports. Callers that check size() find the shortfall there.
    return reports;
}

// True if either reader gives back exactly the expected words: the same number of lines, and the
// same words in each line, in any order.
inline bool readsAs(const Readings& read, const std::vector<std::string>& lines) {
    // poppler is checked first, and the expected lines are folded anew for each comparison. A Thai
    // report can fail the poppler check and still pass through muPdf.
    return read.poppler == wordsOf(lines) || read.muPdf == wordsOf(lines);
}

// Lets gtest print both readings in a failed assertion, so the failure shows which reader split
// which words.
inline void PrintTo(const Readings& read, std::ostream* os) {
    *os << "pdftotext: " << ::testing::PrintToString(read.poppler)
        << "; mutool: " << ::testing::PrintToString(read.muPdf);
}

// An access key's mark taken out: "E&xit" reads "Exit".
inline std::string withoutMark(const std::string& caption) {
    // Works on a copy and leaves the caption unchanged.
    std::string text = caption;
    // Only the first '&' is removed. "E&xit Program" gives "Exit Program", "文件(&F)" gives "文件(F)"
    // with the parentheses and letter kept, and a caption without '&' comes back as it was.
    if (const auto at = text.find('&'); at != std::string::npos)
        text.erase(at, 1);
    // The caption as the user sees it with its mark taken out.
    return text;
}

} // namespace languages
