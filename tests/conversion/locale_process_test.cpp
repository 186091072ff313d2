// SPDX-License-Identifier: GPL-3.0-or-later
// The real converter program on a private X server, started in the user's locale: numbers are
// typed, pasted, shown and printed in its notation. It prints to a private CUPS server.

#include "support/converter_on_screen.h"
#include "support/private_cups.h"

#include <QProcess>
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

using namespace xsession;

namespace {

using namespace xsession::control;

// The locale variables of the program's environment, as a desktop session sets them.
struct Locale {
    std::optional<QByteArray> lang, lcNumeric;
};

// Holds text on the CLIPBOARD the way a spreadsheet or a web browser offers a copied cell, until
// another program takes the selection or the object goes.
class ClipboardOwner {
  public:
    ClipboardOwner(const XvfbSession& screen, const QString& text) {
        xclip_.setProcessEnvironment(screen.environment());
        testprocess::endWithTestProcess(xclip_);
        // -quiet keeps xclip in the foreground, so that it ends with this object.
        xclip_.start(testprocess::findTool("xclip", "xclip"),
                     {"-quiet", "-selection", "clipboard", "-i"});
        if (!xclip_.waitForStarted(static_cast<int>(testprocess::toolTimeout.count())))
            throw std::runtime_error("cannot start xclip");
        xclip_.write(text.toUtf8());
        // Nothing runs this process's event loop: the text goes out here.
        xclip_.waitForBytesWritten(static_cast<int>(testprocess::toolTimeout.count()));
        xclip_.closeWriteChannel();
        const std::string held = screen.waitForClipboard(text);
        if (held != text.toStdString()) {
            stop();
            throw std::runtime_error("the clipboard holds \"" + held + "\", not what xclip took");
        }
    }
    ~ClipboardOwner() { stop(); }

  private:
    void stop() {
        xclip_.kill();
        xclip_.waitForFinished(static_cast<int>(testprocess::toolTimeout.count()));
    }

    QProcess xclip_;
};

class LocaleProcessTest : public ::testing::Test {
  protected:
    // Starts the program in the locale and answers both greetings with Enter, up to its main
    // window. Only the program's environment carries the locale. These tests mean numbers alone:
    // the words stay English (LANGUAGE=en, LC_MESSAGES=C), so that the captions, boxes and report
    // line are the same in every locale.
    void startToMainWindow(const Locale& locale) {
        QProcessEnvironment environment = screen.environment();
        environment.remove("LC_ALL");
        environment.insert("LANGUAGE", "en");
        environment.insert("LC_MESSAGES", "C");
        const std::pair<const char*, std::optional<QByteArray>> settings[] = {
            {"LC_NUMERIC", locale.lcNumeric}, {"LANG", locale.lang}};
        for (const auto& [name, value] : settings) {
            if (value)
                environment.insert(name, QString::fromLatin1(*value));
            else
                environment.remove(name);
        }
        program.emplace(environment, converterUnderTest());
        mainWindow = answerGreetings(screen);
        screen.focus(mainWindow.id);
    }

    void click(const Rect& control) { clickControl(screen, mainWindow, control); }

    // Enters the text in Text1, and waits until the box holds it. Text the keyboard map has no
    // key for is pasted whole, as an input method commits it: xdotool would type each such
    // character by remapping a key for it, a map a busy program may not have read by then.
    void typeInText1(const QString& text) {
        click(Text1);
        screen.key("ctrl+a BackSpace");
        std::optional<ClipboardOwner> offered;
        if (std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; })) {
            screen.type(text);
        } else {
            offered.emplace(screen, text);
            screen.key("ctrl+v");
        }
        screen.key("ctrl+a ctrl+c");
        ASSERT_EQ(screen.waitForClipboard(text), text.toStdString()) << "Text1 did not take it";
    }

    // The result as a user copies it out of Text3.
    std::string copiedResult(const QString& expected) {
        click(Text3);
        screen.key("ctrl+a ctrl+c");
        return screen.waitForClipboard(expected);
    }

    void TearDown() override {
        if (HasFailure() && program)
            std::cerr << program->describe() << "The print server's log:\n" << cups.log();
    }

    cupstest::PrivateCups cups; // this process, and so the program, prints to it
    XvfbSession screen;         // the program dies before its display
    std::optional<ProgramProcess> program;
    TopLevel mainWindow;
};

// What a user of the locale types, what the program shows and prints, and what it refuses.
struct LocaleRun {
    const char* name;
    Locale locale;
    const char* typed;
    const char* result;
    const char* reportLine;
    const char* refused; // a number in another notation
};

void PrintTo(const LocaleRun& run, std::ostream* os) {
    *os << run.name;
}

