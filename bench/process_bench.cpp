// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and memory: the converter and its floors as processes on a private X server with no
// window manager, where a window is shown the moment the server maps it.
#include "greetings.h"
#include "samples.h"
#include "support/processes.h"
#include "support/xvfb_session.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <map>
#include <memory>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using xsession::WindowId;
using xsession::XvfbSession;

const std::string mainWindowTitle = " ";

// A desktop in one language, as its locale names it: the program chooses its words from LANG
// alone here, and titles its greetings in them.
struct Language {
    std::string name;   // as the tables show it, with its script
    std::string code;   // of the converter's catalogue, converter_<code>.qm; none for English
    std::string locale; // LANG
};
const Language english{"English", "", "en_US.UTF-8"};
const std::string englishTitle = greetings::title;

// For each script, the languages that may stand for it: the first that the converter carries,
// and whose test locale this machine has, is measured.
struct Candidate {
    const char* name;
    const char* code;
};
struct Script {
    const char* name;
    std::vector<Candidate> languages;
};
// clang-format off
const Script scripts[] = {
    {"Latin", {{"German", "de"}, {"French", "fr"}}},
    {"Greek", {{"Greek", "el"}}},
    {"Cyrillic", {{"Russian", "ru"}, {"Ukrainian", "uk"}}},
    {"Arabic", {{"Arabic", "ar"}, {"Persian", "fa"}}},
    {"Hebrew", {{"Hebrew", "he"}}},
    {"Devanagari", {{"Hindi", "hi"}}},
    {"Bengali", {{"Bengali", "bn"}}},
    {"Tamil", {{"Tamil", "ta"}}},
    {"Thai", {{"Thai", "th"}}},
    {"Hangul", {{"Korean", "ko"}}},
    {"Han, simplified", {{"Simplified Chinese", "zh_CN"}}},
    {"Han, traditional", {{"Traditional Chinese", "zh_TW"}}},
    {"kana and Han", {{"Japanese", "ja"}}},
};
// clang-format on

bool localeExists(const std::string& name) {
    const locale_t locale = newlocale(LC_ALL_MASK, name.c_str(), nullptr);
    if (locale)
        freelocale(locale);
    return locale != nullptr;
}

// The languages the converter carries, each with the locale its tests run in (UTF-8).
std::map<std::string, std::string> carriedLanguages() {
    std::map<std::string, std::string> carried;
    std::istringstream list(CONVERTER_LANGUAGES);
    for (std::string entry; list >> entry;)
        if (const auto equals = entry.find('='); equals != std::string::npos)
            carried[entry.substr(0, equals)] = entry.substr(equals + 1) + ".UTF-8";
    return carried;
}

// The languages to measure, one a script; and, for the tables, why a script's are not.
std::vector<Language> measuredLanguages(std::vector<std::string>& notMeasured) {
    const std::map<std::string, std::string> carried = carriedLanguages();
    std::vector<Language> measured;
    for (const Script& script : scripts) {
        std::vector<std::string> missingLocales;
        const auto chosen =
            std::find_if(script.languages.begin(), script.languages.end(), [&](const Candidate& c) {
                const auto language = carried.find(c.code);
                if (language == carried.end())
                    return false;
                if (localeExists(language->second))
                    return true;
                missingLocales.push_back(language->second);
                return false;
            });
        if (chosen != script.languages.end())
            measured.push_back({std::string(chosen->name) + " (" + script.name + ")", chosen->code,
                                carried.at(chosen->code)});
        else
            for (const std::string& locale : missingLocales)
                notMeasured.push_back(std::string(script.name) + ": this machine has no locale " +
                                      locale);
    }
    return measured;
}

// Writes `bytes` to the file named; throws if it cannot.
void writeFile(const char* path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0)
        throw std::runtime_error(std::string("cannot write ") + path);
}

