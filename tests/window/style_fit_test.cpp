// SPDX-License-Identifier: GPL-3.0-or-later
// The window in every Qt style Debian ships, with the desktop's font as it comes and with a
// large one, at the scale that QT_SCALE_FACTOR sets and in the language that the locale asks for:
// every control's content whole, every caption it is ever given included, as the style itself
// draws the control, and the design's proportions kept. Besides: a compact face, in points
// and in pixels, whose captions fit with room to spare, so that the face alone sets the size; and
// a style whose option circles and box frames leave a caption far less room than its control.

#include "support/content_fit.h"
#include "support/design_places.h"
#include "support/drawn_design.h"
#include "support/expected_window.h"
#include "support/installed_languages.h"
#include "support/test_language.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <algorithm>
#include <iostream>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

struct Desktop {
    const char* style;
    int desktopSize = 0; // the desktop's general font; 0 for the font it comes with
    bool inPixels = false;
    const char* face = "DejaVu Sans";
    enum Rooms { AsTheStyleHasThem, WideCircles, WideFrames } rooms = AsTheStyleHasThem;
};

void PrintTo(const Desktop& d, std::ostream* os) {
    *os << d.style
        << (d.rooms == Desktop::WideCircles  ? " with wide option circles"
            : d.rooms == Desktop::WideFrames ? " with wide box frames"
                                             : "")
        << " with the desktop's font "
        << (d.desktopSize ? std::string(d.face) + " at " + std::to_string(d.desktopSize) +
                                (d.inPixels ? " pixels" : " points")
                          : "as it comes");
}

// A compact face, short and narrow for its size, whose captions fit the design with room to
// spare.
constexpr const char* compact = "Liberation Serif";

// clang-format off
const Desktop desktops[] = {
    {"Fusion"},                      {"Fusion", 14},
    {"Windows"},                     {"Windows", 14},
    {"Adwaita"},                     {"Adwaita", 14},
    {"Adwaita-Dark"},                {"Adwaita-Dark", 14},
    {"Adwaita-HighContrast"},        {"Adwaita-HighContrast", 14},
    {"Adwaita-HighContrastInverse"}, {"Adwaita-HighContrastInverse", 14},
    {"Fusion", 0, false, "", Desktop::WideCircles},
    {"Fusion", 14, false, "DejaVu Sans", Desktop::WideCircles},
    {"Fusion", 0, false, "", Desktop::WideFrames},
    {"Fusion", 14, false, "DejaVu Sans", Desktop::WideFrames},
    // A face whose J has a tail before its advance, a caption's first letter in some languages.
    {"Fusion", 10, false, "Noto Sans"},
};
// clang-format on

// A compact face given in points, and in pixels.
const Desktop compactFaces[] = {{"Fusion", 18, false, compact}, {"Fusion", 24, true, compact}};

// A style whose option circles are three times as wide as its own, or whose text boxes' frames
// are: a caption has far less room than its control.
class WideRooms : public QProxyStyle {
  public:
    WideRooms(const char* style, Desktop::Rooms rooms)
        : QProxyStyle(QStyleFactory::create(style)), rooms_(rooms) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int own = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_ExclusiveIndicatorWidth && rooms_ == Desktop::WideCircles)
            return 3 * own;
        return own;
    }
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        const QRect own = QProxyStyle::subElementRect(element, option, widget);
        if (element != SE_LineEditContents || rooms_ != Desktop::WideFrames)
            return own;
        const int frame = 2 * std::max(pixelMetric(PM_DefaultFrameWidth, option, widget), 2);
        return own.adjusted(frame, frame, -frame, -frame);
    }

  private:
    Desktop::Rooms rooms_;
};

// The style and the desktop's font in place before the window is made, as a platform theme puts
// them; the font as it was afterwards.
class DesktopLook {
  protected:
    explicit DesktopLook(const Desktop& d) : before_(QApplication::font()) {
        if (d.rooms != Desktop::AsTheStyleHasThem)
            QApplication::setStyle(new WideRooms(d.style, d.rooms));
        else
            QApplication::setStyle(d.style);
        if (d.desktopSize) {
            QFont font(d.face);
            if (d.inPixels)
                font.setPixelSize(d.desktopSize);
            else
                font.setPointSize(d.desktopSize);
            QApplication::setFont(font);
        }
    }
    ~DesktopLook() { QApplication::setFont(before_); }

  private:
    QFont before_;
};

// Where WIDEST_OF_EACH_SCRIPT is set, the looks are judged in more than one language: of each
// script the program speaks, the language whose captions make the widest window, as the window
// is drawn at the start (in the desktop's own style and font). Found here, so that a language
// added or a translation changed is judged as it stands; the others are judged at scale 1 alone.
std::vector<std::string> widestOfEachScript() {
    ModalBoxes boxes;
    runtime::QtMessageBoxes qtBoxes;
    RecordingPrinter printer;
    RecordingExit exits;
    const runtime::Services services{qtBoxes, printer, exits, {}};
    std::map<QString, std::pair<int, std::string>> widest; // by script: its width, its language
    const QFont font = QApplication::font();
    for (const std::string& language : shippedLanguages(ownTranslations)) {
        int width = 0;
        {
            const ::InstalledLanguages installed({language});
            const Converter window(services);
            width = window.centralWidget()->width();
        }
        QApplication::setFont(font);
        const QLocale::Script script = QLocale(QString::fromStdString(language)).script();
        auto& [most, which] = widest[QLocale::scriptToString(script)];
        if (width > most)
            std::tie(most, which) = std::pair{width, language};
    }
    std::vector<std::string> languages;
    std::cout << "The widest of each script:";
    for (const auto& [script, widestOne] : widest) {
        languages.push_back(widestOne.second);
        std::cout << ' ' << widestOne.second << " (" << script.toStdString() << ")";
    }
    std::cout << '\n';
    return languages;
}

// The languages the looks are judged in: the user's, installed for the window, or the widest of
// each script, each installed in turn.
const std::vector<std::string>& languagesJudged() {
    static const std::vector<std::string> languages =
        qEnvironmentVariableIsSet("WIDEST_OF_EACH_SCRIPT") ? widestOfEachScript()
                                                           : std::vector<std::string>{};
    return languages;
}
struct LanguagesJudged {
    LanguagesJudged() { languagesJudged(); }
};

// The languages judged, then the user's language, then the desktop's look, then the window.
class StyleFit : public ::testing::WithParamInterface<Desktop>,
                 private LanguagesJudged,
                 private InstalledLanguages,
                 private DesktopLook,
                 public WindowTest {
  protected:
    StyleFit() : DesktopLook(GetParam()) {}
};

// A button's caption keeps the margin the style gives one inside its frame on either side, as a
// button of Qt's own size for it has (QStyle::sizeFromContents): it does not run up to the frame.
void expectTheStylesMargin(const QPushButton& button, const QString& caption) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, &option, &button);
    const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
    const int words = button.fontMetrics().size(Qt::TextShowMnemonic, caption).width();
    EXPECT_LE(words + margin + 2 * frame, button.width())
        << "the caption, " << words << " px wide, leaves less than the style's margin of " << margin
        << " px and frames of " << frame << " px in a button " << button.width() << " px wide";
}

// Every control's content is whole, every caption the window shows included, each control at its
// design place in the desktop's font.
void expectEveryContentWhole(Converter& window) {
    const QWidget& client = *window.centralWidget();
    expectEveryControlAtItsDesignPlace(client, lookAsStarted(client));
    for (const expected::Control& c : expected::controls)
        EXPECT_EQ(window.control<QWidget>(c.name).font(), QApplication::font()) << c.name;
    for (const auto& [name, captions] : everyCaptionShown(window.services()))
        for (const QString& caption : captions) {
            SCOPED_TRACE(name + " \"" + caption.toStdString() + "\"");
            QWidget& control = window.control<QWidget>(name);
            EXPECT_EQ(cutContent(control, caption), std::vector<std::string>{});
            if (auto* button = qobject_cast<QPushButton*>(&control))
                expectTheStylesMargin(*button, caption);
        }
}

// Whether a text box's room for text, as its style gives it, is lower than a line of its font.
bool lineCut(const QLineEdit& box) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    option.state |= QStyle::State_Sunken;
    const QRect room = box.style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, &box)
                           .marginsRemoved(box.textMargins());
    return room.height() < box.fontMetrics().height();
}

// The window is no larger than what it shows needs: where it has grown past the size that the
// screen and the desktop's font ask, the whole design drawn a quarter smaller cuts a caption or
// leaves a text box less than a line of its font. (A quarter, not less: the window leaves a
// caption's marks as much room above its line's middle as below, which its pixels may not use.)
// Judged in the styles that draw a button's caption where its room is: Adwaita pads a button
// far inside the edges where its caption would be cut.
void expectTheSmallestThatFits(Converter& window) {
    if (QApplication::style()->name().startsWith("adwaita", Qt::CaseInsensitive))
        return;
    QWidget& client = *window.centralWidget();
    const double leastTwip =
        client.logicalDpiX() / 1440.0 *
        std::max(1.0, lookAsStarted(client).desktopPoints / expected::designFacePoints);
    if (DrawnTwip(client.size()).least < leastTwip * 1.1)
        return;
    const QSize size = client.size();
    std::vector<std::pair<QWidget*, QRect>> places;
    for (const expected::Control& c : expected::controls) {
        QWidget& control = window.control<QWidget>(c.name);
        places.emplace_back(&control, control.geometry());
    }
    const auto smaller = [](int pixels) { return pixels * 3 / 4; };
    client.setFixedSize(smaller(size.width()), smaller(size.height()));
    for (const auto& [control, place] : places)
        control->setGeometry(smaller(place.x()), smaller(place.y()), smaller(place.width()),
                             smaller(place.height()));
    bool cut = std::ranges::any_of(places, [](const auto& place) {
        const auto* box = qobject_cast<const QLineEdit*>(place.first);
        return box && lineCut(*box);
    });
    for (const auto& [name, captions] : everyCaptionShown(window.services()))
        for (const QString& caption : captions)
            cut = cut || (!qobject_cast<QLineEdit*>(&window.control<QWidget>(name)) &&
                          !cutContent(window.control<QWidget>(name), caption).empty());
    client.setFixedSize(size);
    for (const auto& [control, place] : places)
        control->setGeometry(place);
    EXPECT_TRUE(cut) << "a quarter smaller, the window still shows everything whole: it has "
                        "grown more than its captions need";
}

