// SPDX-License-Identifier: GPL-3.0-or-later
// The window in every Qt style Debian ships, with the desktop's font as it comes and with a
// large one, at the scale that QT_SCALE_FACTOR sets: every control's content whole, as the style
// itself lays the control out, and the design's proportions kept.

#include "support/content_fit.h"
#include "support/drawn_design.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QStyle>
#include <algorithm>
#include <ostream>
#include <string>

namespace {

struct Look {
    const char* style;
    int desktopPoints; // the desktop's general font, DejaVu Sans; 0 for the font it comes with
};

void PrintTo(const Look& look, std::ostream* os) {
    *os << look.style << " with the desktop's font at "
        << (look.desktopPoints ? std::to_string(look.desktopPoints) + " points" : "its own size");
}

// clang-format off
const Look looks[] = {
    {"Fusion", 0},                      {"Fusion", 14},
    {"Windows", 0},                     {"Windows", 14},
    {"Adwaita", 0},                     {"Adwaita", 14},
    {"Adwaita-Dark", 0},                {"Adwaita-Dark", 14},
    {"Adwaita-HighContrast", 0},        {"Adwaita-HighContrast", 14},
    {"Adwaita-HighContrastInverse", 0}, {"Adwaita-HighContrastInverse", 14},
};
// clang-format on

// The style and the desktop's font in place before the window is made, as a platform theme puts
// them; the font as it was afterwards.
class DesktopLook {
  protected:
    explicit DesktopLook(const Look& look) : before_(QApplication::font()) {
        QApplication::setStyle(look.style);
        if (look.desktopPoints)
            QApplication::setFont(QFont("DejaVu Sans", look.desktopPoints));
    }
    ~DesktopLook() { QApplication::setFont(before_); }

  private:
    QFont before_;
};

class StyleFit : public ::testing::WithParamInterface<Look>,
                 private DesktopLook,
                 public WindowTest {
  protected:
    StyleFit() : DesktopLook(GetParam()) {}
};

TEST_P(StyleFit, EveryContentIsWholeInTheDesignsProportions) {
    ASSERT_EQ(QApplication::style()->name().toLower(), QString(GetParam().style).toLower())
        << "the style is not installed (adwaita-qt6, see scripts/setup.sh)";
    QWidget& client = *form->centralWidget();
    const DrawnTwip twip(client.size());
    EXPECT_TRUE(twip.proportional()) << client.width() << "x" << client.height();
    // Never smaller than the screen's DPI draws the design, nor than its 8-point face at the
    // desktop's size.
    const double desktopPoints = QApplication::font().pointSizeF();
    EXPECT_GE(twip.most, client.logicalDpiX() / 1440 * std::max(1.0, desktopPoints / 8));

    for (const expected::Control& c : expected::controls) {
        SCOPED_TRACE(c.name);
        QWidget& control = form->control<QWidget>(c.name);
        EXPECT_TRUE(twip.draws(leftToRightPlace(control), designPlace(c)));
        EXPECT_GE(control.font().pointSizeF(), desktopPoints);
    }
    for (const auto& [name, captions] : everyCaption)
        for (const QString& caption : captions) {
            SCOPED_TRACE(std::string(name) + " \"" + caption.toStdString() + "\"");
            EXPECT_EQ(cutContent(form->control<QWidget>(name), caption),
                      std::vector<std::string>{});
        }
}

INSTANTIATE_TEST_SUITE_P(Looks, StyleFit, ::testing::ValuesIn(looks),
                         [](const ::testing::TestParamInfo<Look>& info) {
                             std::string name = info.param.style;
                             std::replace(name.begin(), name.end(), '-', '_');
                             if (info.param.desktopPoints)
                                 name += "_" + std::to_string(info.param.desktopPoints) + "pt";
                             return name;
                         });

} // namespace