// Hears of every top-level window the server maps, on a connection of its own: polling the
// window tree would add its own period to every figure.
class MapWatch {
  public:
    explicit MapWatch(const QString& display) {
        connection_ = xcb_connect(display.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error("cannot connect to " + display.toStdString());
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        netWmName_ = intern("_NET_WM_NAME");
        utf8String_ = intern("UTF8_STRING");
    }
    ~MapWatch() { xcb_disconnect(connection_); }
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    // Forgets the maps of earlier runs.
    void drain() {
        sync();
        while (auto* event = xcb_poll_for_event(connection_))
            std::free(event);
    }

    // Waits for a window titled `title` to be mapped; throws if none is within `timeout`.
    WindowId waitForMap(const std::string& title, testprocess::Timeout timeout) {
        return waitForMap(
                   timeout, [&](const std::string& mapped) { return mapped == title; },
                   "titled \"" + title + "\"")
            .first;
    }

    // Waits for the first window to be mapped, whatever its title; tells its title.
    std::string waitForFirstMap(testprocess::Timeout timeout) {
        return waitForMap(
                   timeout, [](const std::string&) { return true; }, "at all")
            .second;
    }

  private:
    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_atom_t netWmName_, utf8String_;

    template <typename Wanted>
    std::pair<WindowId, std::string> waitForMap(testprocess::Timeout timeout, Wanted wanted,
                                                const std::string& which) {
        const auto deadline = Clock::now() + timeout;
        for (;;) {
            while (auto* event = xcb_poll_for_event(connection_)) {
                std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
                if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                    continue;
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (map->override_redirect)
                    continue;
                if (std::string title = titleOf(map->window); wanted(title))
                    return {map->window, title};
            }
            if (xcb_connection_has_error(connection_))
                throw std::runtime_error("the X server went away");
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left <= 0ms)
                throw std::runtime_error("no window " + which + " was shown within " +
                                         std::to_string(timeout.count()) + " ms");
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left.count()));
        }
    }

    void sync() {
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    xcb_atom_t intern(const char* name) {
        auto* reply = xcb_intern_atom_reply(
            connection_,
            xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr);
        if (!reply)
            throw std::runtime_error(std::string("cannot intern ") + name);
        const xcb_atom_t atom = reply->atom;
        std::free(reply);
        return atom;
    }

    std::string titleOf(xcb_window_t window) {
        for (auto [property, type] :
             {std::pair{netWmName_, utf8String_}, {XCB_ATOM_WM_NAME, XCB_ATOM_STRING}}) {
            auto* reply = xcb_get_property_reply(
                connection_, xcb_get_property(connection_, 0, window, property, type, 0, 1024),
                nullptr);
            std::string title;
            if (reply && reply->value_len)
                title.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                             static_cast<std::size_t>(xcb_get_property_value_length(reply)));
            std::free(reply);
            if (!title.empty())
                return title;
        }
        return {};
    }
};

