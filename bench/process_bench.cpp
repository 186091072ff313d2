// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and memory: the converter and its floors as processes on a private X server with no
// window manager, where a window is shown the moment the server maps it.
#include "samples.h"
#include "support/processes.h"
#include "support/xvfb_session.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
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
    const char* lang;
    std::string greetingTitle;
};
const Language english{"en_US.UTF-8", "Converter"};
const Language german{"de_DE.UTF-8", "Umrechner"};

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
        const auto deadline = Clock::now() + timeout;
        for (;;) {
            while (auto* event = xcb_poll_for_event(connection_)) {
                std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
                if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                    continue;
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (!map->override_redirect && titleOf(map->window) == title)
                    return map->window;
            }
            if (xcb_connection_has_error(connection_))
                throw std::runtime_error("the X server went away");
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left <= 0ms)
                throw std::runtime_error("no window titled \"" + title + "\" was shown within " +
                                         std::to_string(timeout.count()) + " ms");
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left.count()));
        }
    }

  private:
    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_atom_t netWmName_, utf8String_;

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
    Program(const XvfbSession& screen, const char* path, const Language& language) {
        QProcessEnvironment environment = screen.environment();
        for (const char* overriding : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(overriding);
        environment.insert("LANG", language.lang);
        process_.setProcessEnvironment(environment);
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setStandardErrorFile(QProcess::nullDevice());
        testprocess::endWithTestProcess(process_);
        process_.start(path, QStringList{});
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

// Process start to the first greeting on screen, in milliseconds.
double startUp(const XvfbSession& screen, MapWatch& maps, const char* program,
               const Language& language = english) {
    maps.drain();
    const auto start = Clock::now();
    Program running(screen, program, language);
    maps.waitForMap(language.greetingTitle, xsession::patience);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Time for the window to settle once it is up: it paints and then waits for the user.
constexpr auto settle = 1000ms;

// Answers both greetings of a converter just started and waits for its window to settle.
void toIdleWindow(const XvfbSession& screen, MapWatch& maps) {
    for (int greeting = 0; greeting < 2; ++greeting) {
        const WindowId box = maps.waitForMap(english.greetingTitle, xsession::patience);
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

double floorMemory(const XvfbSession& screen, MapWatch& maps) {
    maps.drain();
    Program running(screen, FLOOR_WINDOW_BINARY, english);
    maps.waitForMap(mainWindowTitle, xsession::patience);
    std::this_thread::sleep_for(settle);
    return running.peakResidentMiB();
}

} // namespace

// With a file name, also writes there the Qt files the idle converter has loaded; with a second,
// the rows of start-up in German against English.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        XvfbSession screen;
        MapWatch maps(screen.display());
        // Unmeasured first runs: the font and plugin caches fill, the files are read into memory.
        startUp(screen, maps, CONVERTER_BINARY);
        startUp(screen, maps, CONVERTER_BINARY, german);
        startUp(screen, maps, FLOOR_GREETING_BINARY);

        // In English against the floor; in German, with its translations and Qt's to load, against
        // English, in the same rounds.
        bench::Row startRow{"Start-up to first greeting", "ms", 1};
        startRow.target = "≤ 1.10";
        std::vector<double> inGerman;
        for (int run = 0; run < bench::shortEventRuns(); ++run) {
            startRow.converter.push_back(startUp(screen, maps, CONVERTER_BINARY));
            inGerman.push_back(startUp(screen, maps, CONVERTER_BINARY, german));
            startRow.floor.push_back(startUp(screen, maps, FLOOR_GREETING_BINARY));
        }
        bench::printRow(startRow);
        // For the table of languages, printed after this one.
        if (argc > 2) {
            QFile rows(argv[2]);
            const bench::Comparison germanRow{"Start-up to first greeting", "ms", 1, inGerman,
                                              startRow.converter};
            if (!rows.open(QIODevice::WriteOnly) ||
                rows.write(QByteArray::fromStdString(bench::comparisonRow(germanRow))) < 0)
                throw std::runtime_error(std::string("cannot write ") + argv[2]);
        }

        bench::Row memoryRow{"Peak memory, window idle", "MiB", 1};
        memoryRow.target = "≤ 1.10";
        for (int run = 0; run < bench::runs(); ++run) {
            memoryRow.converter.push_back(converterMemory(screen, maps));
            memoryRow.floor.push_back(floorMemory(screen, maps));
        }
        bench::printRow(memoryRow);

        // For the table of sizes: what the idle converter has loaded of Qt, plugins included.
        if (argc > 1) {
            maps.drain();
            Program running(screen, CONVERTER_BINARY, english);
            toIdleWindow(screen, maps);
            QFile list(argv[1]);
            if (!list.open(QIODevice::WriteOnly) ||
                list.write(running.qtFiles().join('\n').toLocal8Bit() + '\n') < 0)
                throw std::runtime_error(std::string("cannot write ") + argv[1]);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "process_bench: %s\n", error.what());
        return 1;
    }
}
