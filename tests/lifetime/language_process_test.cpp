// SPDX-License-Identifier: GPL-3.0-or-later
// The real program started in each language of the table, as a user starts it, on a private X
// server, read and driven only over AT-SPI as a screen reader does, printing to a private CUPS
// server: the greetings, the window's and its controls' spoken names, the File menu, the printed
// report's words, a print that fails, a question's own buttons; and --help.

#include "lifetime/language_cases.h"
#include "support/converter_on_screen.h"
#include "support/screen_reader_fixture.h"
#include "support/xvfb_session.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace a11y;
using namespace languages;

namespace {

constexpr Timeout patience = readerPatience;

// The variables that choose a language; a row sets its own and leaves the others unset.
constexpr const char* localeVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

QProcessEnvironment withLocaleOf(QProcessEnvironment environment, const LanguageCase& c) {
    for (const char* name : localeVariables)
        environment.remove(name);
    for (const auto& [name, value] : c.environment)
        environment.insert(QString::fromStdString(name), QString::fromStdString(value));
    // The rows mean the words: numbers keep the C locale's notation, which the locale's own
    // numbers' tests (conversion_process_tests) leave aside.
    environment.insert("LC_NUMERIC", "C.UTF-8");
    return environment;
}

class LanguageProcess : public ProgramOnBus, public ::testing::WithParamInterface<LanguageCase> {
  protected:
    QProcessEnvironment display() const override {
        return withLocaleOf(screen.environment(), GetParam());
    }

    // Answers a box that only informs with its one button.
    void answerOk(const Node& box) {
        press(box, expected.ok.at(0));
        ASSERT_TRUE(reader().waitFor(patience, [&] { return !box.is("showing"); }));
    }

    // The real program run with the row's locale and no display; the first line it says.
    std::string firstLineOf(const QString& argument) const {
        QProcessEnvironment environment =
            withLocaleOf(QProcessEnvironment::systemEnvironment(), GetParam());
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        QProcess program;
        program.setProcessEnvironment(environment);
        testprocess::endWithTestProcess(program);
        program.start(xsession::converterUnderTest(), {argument});
        if (!program.waitForFinished(static_cast<int>(patience.count())))
            return "<no answer>";
        const QString said =
            QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
        return said.section('\n', 0, 0).toStdString();
    }

    const Expected& expected = GetParam().expected;
    xsession::XvfbSession screen;
};

} // namespace

TEST_P(LanguageProcess, EverythingAUserMeetsIsInTheirLanguage) {
    start();
    for (const std::string& greeting : expected.greetings) {
        const Node box = waitForBox(expected.title);
        const BoxSeen seen = read(box);
        EXPECT_EQ(seen.labels, Words{greeting});
        EXPECT_EQ(seen.buttons, expected.ok);
        answerOk(box);
    }
    std::optional<Node> found;
    ASSERT_TRUE(reader().waitFor(patience, [&] { return (found = mainWindow()).has_value(); }))
        << describe();
    const Node window = *found;
    EXPECT_EQ(window.name(), expected.title);

    // The names a screen reader says of the controls and of the File menu.
    const Node valueBox = control(window, "text", expected.valueBox);
    control(window, "radio button", expected.option1);
    const Node file = control(window, "menu item", withoutMark(expected.file));
    const Node print = control(file, "menu item", withoutMark(expected.fileItems.at(0)));
    const Node exit = control(file, "menu item", withoutMark(expected.fileItems.at(1)));

    // Ten feet, then one foot, converted and printed: the report's words, the units counted.
    const Node option4 = window.findAll("radio button").at(3);
    option4.act("Toggle", atOnce);
    const Node convert = control(window, "push button", expected.convert);
    const Node result = window.findAll("text").at(2);
    const struct {
        const char *feet, *metres;
        const Words& lines;
    } reports[] = {{"10", "3.048", expected.report}, {"1", "0.3048", expected.reportOfOne}};
    for (std::size_t printed = 0; printed < std::size(reports); ++printed) {
        valueBox.setText(reports[printed].feet);
        convert.act("Press", atOnce);
        ASSERT_EQ(waitToRead(reports[printed].metres, [&] { return result.text(); }),
                  reports[printed].metres);
        print.act("Press", atOnce);
        const std::vector<Readings> read = printedReports(cups, printed + 1, patience);
        ASSERT_EQ(read.size(), printed + 1);
        EXPECT_TRUE(readsAs(read[printed], reports[printed].lines))
            << reports[printed].feet << " feet: " << ::testing::PrintToString(read[printed]);
    }

    // With no printer left, the box says why.
    cups.removeQueue();
    print.act("Press", atOnce);
    const Node refusal = waitForBox(expected.title);
    EXPECT_EQ(read(refusal).labels, Words{expected.noPrinter});
    answerOk(refusal);

    // The question before quitting, with Qt's own buttons, answered No.
    exit.act("Press", atOnce);
    const Node quit = waitForBox(expected.quitTitle);
    const BoxSeen question = read(quit);
    EXPECT_EQ(question.labels, Words{expected.quitPrompt});
    EXPECT_EQ(question.buttons, expected.yesNo);
    press(quit, expected.yesNo.at(1));
    ASSERT_TRUE(reader().waitFor(patience, [&] { return !quit.is("showing"); }));
    EXPECT_TRUE(program->running());

    EXPECT_EQ(firstLineOf("--help"), expected.help);
    EXPECT_EQ(firstLineOf("--bogus"), expected.refusal);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageProcess, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });
