// SPDX-License-Identifier: GPL-3.0-or-later
// The report of text in every script a user may type, typed into the value box as an input method
// commits it and printed through a private CUPS server: every character is drawn by an embedded
// face that has it, and the spooled document gives the words back as they were typed, in their
// reading order, to pdftotext (or, for the marks of right-to-left words, to MuPDF). Han is drawn in
// the forms of the reader's language, so those rows run where that is the user's language (see
// tests/CMakeLists.txt). And the report in Arabic and Hebrew reads from the right, each line ending
// at the right margin, as the English one starts at the left.

#include "runtime/locale_notation.h"
#include "support/installed_languages.h"
#include "support/printed_pages.h"
#include "support/processes.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QLocale>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

using namespace cupstest;

namespace {

struct Script {
    const char* name;
    const char* typed;    // into Text1, words between single blanks
    const char* language; // the user's language the row needs, or "" for any
    const char* face;     // the PostScript name of a face that must draw it, or "" for any
    // Read back with MuPDF's mutool rather than with poppler's pdftotext (see marksMisread).
    bool readByMuPdf = false;
    // Why no reader gives the words back as typed, though the document tells them; or nullptr.
    const char* unread = nullptr;
};

void PrintTo(const Script& script, std::ostream* os) {
    *os << script.name;
}

// pdftotext (poppler 22.12) puts each glyph's text where the glyph stands: a mark drawn above or
// below its letter becomes a word of its own on a line of its own. mutool reads the text in the
// order the document tells it.
constexpr bool marksMisread = true;

// clang-format off
const Script scripts[] = {
    {"Latin", "Grüße façade œuvre", "", "LiberationSans"},
    {"Cyrillic", "Привет мир Ёлка", "", "LiberationSans"},
    {"Greek", "Καλημέρα κόσμε", "", ""},
    {"Hebrew", "שלום עולם", "", ""},
    {"HebrewWithPoints", "שָׁלוֹם", "", "", marksMisread},
    // Joined letters: initial, medial and final forms, and the lam-alef ligature.
    {"Arabic", "مرحبا بالعالم", "", ""},
    {"ArabicWithVowelMarks", "مَرْحَبًا", "", "", marksMisread},
    // The lam-alef ligature: one glyph, whose two letters the document tells in their order, as
    // ActualText. pdftotext lays them out left to right and so reverses them; mutool reads the
    // glyph's own presentation form instead.
    {"ArabicLamAlefLigature", "لا سلام", "", "", false,
     "pdftotext reverses the ligature's letters, mutool gives its presentation form"},
    // A distance in Arabic with its Latin unit and digits, which read left to right inside it.
    {"ArabicWithLatinUnitsAndDigits", "المسافة 12 km", "", "", false,
     "pdftotext and mutool read the number after an Arabic word before it"},
    // Conjuncts, and vowel signs drawn before the consonant they follow.
    {"Hindi", "क्षत्रिय हिन्दी", "", "NotoSansDevanagari-Regular"},
    {"Bengali", "বাংলা ভাষা", "", "NotoSansBengali-Regular"},
    {"Tamil", "தமிழ் மொழி", "", "NotoSansTamil-Regular"},
    // Marks above and below, and no blank between the words of a phrase.
    {"Thai", "ภาษาไทย น้ำ", "", "NotoSansThai-Regular"},
    // Characters beyond U+FFFF: mathematical bold digits, and an emoji with its skin tone.
    {"DigitsBeyondTheBasicPlane", "𝟏𝟎", "", ""},
    {"Emoji", "👍🏽 ok", "", "Symbola"},
    // Hangul for any reader; with Han in Korean forms for a Korean reader.
    {"Korean", "한국어 보고서", "", ""},
    {"KoreanForAKoreanReader", "한국어 보고서 韓國語", "ko", "NotoSansCJKkr-Regular"},
    // Ideographs that the face also draws for a radical (日 ⽇, 長 ⻑, 骨 ⾻), and kana.
    {"JapaneseForAJapaneseReader", "日本語の報告書 長い 骨 カタカナ", "ja", "NotoSansCJKjp-Regular"},
    // Simplified forms that the face also draws for a radical (文 ⽂, 长 ⻓, 见 ⻅, 骨 ⻣).
    {"ChineseForAChineseReader", "简体中文 西 长 见 骨", "zh-CN", "NotoSansCJKsc-Regular"},
    {"TraditionalChineseForATaiwaneseReader", "繁體中文 報告 骨", "zh-TW", "NotoSansCJKtc-Regular"},
};
// clang-format on

QProcessEnvironment plainEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C");
    return environment;
}