TEST_P(StyleFit, EveryContentIsWholeInTheDesignsProportions) {
    const QStyle* style = QApplication::style();
    if (auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    ASSERT_EQ(style->name().toLower(), QString(GetParam().style).toLower())
        << "the style is not installed (adwaita-qt6, see scripts/setup.sh)";
    if (languagesJudged().empty()) {
        expectEveryContentWhole(*form);
        return expectTheSmallestThatFits(*form);
    }
    const QFont font = QApplication::font();
    for (const std::string& language : languagesJudged()) {
        SCOPED_TRACE("in " + language);
        {
            const ::InstalledLanguages installed({language});
            Converter window(form->services());
            window.show();
            expectEveryContentWhole(window);
            expectTheSmallestThatFits(window);
        }
        QApplication::setFont(font);
    }
}

// The captions the fit is judged on are read from a window worked as a user does: in English they
// are every caption written out by hand, so the reading misses none.
using CaptionsShown = WindowTest;
TEST_F(CaptionsShown, InEnglishAreEveryCaptionWrittenByHand) {
    Captions shown = everyCaptionShown(form->services());
    Captions expected = englishCaptions;
    for (Captions* captions : {&shown, &expected})
        for (auto& [name, texts] : *captions)
            std::ranges::sort(texts);
    EXPECT_EQ(shown, expected);
}

// A language whose unit needs more of its label than any caption the window is made with needs of
// its control, as a language of long words may have it: the value's unit, and the larger unit a
// result reaches (2 lb 4 oz are 1.008 Kilograms).
struct LongUnit {
    const char* name;
    TestLanguage::Text unit;
    int mode;
    const char* value;
    const char* ounces;
    const char* label;
};

void PrintTo(const LongUnit& u, std::ostream* os) {
    *os << u.unit.english << " as \"" << u.unit.translation.toStdString() << "\"";
}

// clang-format off
const LongUnit longUnits[] = {
    {"ValueUnit", {"Mode", "Square Yards", "Imperial square yards"}, 6, "1", "", "Label1"},
    {"LargerResultUnit", {"Mode", "Kilograms", "Kilograms of the metric system of weights"}, 3, "2", "4", "Label3"},
};
// clang-format on

// The window grows for the captions Convert gives the unit labels later as well as for its own.
class LaterCaptions : public ::testing::WithParamInterface<LongUnit>,
                      private TestLanguage,
                      public WindowTest {
  protected:
    LaterCaptions() : TestLanguage({GetParam().unit}) {}
};
TEST_P(LaterCaptions, AUnitGivenLaterIsWhole) {
    const LongUnit& u = GetParam();
    form->Text2.setText(u.ounces);
    convert(u.value, u.mode);
    QLabel& label = form->control<QLabel>(u.label);
    ASSERT_EQ(label.text().toStdString(), u.unit.translation.toStdString());
    EXPECT_EQ(cutContent(label, u.unit.translation), std::vector<std::string>{});
}
INSTANTIATE_TEST_SUITE_P(Units, LaterCaptions, ::testing::ValuesIn(longUnits),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the captions fit with room to spare, the desktop's face alone sets the size: the design's
// 8-point face drawn at the desktop's, whether its size is given in points or in pixels. Its
// content is whole as in every other look.
using FaceSize = StyleFit;
TEST_P(FaceSize, ACompactFaceIsDrawnAtTheDesktopsSize) {
    const QWidget& client = *form->centralWidget();
    const DrawnTwip twip(client.size());
    const double points = GetParam().inPixels ? GetParam().desktopSize * 72.0 / client.logicalDpiY()
                                              : GetParam().desktopSize;
    const double pixelsPerTwip = client.logicalDpiX() / 1440.0 * points / 8;
    // Give or take the half pixel the client's sides are rounded to.
    EXPECT_LE(twip.least, pixelsPerTwip)
        << "drawn larger than a " << points << "-point face: " << twip.least / pixelsPerTwip
        << " times";
    EXPECT_GE(twip.most, pixelsPerTwip) << "drawn smaller than a " << points << "-point face";
}

std::string nameOf(const ::testing::TestParamInfo<Desktop>& info) {
    const Desktop& d = info.param;
    std::string name = d.style;
    std::replace(name.begin(), name.end(), '-', '_');
    if (d.rooms == Desktop::WideCircles)
        name += "_WideCircles";
    if (d.rooms == Desktop::WideFrames)
        name += "_WideFrames";
    if (d.face == compact)
        name += "_Compact";
    if (d.desktopSize)
        name += "_" + std::to_string(d.desktopSize) + (d.inPixels ? "px" : "pt");
    return name;
}

INSTANTIATE_TEST_SUITE_P(Looks, StyleFit, ::testing::ValuesIn(desktops), nameOf);
INSTANTIATE_TEST_SUITE_P(CompactFaces, StyleFit, ::testing::ValuesIn(compactFaces), nameOf);
INSTANTIATE_TEST_SUITE_P(CompactFaces, FaceSize, ::testing::ValuesIn(compactFaces), nameOf);

} // namespace