// A program on the screen, killed with the object.
class Program {
  public:
    Program(const XvfbSession& screen, const char* path, const Language& language,
            const QStringList& arguments = {}) {
        QProcessEnvironment environment = screen.environment();
        for (const char* overriding : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(overriding);
        environment.insert("LANG", QString::fromStdString(language.locale));
        process_.setProcessEnvironment(environment);
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setStandardErrorFile(QProcess::nullDevice());
        testprocess::endWithTestProcess(process_);
        process_.start(path, arguments);
        if (!process_.waitForStarted(static_cast<int>(testprocess::toolTimeout.count())))
            throw std::runtime_error(std::string("cannot start ") + path + ": " +
                                     process_.errorString().toStdString());
    }
    ~Program() {
        process_.kill();
        process_.waitForFinished(static_cast<int>(testprocess::toolTimeout.count()));
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The largest resident set the process has had, in MiB.
    double peakResidentMiB() const {
        QFile status(QString("/proc/%1/status").arg(process_.processId()));
        if (!status.open(QIODevice::ReadOnly))
            throw std::runtime_error("the program ended before its memory could be read");
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
        throw std::runtime_error("no VmHWM in " + status.fileName().toStdString());
    }

    // The Qt libraries and plugins the process has loaded.
    QStringList qtFiles() const {
        QFile maps(QString("/proc/%1/maps").arg(process_.processId()));
        if (!maps.open(QIODevice::ReadOnly))
            throw std::runtime_error("the program ended before its libraries could be read");
        QStringList files;
        for (const QByteArray& line : maps.readAll().split('\n')) {
            const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
            if (line.contains('/') && (path.contains("libQt6") || path.contains("/qt6/plugins/")) &&
                !files.contains(path))
                files.append(path);
        }
        return files;
    }

  private:
    QProcess process_;
};

// Process start to the first greeting on screen, titled `title`, in milliseconds.
double startUp(const XvfbSession& screen, MapWatch& maps, const char* program,
               const Language& language = english, const std::string& title = englishTitle,
               const QStringList& arguments = {}) {
    maps.drain();
    const auto start = Clock::now();
    Program running(screen, program, language, arguments);
    maps.waitForMap(title, xsession::patience);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The title of the first greeting of a program started in a language.
std::string greetingTitle(const XvfbSession& screen, MapWatch& maps, const char* program,
                          const Language& language, const QStringList& arguments = {}) {
    maps.drain();
    Program running(screen, program, language, arguments);
    return maps.waitForFirstMap(xsession::patience);
}

// The floor's start in a language: with that language's catalogue.
QStringList floorIn(const Language& language) {
    return language.code.empty() ? QStringList{}
                                 : QStringList{QString::fromStdString(language.code)};
}

// Start-up in each language measured, beside English, and each beside the floor in its language.
struct LanguageSamples {
    Language language;
    std::string title;
    std::vector<double> converter = {}, floor = {};
};

// Time for the window to settle once it is up: it paints and then waits for the user.
constexpr auto settle = 1000ms;

// The greetings the converter shows before its window.
constexpr int greetingBoxes = 2;

// Answers the greetings a program just started shows (the converter's two, or none) and waits for
// its window to settle.
void toIdleWindow(const XvfbSession& screen, MapWatch& maps, int boxes = greetingBoxes) {
    for (int greeting = 0; greeting < boxes; ++greeting) {
        const WindowId box = maps.waitForMap(englishTitle, xsession::patience);
        screen.focus(box);
        screen.key("Return");
    }
    maps.waitForMap(mainWindowTitle, xsession::patience);
    std::this_thread::sleep_for(settle);
}

// Peak memory of the converter once both greetings are answered and its window is up.
double converterMemory(const XvfbSession& screen, MapWatch& maps) {
    maps.drain();
    Program running(screen, CONVERTER_BINARY, english);
    toIdleWindow(screen, maps);
    return running.peakResidentMiB();
}

// The bare window's, with the converter's greetings before it where asked.
double floorMemory(const XvfbSession& screen, MapWatch& maps, bool greeted = false) {
    maps.drain();
    Program running(screen, FLOOR_WINDOW_BINARY, english,
                    greeted ? QStringList{"--greetings"} : QStringList{});
    toIdleWindow(screen, maps, greeted ? greetingBoxes : 0);
    return running.peakResidentMiB();
}

} // namespace

// With a file name, also writes there the Qt files the idle converter has loaded; with a second,
// the tables of start-up in each language; with a third, the languages measured, a line each: name,
// catalogue and locale, apart by tabs.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        XvfbSession screen;
        MapWatch maps(screen.display());
        std::vector<std::string> notMeasured;
        std::vector<LanguageSamples> languages;
        std::string measured;
        for (const Language& language : measuredLanguages(notMeasured)) {
            languages.push_back({language, {}});
            measured += language.name + '\t' + language.code + '\t' + language.locale + '\n';
        }
        if (argc > 3)
            writeFile(argv[3], QByteArray::fromStdString(measured));
        // Unmeasured first runs: the font and plugin caches fill, the files are read into memory.
        // Each language's greeting is titled in it, by the converter and its floor alike.
        startUp(screen, maps, CONVERTER_BINARY);
        startUp(screen, maps, FLOOR_GREETING_BINARY);
        for (LanguageSamples& l : languages) {
            l.title = greetingTitle(screen, maps, CONVERTER_BINARY, l.language);
            const std::string floorTitle =
                greetingTitle(screen, maps, FLOOR_GREETING_BINARY, l.language, floorIn(l.language));
            if (l.title == englishTitle || l.title != floorTitle)
                throw std::runtime_error("in " + l.language.name + " the converter greets as \"" +
                                         l.title + "\" and its floor as \"" + floorTitle +
                                         "\": the language was not taken");
        }

        // In the same rounds: English and its floor, then each language and its floor.
        bench::Row startRow{"Start-up to first greeting", "ms", 1};
        startRow.maxRatio = 1.03;
        startRow.target = "≤ 1.03";
        for (int run = 0; run < bench::shortEventRuns(); ++run) {
            startRow.converter.push_back(startUp(screen, maps, CONVERTER_BINARY));
            startRow.floor.push_back(startUp(screen, maps, FLOOR_GREETING_BINARY));
            for (LanguageSamples& l : languages) {
                l.converter.push_back(startUp(screen, maps, CONVERTER_BINARY, l.language, l.title));
                l.floor.push_back(startUp(screen, maps, FLOOR_GREETING_BINARY, l.language, l.title,
                                          floorIn(l.language)));
            }
        }
        bench::printRow(startRow);
        // For the tables of languages, printed after this one.
        if (argc > 2) {
            std::string tables =
                "The converter in a language of each script it speaks, chosen by LANG alone "
                "(LANGUAGE, LC_ALL\nand LC_MESSAGES removed), against English "
                "(LANG=en_US.UTF-8), in the same rounds as the rows\nabove: medians, with the "
                "least and the most in brackets; within the noise where the 95 %\ninterval of "
                "the ratio, from resampling both sides' runs, holds 1.\n\n"
                "| Language (script) | runs | in the language | in English | ratio | 95 % interval "
                "| within the noise |\n|---|---|---|---|---|---|---|\n";
            for (const LanguageSamples& l : languages)
                tables += bench::comparisonRow(
                    {l.language.name, "ms", 1, l.converter, startRow.converter});
            tables += "\nEach against its floor in the same language: the greeting box alone, "
                      "its words from the\nconverter's catalogue and Qt's own. What Qt costs "
                      "for the language's script is in both sides;\nthe ratio is what the "
                      "converter adds, as the first table's is in English.\n\n"
                      "| Figure | runs | converter | floor | ratio | target | met |\n"
                      "|---|---|---|---|---|---|---|\n";
            for (const LanguageSamples& l : languages) {
                bench::Row row{"Start-up in " + l.language.name, "ms", 1, l.converter, l.floor};
                row.maxRatio = startRow.maxRatio;
                row.target = startRow.target;
                tables += bench::rowText(row);
            }
            for (const std::string& reason : notMeasured)
                tables += "\nNot measured: " + reason + ".";
            writeFile(argv[2], QByteArray::fromStdString(tables));
        }

        bench::Row memoryRow{"Peak memory, window idle", "MiB", 1};
        memoryRow.maxRatio = 1.05;
        memoryRow.target = "≤ 1.05";
        // How much of that the greeting boxes are, which the bare window does not show: the same
        // converter against the bare window after the same two boxes.
        std::vector<double> afterGreetings;
        for (int run = 0; run < bench::runs(); ++run) {
            memoryRow.converter.push_back(converterMemory(screen, maps));
            memoryRow.floor.push_back(floorMemory(screen, maps));
            afterGreetings.push_back(floorMemory(screen, maps, true));
        }
        bench::printRow(memoryRow);
        bench::printRow({"Peak memory, window idle, against the bare window after the same "
                         "greetings",
                         "MiB", 1, memoryRow.converter, afterGreetings});

        // For the table of sizes: what the idle converter has loaded of Qt, plugins included.
        if (argc > 1) {
            maps.drain();
            Program running(screen, CONVERTER_BINARY, english);
            toIdleWindow(screen, maps);
            writeFile(argv[1], running.qtFiles().join('\n').toLocal8Bit() + '\n');
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "process_bench: %s\n", error.what());
        return 1;
    }
}