// clang-format off
const LocaleRun runs[] = {
    {"German", {"de_DE.UTF-8", {}}, "1,5", "0,4572", "1,5 Feet Is Converted Into0,4572 Metres", "1.5"},
    {"C", {"C", {}}, "1.5", "0.4572", "1.5 Feet Is Converted Into0.4572 Metres", "1,5"},
    {"NoLocaleSet", {{}, {}}, "1.5", "0.4572", "1.5 Feet Is Converted Into0.4572 Metres", "1,5"},
    // Numbers follow LC_NUMERIC where it differs from LANG.
    {"SwedishNumbersInEnglish", {"en_US.UTF-8", "sv_SE.UTF-8"}, "1,5", "0,4572", "1,5 Feet Is Converted Into0,4572 Metres", "1,5,0"},
    // Arabic-Indic digits, as an Arabic keyboard's number row gives them, shown in the same
    // digits; two scripts refused.
    {"Egyptian", {"ar_EG.UTF-8", {}}, "١٫٥", "٠٫٤٥٧٢", "١٫٥ Feet Is Converted Into٠٫٤٥٧٢ Metres", "1٫٥"},
    // Persian digits with the Arabic decimal separator; Bengali digits with a decimal point.
    {"Persian", {"fa_IR.UTF-8", {}}, "۱٫۵", "۰٫۴۵۷۲", "۱٫۵ Feet Is Converted Into۰٫۴۵۷۲ Metres", "۱٫5"},
    {"Bengali", {"bn_BD.UTF-8", {}}, "১.৫", "০.৪৫৭২", "১.৫ Feet Is Converted Into০.৪৫৭২ Metres", "১,৫"},
    // Full width, as a Japanese input method gives it; the full-width comma groups.
    {"FullWidth", {"C", {}}, "１．５", "0.4572", "１．５ Feet Is Converted Into0.4572 Metres", "１，５"},
};
// clang-format on

class ConvertInLocale : public LocaleProcessTest,
                        public ::testing::WithParamInterface<LocaleRun> {};

} // namespace

TEST_P(ConvertInLocale, ShowsAndPrintsTheLocalesNotation) {
    const LocaleRun& run = GetParam();
    startToMainWindow(run.locale);
    click(Option4);
    typeInText1(run.typed);
    click(Command1);
    EXPECT_EQ(copiedResult(run.result), run.result) << screen.describeScreen();

    click(Command4);
    const std::vector<std::string> jobs = cups.waitForJobTexts(1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(cupstest::printedLines(jobs[0]),
              (std::vector<std::string>{"Conversion Report", "Drovanek", run.reportLine}));

    typeInText1(run.refused);
    click(Command1);
    const TopLevel error = screen.waitForWindow("ERROR");
    screen.focus(error.id);
    screen.key("Return");
    screen.waitUntilGone(error.id);

    screen.closeByFrame(mainWindow.id);
    EXPECT_EQ(program->waitForExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Locales, ConvertInLocale, ::testing::ValuesIn(runs),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// A value copied from a spreadsheet cell, a terminal line or a web page, and what it converts to.
struct Paste {
    const char* copied;
    const Rect* mode;
    const char* result;
};

// clang-format off
const Paste pastes[] = {
    {"12\n", &Option4, "3.6576"},           // a spreadsheet cell
    {"12\r\n", &Option4, "3.6576"},         // one from Windows
    {"\t12", &Option4, "3.6576"},           // a terminal's column
    {"\u00a012\u00a0", &Option4, "3.6576"}, // a web page's no-break spaces
    {"12\u2009", &Option4, "3.6576"},       // a thin space
    {"\u221240", &Option2, "-40"},          // an encyclopaedia's minus sign
    {" \u22124.5e1\n", &Option2, "-49"},
};
// clang-format on

} // namespace

TEST_F(LocaleProcessTest, PastedNumbersReadWithTheWhiteSpaceAroundThemAndAnyMinusSign) {
    startToMainWindow({"C", {}});
    for (const Paste& paste : pastes) {
        const QString copied = QString::fromUtf8(paste.copied);
        SCOPED_TRACE(copied.toStdString());
        click(*paste.mode);
        const ClipboardOwner clipboard(screen, copied);
        click(Text1);
        screen.key("ctrl+a ctrl+v");
        click(Command1);
        EXPECT_EQ(copiedResult(paste.result), paste.result) << screen.describeScreen();
        ASSERT_FALSE(screen.viewableWindow("ERROR")) << "the paste was refused";
        // The program owns the clipboard now: Text1 holds the paste as it came.
        click(Text1);
        screen.key("ctrl+a ctrl+c");
        EXPECT_EQ(screen.waitForClipboard(copied), copied.toStdString());
    }
    screen.closeByFrame(mainWindow.id);
    EXPECT_EQ(program->waitForExit(), 0);
}