// The characters an installed face has, as fontconfig lists them: its charset's ranges.
std::vector<std::pair<char32_t, char32_t>> charactersOf(const std::string& postScriptName) {
    const QString listed = testprocess::runTool(
        testprocess::findTool("fc-list", "fontconfig"),
        {"-f", "%{charset}\\n", QString::fromStdString(":postscriptname=" + postScriptName)},
        plainEnvironment());
    std::vector<std::pair<char32_t, char32_t>> ranges;
    const QRegularExpression range("([0-9a-f]+)(?:-([0-9a-f]+))?");
    for (const auto& match : range.globalMatch(listed.section('\n', 0, 0))) {
        const char32_t first = match.captured(1).toUInt(nullptr, 16);
        const char32_t last = match.hasCaptured(2) ? match.captured(2).toUInt(nullptr, 16) : first;
        ranges.emplace_back(first, last);
    }
    return ranges;
}

// The words of a text in its order, as Unicode tells one text from another: two marks on one
// letter in either order are the same text (canonically equivalent), so each word is compared in
// its decomposed form, its marks in their canonical order.
std::vector<std::string> wordsOf(const QString& text) {
    std::vector<std::string> words;
    for (const QString& word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
        words.push_back(word.normalized(QString::NormalizationForm_D).toStdString());
    return words;
}

// The words of the document in the order a reader gives them. pdftotext marks a run of the other
// direction with embedding marks, which stand between words.
std::vector<std::string> wordsRead(const std::string& text) {
    QString read = QString::fromStdString(text);
    read.replace(QRegularExpression("[\\x{202A}-\\x{202E}]"), " ");
    return wordsOf(read);
}

std::vector<std::string> words(const char* text) {
    return wordsOf(QString::fromUtf8(text));
}

// Gives Text1 its text as an input method, or a keyboard layout of the script, commits it.
void commitInto(QLineEdit& box, const QString& text) {
    box.setFocus();
    box.selectAll();
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QCoreApplication::sendEvent(&box, &typed);
}

class PrintedScripts : public PrintedPaperTest, public ::testing::WithParamInterface<Script> {};

TEST_P(PrintedScripts, EveryCharacterIsDrawnByAFaceThatHasItAndReadsBackAsTyped) {
    const Script& script = GetParam();
    const QString language = QLocale::system().uiLanguages().value(0);
    if (*script.language && language != script.language)
        GTEST_SKIP() << "needs the user's language " << script.language << ", not "
                     << language.toStdString();
    selectMode(4);
    auto& box = form->control<QLineEdit>("Text1");
    commitInto(box, QString::fromUtf8(script.typed));
    ASSERT_EQ(box.text().toStdString(), script.typed);
    const std::vector<Page> pages = printOnePage();
    ASSERT_EQ(pages.size(), 1u);
    cupstest::keepPrinted(cups.jobFiles().back(), script.name);
    if (script.unread)
        GTEST_SKIP() << script.unread << "; it reads:\n" << cups.waitForJobTexts(1).back();

    // Each character of the typed text is one that an embedded face of the document has.
    std::vector<std::string> faces;
    for (const std::string& font : fonts(cups.jobFiles().back()))
        if (font.ends_with(" yes"))
            faces.push_back(font.substr(0, font.size() - 4));
    if (*script.face) {
        EXPECT_NE(std::ranges::find(faces, script.face), faces.end())
            << "no embedded " << script.face << " among " << ::testing::PrintToString(faces);
    }
    std::map<std::string, std::vector<std::pair<char32_t, char32_t>>> characters;
    for (const std::string& face : faces)
        characters[face] = charactersOf(face);
    for (const char32_t c : QString::fromUtf8(script.typed).toUcs4()) {
        if (c == U' ')
            continue;
        const bool drawn = std::ranges::any_of(characters, [c](const auto& face) {
            return std::ranges::any_of(face.second, [c](const auto& range) {
                return range.first <= c && c <= range.second;
            });
        });
        EXPECT_TRUE(drawn) << "no embedded face has U+" << std::hex << std::uppercase
                           << static_cast<unsigned>(c) << " among "
                           << ::testing::PrintToString(faces);
    }

    // The mode line: the typed words, then " Is Converted Into" and the empty result.
    std::vector<std::string> expected = {"Conversion", "Report", "Drovanek"};
    std::ranges::copy(words(script.typed), std::back_inserter(expected));
    for (const char* word : {"Is", "Converted", "Into"})
        expected.push_back(word);
    const std::string text =
        script.readByMuPdf ? testprocess::runTool(testprocess::findTool("mutool", "mupdf-tools"),
                                                  {"draw", "-F", "txt", cups.jobFiles().back()},
                                                  plainEnvironment())
                                 .toStdString()
                           : cups.waitForJobTexts(1).back();
    EXPECT_EQ(wordsRead(text), expected) << "as printed:\n" << text;
}

INSTANTIATE_TEST_SUITE_P(Scripts, PrintedScripts, ::testing::ValuesIn(scripts),
                         [](const auto& info) { return std::string(info.param.name); });

// A character that is no text, U+0000 among pasted digits, prints as the replacement character in
// its place; the characters after it, and the rest of the report, print as they stand.
TEST_F(PrintedPaperTest, ANulCharacterPrintsAsTheReplacementCharacter) {
    selectMode(4);
    auto& box = form->control<QLineEdit>("Text1");
    commitInto(box, QStringLiteral("12") + QChar(0) + QStringLiteral("34 ab"));
    ASSERT_EQ(box.text().size(), 8);
    ASSERT_EQ(printOnePage().size(), 1u);
    const std::string text = cups.waitForJobTexts(1).back();
    EXPECT_EQ(wordsRead(text), words("Conversion Report Drovanek 12\uFFFD34 ab Is Converted Into"))
        << "as printed:\n"
        << text;
}

// The words of one line of a page, by their places.
using Row = std::vector<Word>;

// The words of a row as a reader finds them on the page: glyphs with no blank between them, read
// from the right where they are letters of a right-to-left script. (pdftotext gives each letter
// of such a word drawn from the right as a word of its own.)
Row joined(Row row) {
    std::ranges::sort(row, {}, &Word::xMin);
    Row words;
    std::vector<Row> pieces;
    for (const Word& glyph : row) {
        constexpr double blank = 1; // points; a blank between words is some three
        if (!pieces.empty() && glyph.xMin - pieces.back().back().xMax < blank)
            pieces.back().push_back(glyph);
        else
            pieces.push_back({glyph});
    }
    for (const Row& piece : pieces) {
        QString text;
        for (const Word& glyph : piece)
            text += QString::fromStdString(glyph.text);
        if (piece.size() > 1 && text.isRightToLeft()) {
            text.clear();
            for (auto glyph = piece.rbegin(); glyph != piece.rend(); ++glyph)
                text += QString::fromStdString(glyph->text);
        }
        words.push_back({piece.front().xMin, piece.front().yMin, piece.back().xMax,
                         piece.front().yMax, text.toStdString()});
    }
    return words;
}

// The page's words in rows, top to bottom: words whose middles stand at one height.
std::vector<Row> rowsOf(const Page& page) {
    std::vector<Row> rows;
    for (const Word& word : page.words) {
        const double middle = (word.yMin + word.yMax) / 2;
        auto row = std::ranges::find_if(
            rows, [&](const Row& r) { return std::abs((r[0].yMin + r[0].yMax) / 2 - middle) < 3; });
        if (row == rows.end())
            rows.push_back({word});
        else
            row->push_back(word);
    }
    std::ranges::sort(rows, {}, [](const Row& r) { return r[0].yMin; });
    for (Row& row : rows)
        row = joined(row);
    return rows;
}

// A report as it stands on the page: each line's words from the margin where its lines start,
// the left one or, in a right-to-left language, the right one.
struct Report {
    const char* name;
    const char* language;
    const char* typed; // into Text1, the one mode-4 line's value
    std::vector<std::vector<std::string>> lines;
    bool rightToLeft;
};

void PrintTo(const Report& report, std::ostream* os) {
    *os << report.name;
}

// clang-format off
const Report reports[] = {
    {"English", "en", "ten",
     {{"Conversion", "Report"}, {"Drovanek"}, {"ten", "Is", "Converted", "Into"}}, false},
    // A Latin word inside a Hebrew line stands where a Hebrew reader reads it: after the first
    // word from the right margin, before the verb.
    {"Hebrew", "he", "ten", {{"דוח", "המרה"}, {"Drovanek"}, {"המרת", "ten", "נותנת"}}, true},
    {"Arabic", "ar", "عشرة", {{"تقرير", "التحويل"}, {"Drovanek"}, {"تحويل", "عشرة", "يعطي"}}, true},
    // A number and its Latin unit in an Arabic line: the number first, nearer the right margin,
    // and its unit left of it, as an Arabic reader reads a quantity.
    {"ArabicWithLatinUnitsAndDigits", "ar", "12 km",
     {{"تقرير", "التحويل"}, {"Drovanek"}, {"تحويل", "12", "km", "يعطي"}}, true},
};
// clang-format on

class ReportDirection : public ::testing::WithParamInterface<Report>,
                        private InstalledLanguages,
                        public PrintedPaperTest {
  protected:
    ReportDirection() : InstalledLanguages({GetParam().language}) {}
};

TEST_P(ReportDirection, EachLineStartsAtTheMarginOfItsLanguageAndReadsInItsDirection) {
    const Report& report = GetParam();
    selectMode(4);
    commitInto(form->control<QLineEdit>("Text1"), QString::fromUtf8(report.typed));
    const std::vector<Page> pages = printOnePage();
    ASSERT_EQ(pages.size(), 1u);
    const Page& page = pages[0];
    const std::vector<Row> rows = rowsOf(page);
    ASSERT_EQ(rows.size(), report.lines.size()) << "rows of words on the page";
    constexpr double slack = 2; // points
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        if (report.rightToLeft) {
            EXPECT_NEAR(std::ranges::max(row, {}, &Word::xMax).xMax, page.size.width - halfInch,
                        slack)
                << "line " << i + 1 << " does not end at the right margin";
        } else {
            EXPECT_NEAR(std::ranges::min(row, {}, &Word::xMin).xMin, halfInch, slack)
                << "line " << i + 1 << " does not start at the left margin";
        }
        // The words stand one after the other from the line's margin.
        std::vector<const Word*> inOrder;
        for (const std::string& text : report.lines[i]) {
            auto word = std::ranges::find(row, text, &Word::text);
            ASSERT_NE(word, row.end()) << "no word " << text << " on line " << i + 1;
            inOrder.push_back(&*word);
        }
        ASSERT_EQ(inOrder.size(), row.size()) << "line " << i + 1 << " has other words";
        for (std::size_t w = 1; w < inOrder.size(); ++w) {
            const Word& before = *inOrder[w - 1];
            const Word& after = *inOrder[w];
            if (report.rightToLeft)
                EXPECT_GE(before.xMin, after.xMax - slack)
                    << after.text << " is not left of " << before.text;
            else
                EXPECT_GE(after.xMin, before.xMax - slack)
                    << after.text << " is not right of " << before.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ReportDirection, ::testing::ValuesIn(reports),
                         [](const auto& info) { return std::string(info.param.name); });

// Each row of text on the first page as it is seen, its characters from left to right by where
// MuPDF places each glyph, marks that draw nothing left out.
std::vector<QString> seenRows(const QString& pdf) {
    const QString text = QString::fromUtf8(testprocess::runTool(
        testprocess::findTool("mutool", "mupdf-tools"), {"draw", "-F", "stext", "-o", "-", pdf}));
    static const QRegularExpression glyph(
        R"re(<char [^>]*\bx="([-0-9.]+)" y="([-0-9.]+)"[^>]*\bc="([^"]*)")re");
    std::map<long, std::multimap<double, QString>> rows; // by baseline, then across
    for (const QRegularExpressionMatch& m : glyph.globalMatch(text)) {
        QString c = m.captured(3);
        c.replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
        static const QRegularExpression entity("&#x([0-9a-fA-F]+);");
        for (QRegularExpressionMatch e = entity.match(c); e.hasMatch(); e = entity.match(c))
            c.replace(
                e.capturedStart(), e.capturedLength(),
                QString::fromUcs4(
                    std::array{static_cast<char32_t>(e.captured(1).toUInt(nullptr, 16))}.data(),
                    1));
        if (c.size() == 1 && c[0].category() == QChar::Other_Format)
            continue;
        rows[std::lround(m.captured(2).toDouble())].emplace(m.captured(1).toDouble(), c);
    }
    std::vector<QString> seen;
    for (const auto& [baseline, glyphs] : rows) {
        QString row;
        for (const auto& [x, c] : glyphs)
            row += c;
        seen.push_back(row);
    }
    return seen;
}

// A number in a right-to-left report, typed or written by Convert, as its reader sees it.
struct RightToLeftNumbers {
    const char* name;
    const char* language;
    const char* locale; // whose notation the boxes take
    int mode;
    const char* typed;
    std::vector<const char*> seen; // the line's numbers as they stand, from left to right
};

void PrintTo(const RightToLeftNumbers& r, std::ostream* os) {
    *os << r.name;
}

// clang-format off
const RightToLeftNumbers rightToLeftNumbers[] = {
    // -40 °C is -40 °F; Persian writes its minus as U+2212 after a left-to-right mark.
    {"PersianMinus", "fa", "fa_IR", 2, "-۴۰", {"-۴۰", "−۴۰"}},
    // 6·10^15 km are 3.728227153424·10^15 miles.
    {"PersianExponent", "fa", "fa_IR", 5, "۶۰۰۰۰۰۰۰۰۰۰۰۰۰۰۰", {"۶۰۰۰۰۰۰۰۰۰۰۰۰۰۰۰", "۳٫۷۲۸۲۲۷۱۵۳۴۲۴×۱۰^+۱۵"}},
    {"ArabicMinus", "ar", "C", 2, "-40", {"-40", "-40"}},
    {"ArabicExponent", "ar", "C", 5, "6e15", {"6e15", "3.728227153424E+15"}},
    {"HebrewMinus", "he", "C", 2, "-40", {"-40", "-40"}},
    {"HebrewExponent", "he", "C", 5, "6e15", {"6e15", "3.728227153424E+15"}},
};
// clang-format on

class NumbersRightToLeft : public ::testing::WithParamInterface<RightToLeftNumbers>,
                           private InstalledLanguages,
                           public CupsWindowTest {
  protected:
    NumbersRightToLeft()
        : InstalledLanguages({GetParam().language}),
          CupsWindowTest(runtime::notationOf(QLocale(GetParam().locale))) {}
};

TEST_P(NumbersRightToLeft, EachNumberStandsWholeAndInOrder) {
    const RightToLeftNumbers& r = GetParam();
    selectMode(r.mode);
    commitInto(form->control<QLineEdit>("Text1"), QString::fromUtf8(r.typed));
    click("Command1");
    ASSERT_TRUE(boxes.seen().empty()) << "Convert refused " << r.typed;
    click("Command4");
    ASSERT_EQ(cups.waitForJobTexts(1).size(), 1u);
    // The conversion's rows, after the two headings (Celsius to Fahrenheit prints its line in
    // two pieces).
    const std::vector<QString> rows = seenRows(cups.jobFiles().back());
    ASSERT_GE(rows.size(), 3u) << "rows of text on the page";
    QString line = QStringList(rows.begin() + 2, rows.end()).join('\n');
    for (const char* number : r.seen) {
        const qsizetype at = line.indexOf(QString::fromUtf8(number));
        ASSERT_GE(at, 0) << number << " is not seen whole and in order in " << line.toStdString();
        line.remove(at, qsizetype(QString::fromUtf8(number).size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, NumbersRightToLeft, ::testing::ValuesIn(rightToLeftNumbers),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
