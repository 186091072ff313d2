// SPDX-License-Identifier: GPL-3.0-or-later
// The real program asked for its usage or its version, or given a command line it does not take,
// where there is no display, no Wayland compositor and no session bus to reach: it answers on
// its own, and its manual page lists every status it can end with.

#include "support/converter_on_screen.h"
#include "support/processes.h"

#include <QFile>
#include <QProcess>
#include <clocale>
#include <cwchar>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum class Stream { Out, Err };

struct Answer {
    int status = -1;
    std::string out, err;
};

// Runs the program without any desktop to open a window on: had it tried, it would have died of
// Qt's abort instead of answering. `locale`, where given, is the user's, and the only one set.
Answer runWithoutDesktop(const QStringList& arguments, const QString& locale = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                             "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"})
        environment.remove(name);
    if (!locale.isEmpty()) {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(name);
        environment.insert("LANG", locale);
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    testprocess::endWithTestProcess(program);
    program.start(xsession::converterUnderTest(), arguments);
    const int waitMs = static_cast<int>(xsession::patience.count());
    const std::string command = arguments.join(' ').toStdString();
    if (!program.waitForFinished(waitMs)) {
        program.kill();
        program.waitForFinished(waitMs);
        throw std::runtime_error("converter " + command + " did not end within " +
                                 std::to_string(waitMs) + " ms");
    }
    Answer answer{program.exitCode(), program.readAllStandardOutput().toStdString(),
                  program.readAllStandardError().toStdString()};
    if (program.exitStatus() != QProcess::NormalExit)
        throw std::runtime_error("converter " + command + " died of a signal; it wrote:\n" +
                                 answer.out + answer.err);
    return answer;
}

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

const std::string version = "converter " CONVERTER_VERSION;
const std::string usage = "Usage: converter [OPTION]...";
const std::string helpPointer = "Try 'converter --help' for more information.";

struct CommandLine {
    const char* name;
    QStringList arguments;
    int status;
    Stream stream;
    std::string firstLine;
};

void PrintTo(const CommandLine& line, std::ostream* os) {
    *os << "converter " << line.arguments.join(' ').toStdString();
}

// clang-format off
const CommandLine commandLines[] = {
    {"Help", {"--help"}, 0, Stream::Out, usage},
    {"ShortHelp", {"-h"}, 0, Stream::Out, usage},
    {"Version", {"--version"}, 0, Stream::Out, version},
    {"ShortVersion", {"-v"}, 0, Stream::Out, version},
    {"UnknownOption", {"--bogus"}, 2, Stream::Err, "converter: Unknown option 'bogus'."},
    {"Argument", {"extra-argument"}, 2, Stream::Err,
     "converter: Unexpected argument 'extra-argument'."},
    // Qt's own options are the window's: they are taken, and left to Qt.
    {"VersionAmongQtsOptions", {"-platform", "xcb", "-style=fusion", "-reverse", "--version"}, 0,
     Stream::Out, version},
    {"QtOptionWithoutItsValue", {"-reverse", "-platform"}, 2, Stream::Err,
     "converter: Missing value after '-platform'."},
    {"ArgumentAfterQtsOptions", {"-style", "fusion", "extra-argument"}, 2, Stream::Err,
     "converter: Unexpected argument 'extra-argument'."},
};
// clang-format on

class CommandLineTest : public ::testing::TestWithParam<CommandLine> {};

