// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/command_line.h"

#include "runtime/translation.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <unicode/uchar.h>
#include <vector>

namespace {

// A bad command line ends the program as the GNU tools end on one.
constexpr int badCommandLine = 2;

enum class Shown {
    Own,      // the program's own options
    Qt,       // Qt's options that a user may want for the window
    QtHidden, // Qt's other options: taken so that a command line Qt understands (a session
              // manager's -session among them) is not refused, but not offered
};

// No value after an option, or no help of its own.
constexpr runtime::Message nothing{"CommandLine", ""};

struct Option {
    QStringList names;
    runtime::Message value; // what the option is followed by, named in English
    Shown shown;
    runtime::Message help = nothing; // English, translated where it is printed
};

// Qt's options are taken out of the command line by the application itself, later; they are
// spelled with one dash, the way Qt reads them.
const std::vector<Option> options = {
    {{"h", "help"}, nothing, Shown::Own, TRANSLATABLE("CommandLine", "print this help and exit")},
    {{"v", "version"},
     nothing,
     Shown::Own,
     TRANSLATABLE("CommandLine", "print the version and exit")},
    {{"platform"},
     //: The placeholder for a value in --help's lines of Qt's options ("-platform NAME"), in
     //: capitals as your language's command-line help writes one.
     TRANSLATABLE("CommandLine", "NAME"),
     Shown::Qt,
     TRANSLATABLE("CommandLine", "show the window on this Qt platform: xcb, wayland...")},
    {{"style"},
     TRANSLATABLE("CommandLine", "NAME"),
     Shown::Qt,
     TRANSLATABLE("CommandLine", "draw the window in this Qt style, such as Fusion")},
    {{"reverse"},
     nothing,
     Shown::Qt,
     TRANSLATABLE("CommandLine", "lay the window out from right to left")},
    // Never shown: the names of their values are not for the translators.
    {{"platformpluginpath"}, {"CommandLine", "PATH"}, Shown::QtHidden},
    {{"platformtheme"}, {"CommandLine", "NAME"}, Shown::QtHidden},
    {{"plugin"}, {"CommandLine", "NAME"}, Shown::QtHidden},
    {{"qwindowgeometry"}, {"CommandLine", "GEOMETRY"}, Shown::QtHidden},
    {{"qwindowicon"}, {"CommandLine", "ICON"}, Shown::QtHidden},
    {{"qwindowtitle"}, {"CommandLine", "TITLE"}, Shown::QtHidden},
    {{"session"}, {"CommandLine", "ID"}, Shown::QtHidden},
    {{"display"}, {"CommandLine", "DISPLAY"}, Shown::QtHidden},
    {{"geometry"}, {"CommandLine", "GEOMETRY"}, Shown::QtHidden},
    {{"stylesheet"}, {"CommandLine", "FILE"}, Shown::QtHidden},
    {{"widgetcount"}, nothing, Shown::QtHidden},
};

QString toQt(const std::string& text) {
    return QString::fromStdString(text);
}

QCommandLineOption parserOption(const Option& option) {
    QCommandLineOption parsed(option.names);
    if (!option.value.english.empty())
        parsed.setValueName(toQt(std::string(option.value.english)));
    return parsed;
}

// The columns a terminal gives a text, as wcwidth counts them: an East Asian wide or full-width
// character two (Hangul, Kana, Han), a mark or a format character none (Thai's vowels above and
// below their consonant, a zero-width joiner), any other character one. From ICU's tables, as
// wcwidth answers by the process's locale, and not at all in one that is not UTF-8.
int columnsOf(const QString& text) {
    int columns = 0;
    for (const char32_t c : text.toUcs4()) {
        const auto category = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(c)));
        const auto width = static_cast<UEastAsianWidth>(
            u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_EAST_ASIAN_WIDTH));
        if (category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK ||
            category == U_FORMAT_CHAR)
            continue;
        columns += width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
    }
    return columns;
}

// An option as --help names it: its spellings, and the name of its value.
QString spelledOut(const Option& option) {
    QStringList spellings;
    for (const QString& name : option.names)
        spellings << (name.size() == 1 || option.shown != Shown::Own ? "-" : "--") + name;
    QString left = spellings.join(", ");
    if (!option.value.english.empty())
        left += ' ' + toQt(runtime::translated(option.value));
    return left;
}

// The column every option's description starts at, counted from the option's own start: past
// the longest option as the user's language names its value, two columns apart, and never
// before the 17th.
int descriptionColumn() {
    int column = 17;
    for (const Option& option : options)
        if (option.shown != Shown::QtHidden)
            column = std::max(column, columnsOf(spelledOut(option)) + 2);
    return column;
}

QString optionLines(Shown shown) {
    const int column = descriptionColumn();
    QString lines;
    for (const Option& option : options) {
        if (option.shown != shown)
            continue;
        const QString left = spelledOut(option);
        lines += "  " + left + QString(column - columnsOf(left), ' ') +
                 toQt(runtime::translated(option.help)) + '\n';
    }
    return lines;
}

QString usage() {
    //: The head of --help. Keep "converter" and "[OPTION]..." as they are typed; keep each line
    //: within 80 characters.
    return toQt(runtime::translated(
               TRANSLATABLE("CommandLine", "Usage: converter [OPTION]...\n"
                                           "Opens a window that converts temperatures, weights, "
                                           "lengths and areas, and prints\n"
                                           "a short report of a conversion on the default "
                                           "printer.\n"))) +
           '\n' + optionLines(Shown::Own) + '\n' +
           toQt(runtime::translated(
               TRANSLATABLE("CommandLine", "Qt's options for the window, such as:"))) +
           '\n' + optionLines(Shown::Qt);
}

int say(std::FILE* stream, const QString& text, int status) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    return status;
}

int refuse(const QString& mistake) {
    //: Said after a mistake on the command line; keep "converter --help" as it is typed.
    return say(stderr,
               "converter: " + mistake + '\n' +
                   toQt(runtime::translated(TRANSLATABLE(
                       "CommandLine", "Try 'converter --help' for more information."))) +
                   '\n',
               badCommandLine);
}

// Reads the command line as Qt reads it; tells whether it could.
bool parse(QCommandLineParser& parser, int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // -platform is one option, as Qt reads it, not -p -l -a...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const Option& option : options)
        parser.addOption(parserOption(option));
    return parser.parse(arguments);
}

// Whether the command line asks for the window, and nothing is to be said.
bool asksForTheWindow(int argc, char** argv) {
    QCommandLineParser parser;
    return parse(parser, argc, argv) && parser.positionalArguments().isEmpty() &&
           !parser.isSet("help") && !parser.isSet("version");
}

// Says what the command line asks for, or what is wrong with it; returns the status to end with.
int answer(int argc, char** argv) {
    QCommandLineParser parser;
    if (!parse(parser, argc, argv))
        return refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refuse(
            toQt(runtime::translated(TRANSLATABLE("CommandLine", "Unexpected argument '%1'."),
                                     parser.positionalArguments()[0].toStdString())));
    if (parser.isSet("help"))
        return say(stdout, usage(), 0);
    return say(stdout, "converter " CONVERTER_VERSION "\n", 0);
}

} // namespace

std::optional<int> answerCommandLine(int argc, char** argv, Translations& translations) {
    if (asksForTheWindow(argc, argv))
        return std::nullopt;
    // The answer is said in the user's language, Qt's own words of the parser among them, which
    // only an application can be given; one without a display.
    int coreArgc = argc;
    const QCoreApplication core(coreArgc, argv);
    translations.install();
    return answer(argc, argv);
}
