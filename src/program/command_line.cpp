// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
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

struct Option {
    QStringList names;
    QString value; // what the option is followed by; empty when nothing
    Shown shown;
    const char* help = "";
};

// Qt's options are taken out of the command line by the application itself, later; they are
// spelled with one dash, the way Qt reads them.
const std::vector<Option> options = {
    {{"h", "help"}, {}, Shown::Own, "print this help and exit"},
    {{"v", "version"}, {}, Shown::Own, "print the version and exit"},
    {{"platform"}, "NAME", Shown::Qt, "show the window on this Qt platform: xcb, wayland..."},
    {{"style"}, "NAME", Shown::Qt, "draw the window in this Qt style, such as Fusion"},
    {{"reverse"}, {}, Shown::Qt, "lay the window out from right to left"},
    {{"platformpluginpath"}, "PATH", Shown::QtHidden},
    {{"platformtheme"}, "NAME", Shown::QtHidden},
    {{"plugin"}, "NAME", Shown::QtHidden},
    {{"qwindowgeometry"}, "GEOMETRY", Shown::QtHidden},
    {{"qwindowicon"}, "ICON", Shown::QtHidden},
    {{"qwindowtitle"}, "TITLE", Shown::QtHidden},
    {{"session"}, "ID", Shown::QtHidden},
    {{"display"}, "DISPLAY", Shown::QtHidden},
    {{"geometry"}, "GEOMETRY", Shown::QtHidden},
    {{"stylesheet"}, "FILE", Shown::QtHidden},
    {{"widgetcount"}, {}, Shown::QtHidden},
};

QCommandLineOption parserOption(const Option& option) {
    QCommandLineOption parsed(option.names);
    if (!option.value.isEmpty())
        parsed.setValueName(option.value);
    return parsed;
}

QString optionLines(Shown shown) {
    QString lines;
    for (const Option& option : options) {
        if (option.shown != shown)
            continue;
        QStringList spellings;
        for (const QString& name : option.names)
            spellings << (name.size() == 1 || shown != Shown::Own ? "-" : "--") + name;
        QString left = spellings.join(", ");
        if (!option.value.isEmpty())
            left += ' ' + option.value;
        lines += QString("  %1%2\n").arg(left, -17).arg(option.help);
    }
    return lines;
}

QString usage() {
    return "Usage: converter [OPTION]...\n"
           "Opens a window that converts temperatures, weights, lengths and areas, and prints\n"
           "a short report of a conversion on the default printer.\n\n" +
           optionLines(Shown::Own) + "\nQt's options for the window, such as:\n" +
           optionLines(Shown::Qt);
}

int say(std::FILE* stream, const QString& text, int status) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    return status;
}

int refuse(const QString& mistake) {
    return say(stderr, "converter: " + mistake + "\nTry 'converter --help' for more information.\n",
               badCommandLine);
}

} // namespace

std::optional<int> answerCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // -platform is one option, as Qt reads it, not -p -l -a...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const Option& option : options)
        parser.addOption(parserOption(option));

    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refuse(QString("Unexpected argument '%1'.").arg(parser.positionalArguments()[0]));
    if (parser.isSet("help"))
        return say(stdout, usage(), 0);
    if (parser.isSet("version"))
        return say(stdout, "converter " CONVERTER_VERSION "\n", 0);
    return std::nullopt;
}