TEST_P(CommandLineTest, IsAnsweredWithoutAWindow) {
    const CommandLine& line = GetParam();
    const Answer answer = runWithoutDesktop(line.arguments);
    EXPECT_EQ(answer.status, line.status);
    const std::string& said = line.stream == Stream::Out ? answer.out : answer.err;
    const std::string& other = line.stream == Stream::Out ? answer.err : answer.out;
    EXPECT_EQ(firstLine(said), line.firstLine);
    EXPECT_EQ(other, "") << "it wrote on the other stream too";
    if (line.stream == Stream::Err) {
        EXPECT_EQ(said, line.firstLine + "\n" + helpPointer + "\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CommandLineTest, ::testing::ValuesIn(commandLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, HelpNamesEveryOptionAUserMayPass) {
    const std::string help = runWithoutDesktop({"--help"}).out;
    for (const char* option :
         {"-h, --help", "-v, --version", "-platform NAME", "-style NAME", "-reverse"})
        EXPECT_NE(help.find(option), std::string::npos) << option << " is missing from:\n" << help;
}

// The columns a terminal gives a line, by the C library's own count (wcwidth): Hangul and Kana two,
// Thai's vowels above and below their consonant none.
int columnsOf(const std::string& line) {
    std::mbstate_t state{};
    const char* bytes = line.c_str();
    std::wstring wide(line.size(), L'\0');
    wide.resize(std::mbsrtowcs(wide.data(), &bytes, wide.size(), &state));
    return ::wcswidth(wide.c_str(), wide.size());
}

// In every language the program speaks, --help's lines fit an 80-column terminal, and the
// descriptions of the options all start in one column, however wide the script draws.
TEST(CommandLine, HelpIsAlignedWithin80ColumnsInEveryLanguage) {
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    const QStringList locales = QString(CONVERTER_TEST_LOCALES).split(' ');
    ASSERT_FALSE(locales.first().isEmpty());
    for (const QString& locale : locales) {
        SCOPED_TRACE(locale.toStdString());
        const std::string help = runWithoutDesktop({"--help"}, locale + ".UTF-8").out;
        std::set<int> descriptionColumns;
        std::istringstream lines(help);
        for (std::string line; std::getline(lines, line);) {
            const int columns = columnsOf(line);
            ASSERT_GE(columns, 0) << "a character a terminal cannot show: " << line;
            EXPECT_LE(columns, 80) << line;
            // An option's line: two blanks, the option, two blanks at least, its description.
            if (!line.starts_with("  -"))
                continue;
            const std::size_t gap = line.find("  ", 2);
            ASSERT_NE(gap, std::string::npos) << "no gap before the description: " << line;
            const std::size_t description = line.find_first_not_of(' ', gap);
            descriptionColumns.insert(columnsOf(line.substr(0, description)));
        }
        EXPECT_EQ(descriptionColumns.size(), 1u)
            << "the descriptions start in more than one column:\n"
            << help;
    }
}

// Every status the program ends with, and the tests that see it end so.
const std::map<int, const char*> statuses = {
    {0, "every way out of the window (program_process_test.cpp); --help, --version (above)"},
    {1, "an error no trap catches, after its message box (startup_test.cpp)"},
    {2, "a command line it does not take (above)"},
};

// The items of the manual page's EXIT STATUS: each status with its description.
std::map<int, QString> manualExitStatuses() {
    QFile page(CONVERTER_MANUAL_PAGE);
    if (!page.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + page.fileName().toStdString());
    std::map<int, QString> items;
    bool inSection = false, tagNext = false;
    std::optional<int> item; // whose description the lines are
    for (const QString& line : QString::fromUtf8(page.readAll()).split('\n')) {
        if (line.startsWith(".SH")) {
            inSection = line == ".SH EXIT STATUS";
            item.reset();
        } else if (!inSection) {
            continue;
        } else if (tagNext) {
            bool number = false;
            const int status = line.startsWith(".B ") ? line.mid(3).toInt(&number) : 0;
            if (!number)
                throw std::runtime_error("EXIT STATUS has an item that is not a status: " +
                                         line.toStdString());
            item = status;
            items[status];
            tagNext = false;
        } else if (line == ".TP") {
            tagNext = true;
        } else if (line.startsWith(".PP")) {
            item.reset();
        } else if (item) {
            items[*item] += line + ' ';
        }
    }
    return items;
}

TEST(ManualPage, ExitStatusListsExactlyTheStatusesTheProgramEndsWith) {
    const std::map<int, QString> listed = manualExitStatuses();
    std::vector<int> listedStatuses, endingStatuses;
    for (const auto& [status, description] : listed)
        listedStatuses.push_back(status);
    for (const auto& [status, how] : statuses)
        endingStatuses.push_back(status);
    EXPECT_EQ(listedStatuses, endingStatuses);

    for (const CommandLine& line : commandLines)
        EXPECT_TRUE(statuses.count(line.status)) << "converter " << line.name;
    // A report that cannot be printed leaves the window up (printer_faults_test.cpp).
    for (const auto& [status, description] : listed)
        EXPECT_FALSE(description.contains("print", Qt::CaseInsensitive))
            << "status " << status << " is given to printing: " << description.toStdString();
}

} // namespace
