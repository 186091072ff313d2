// SPDX-License-Identifier: GPL-3.0-or-later
// The real converter program with Orca itself, as a blind user meets it: Debian's screen reader on
// a private X server under a window manager, on a private session bus and accessibility bus, its
// speech sent through a speech-dispatcher of the test's own to no sound device. What Orca says is
// read from its debug log. The program is driven with keys alone.

#include "support/accessibility_bus.h"
#include "support/converter_on_screen.h"
#include "support/expected_window.h"
#include "support/processes.h"
#include "support/xvfb_session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

using namespace xsession;
using testprocess::Timeout;
using testprocess::writeFile;

namespace {

// Orca takes seconds to start, and speaks each step after the program has taken it; on a busy
// machine, many times as long.
constexpr Timeout orcaStart{120000};
constexpr Timeout orcaPatience{60000};
constexpr Timeout otherTests{150000};

// An utterance as compared: without the spaces and the full stop Orca ends it with.
std::string trimmed(std::string said) {
    while (!said.empty() && (said.back() == ' ' || said.back() == '.'))
        said.pop_back();
    return said;
}

class WithOrca : public ::testing::Test {
  protected:
    void SetUp() override {
        // Orca will not start where the same user runs another: tests of other build trees wait
        // their turn.
        turn.setStaleLockTime(0); // stale only once its test has died
        ASSERT_TRUE(turn.tryLock(static_cast<int>(otherTests.count())))
            << "another test with Orca held " << turn.fileName().toStdString() << " too long";
        if (QProcess::execute("pgrep", {"-u", QString::number(getuid()), "-x", "orca"}) == 0)
            FAIL() << "an Orca of this user already runs, and Orca will not start beside it";
        ASSERT_TRUE(home.isValid());
        environment = screen.environment();
        bus.addTo(environment);
        for (const auto& [name, value] : {std::pair{"HOME", home.path()},
                                          {"XDG_RUNTIME_DIR", home.filePath("run")},
                                          {"XDG_CONFIG_HOME", home.filePath("config")},
                                          {"XDG_DATA_HOME", home.filePath("data")},
                                          {"XDG_CACHE_HOME", home.filePath("cache")}})
            environment.insert(name, value);
        QDir().mkpath(home.filePath("run"));
        QFile::setPermissions(home.filePath("run"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        // Sound goes nowhere; without a device speech-dispatcher waits and Orca with it.
        writeFile(home.filePath(".asoundrc"), "pcm.!default { type null }\n");
        QFile system("/etc/speech-dispatcher/speechd.conf");
        ASSERT_TRUE(system.open(QIODevice::ReadOnly))
            << "speech-dispatcher is not installed (see scripts/setup.sh)";
        writeFile(home.filePath("config/speech-dispatcher/speechd.conf"),
                  system.readAll() + "\nAudioOutputMethod \"alsa\"\nDefaultModule espeak-ng\n"
                                     // Orca uses the test's own, never one it starts itself.
                                     "DisableAutoSpawn\n");

        start(windowManager, "metacity", {"--display=" + screen.display()}, "metacity.log");
        start(speech, "speech-dispatcher", {"--run-single", "--timeout", "0"}, "speechd.log");
        const QString socket = home.filePath("run/speech-dispatcher/speechd.sock");
        ASSERT_TRUE(testprocess::pollUntil(orcaPatience, [&] { return QFile::exists(socket); }))
            << "speech-dispatcher did not open " << socket.toStdString();
        start(orca, "/usr/bin/python3", {ORCA_LINE_BUFFERED, "--debug-file", logPath()},
              "orca.out");
        hear("Screen reader on", 0, orcaStart);
    }

    void TearDown() override {
        if (HasFailure()) {
            home.setAutoRemove(false);
            std::cerr << "Orca said:\n"
                      << saidSince(0, "\n") << "\nIts logs are kept in "
                      << home.path().toStdString() << "\n";
        }
        program.reset();
        for (QProcess* process : {&orca, &speech, &windowManager})
            testprocess::stopServer(*process);
    }

    void start(QProcess& process, const QString& program, const QStringList& arguments,
               const QString& log) {
        process.setProgram(program);
        process.setArguments(arguments);
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setStandardOutputFile(home.filePath(log));
        testprocess::endWithTestProcess(process);
        process.start();
        if (!process.waitForStarted(static_cast<int>(testprocess::toolTimeout.count())))
            throw std::runtime_error("cannot start " + program.toStdString());
    }

    QString logPath() const { return home.filePath("orca-debug.log"); }

    // Keys for the program (one key, or a chord "alt+f") once Orca has done with everything
    // before, and then Orca's own word that it has handled them: each key's press, or its release
    // where the press went elsewhere (a shortcut's, or one that closed a window). The program holds
    // each key until Orca has answered for it, through the registry; a key pressed while Orca is
    // still busy waits for a D-Bus time-out in both. A shortcut acts at once, though, and would
    // overtake its own modifier, still held for Orca: so a chord's modifiers go down first, and its
    // key only once Orca has handled them.
    void key(const QString& keys) {
        waitUntilOrcaIsIdle();
        QStringList chord = keys.split('+');
        const QString last = chord.takeLast();
        const int before = handledKeys();
        for (const QString& modifier : chord)
            screen.keyDown(modifier);
        if (!chord.isEmpty())
            waitForOrca([&] { return handledKeys() >= before + chord.size(); },
                        "the press of " + chord.join('+'));
        screen.key(last);
        for (const QString& modifier : chord)
            screen.keyUp(modifier);
        waitForOrca([&] { return handledKeys() >= before + chord.size() + 1; }, keys);
    }
    void type(const QString& text) {
        waitUntilOrcaIsIdle();
        const int before = handledKeys();
        screen.type(text);
        waitForOrca([&] { return handledKeys() >= before + text.size(); }, "typing " + text);
    }

    // Orca's debug log, whole, as far as it is written.
    QString orcaLog() const {
        QFile log(logPath());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
    // How many key presses and releases Orca has handled, each ended in its log by a line such
    // as "^^^^^ PROCESS ATSPI_KEY_PRESSED_EVENT: 'Alt_L' (64) ^^^^^".
    int handledKeys() const { return int(orcaLog().count("^^^^^ PROCESS ATSPI_KEY_")); }
    // Whether Orca, by its log, has handled every event it took in: each event it queued it has
    // taken out again, and each it began to process it has finished.
    bool orcaIsIdle() const {
        const QString log = orcaLog();
        return log.count("EVENT MANAGER: Queueing ") == log.count("EVENT MANAGER: Dequeued ") &&
               log.count("\nvvvvv PROCESS ") == log.count("\n^^^^^ PROCESS ");
    }
    void waitUntilOrcaIsIdle() {
        waitForOrca([&] { return orcaIsIdle(); }, "its events");
    }
    // Waits for Orca's word; should it never come, the next step tells what Orca did instead.
    template <typename Evidence> void waitForOrca(Evidence evidence, const QString& what) {
        if (!testprocess::pollUntil(orcaPatience, evidence))
            std::cerr << "Orca's log never showed it had handled " << what.toStdString() << "\n";
    }

    // Everything Orca has said so far, in order.
    std::vector<std::string> said() const {
        static const QRegularExpression line(R"re(SPEECH OUTPUT: '(.*)'\s*(\{'.*\})?$)re");
        std::vector<std::string> result;
        QFile log(logPath());
        if (!log.open(QIODevice::ReadOnly))
            return result;
        for (const QByteArray& text : log.readAll().split('\n'))
            if (const auto match = line.match(QString::fromUtf8(text)); match.hasMatch())
                result.push_back(match.captured(1).toStdString());
        return result;
    }

    std::string saidSince(std::size_t from, const char* separator = " | ") const {
        const std::vector<std::string> all = said();
        std::string text;
        for (std::size_t i = from; i < all.size(); ++i)
            text += (i > from ? separator : "") + all[i];
        return text;
    }

    // Waits until Orca says `words` (one utterance) at or after utterance `from`; returns the
    // place after it.
    std::size_t hear(const std::string& words, std::size_t from, Timeout timeout = orcaPatience) {
        std::optional<std::size_t> at;
        testprocess::pollUntil(timeout, [&] {
            const std::vector<std::string> all = said();
            for (std::size_t i = from; i < all.size() && !at; ++i)
                if (trimmed(all[i]) == words)
                    at = i;
            return at.has_value();
        });
        if (!at)
            throw std::runtime_error("Orca did not say \"" + words +
                                     "\"; it said: " + saidSince(from));
        return *at + 1;
    }

    // What Orca said right after `at`.
    std::string next(std::size_t at) {
        std::string words;
        testprocess::pollUntil(orcaPatience, [&] {
            const std::vector<std::string> all = said();
            return at < all.size() && !(words = trimmed(all[at])).empty();
        });
        return words;
    }

    QLockFile turn{QDir::temp().filePath("converter-orca-tests.lock")};
    QTemporaryDir home;
    XvfbSession screen;
    a11y::AccessibilityBus bus;
    QProcessEnvironment environment;
    QProcess windowManager, speech, orca;
    std::optional<ProgramProcess> program;
};

TEST_F(WithOrca, ABlindUserHearsTheGreetingsTheSelectedModeAndTheWholeResult) {
    program.emplace(environment, converterUnderTest());
    std::size_t at =
        hear("This Conversion Program belongs to Drovanek, who stole it off Quillane!!", 0);
    key("Return");
    at = hear("Please Select a Converter", at);
    key("Return");
    at = hear("Value to convert text", at);

    // Shift+Tab enters the modes at the selected one, and says so.
    key("shift+Tab");
    at = hear("Lbs and Ozs to grams", at);
    EXPECT_EQ(next(at), "selected radio button");
    // Up selects the mode before it in tab order.
    key("Up");
    at = hear("Feet to Metres", at);
    EXPECT_EQ(next(at), "selected radio button");

    key("Tab");
    at = hear("Value to convert text", at);
    type("10");
    key("Tab");
    at = hear("Convert push button", at);
    key("Return");
    // The result reaches Orca before the keyboard moves on to its box: had the focus come first,
    // Orca would take the result's caret for the focus and never say the box's name.
    waitForOrca(
        [&] {
            return orcaLog().contains(QString("text-changed:insert [text | %1] (0,5,3.048)")
                                          .arg(expected::control("Text3").readAs));
        },
        "the result");
    key("Tab");
    const std::size_t result = at;
    at = hear("3.048", at);
    at = hear("Metres text", at);
    at = hear("3.048 selected", at);
    // Every number heard is the whole result: none falls short of it.
    static const QRegularExpression number(R"(\d+(\.\d*)?)");
    const std::vector<std::string> all = said();
    for (std::size_t i = result; i < at; ++i)
        for (const auto& match : number.globalMatch(QString::fromStdString(all[i])))
            EXPECT_EQ(match.captured().toStdString(), "3.048") << "in \"" << all[i] << "\"";

    // Leaving the box, for a button or the menu, says nothing of the selection it loses.
    const std::size_t left = at;
    key("shift+Tab");
    at = hear("Convert push button", at);
    key("Tab");
    at = hear("3.048 selected", at);
    // Alt+F opens the File menu on its first item, and Orca reads each item with its shortcut.
    // (It does not say the menu's name: Qt tells a menu's role as "popup menu", and Orca 43
    // speaks no name of a popup menu around the item it reads.)
    key(QString("alt+%1").arg(expected::fileMenu.accessKey));
    for (const expected::MenuEntry& item : expected::fileMenuItems) {
        if (&item != expected::fileMenuItems)
            key("Down");
        at = hear(std::string(item.caption) + " " + item.shortcut, at);
    }
    key("Escape");
    at = hear("Metres text", at);
    const std::vector<std::string> after = said();
    for (std::size_t i = left; i < at; ++i)
        EXPECT_TRUE(after[i].find("unselected") == std::string::npos)
            << "Orca said \"" << after[i] << "\" as the box was left";
}

} // namespace
