// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/converter_on_screen.h"

#include <cmath>
#include <optional>

namespace xsession {

QString converterUnderTest() {
    // CONVERTER_UNDER_TEST wins when it is set; otherwise the build's CONVERTER_BINARY is used.
    return qEnvironmentVariable("CONVERTER_UNDER_TEST", CONVERTER_BINARY);
}

TopLevel answerGreetings(const XvfbSession& screen, const QString& keys, const std::string& title) {
    std::optional<WindowId> previous;
    for (int greeting = 0; greeting < 2; ++greeting) {
        const TopLevel box = screen.waitForWindow(title, previous);
        screen.focus(box.id);
        screen.key(keys);
        previous = box.id;
    }
    return screen.waitForWindow(mainWindowTitle);
}

namespace {
// How many times larger than at 96 DPI the window draws its design, as its width tells.
double drawnScale(const TopLevel& mainWindow) {
    // For example, a window drawn 1.25 times the design's width gives a scale of 1.25.
    return double(mainWindow.geometry.width) / control::clientWidth;
}
} // namespace

int clientHeightOf(const TopLevel& mainWindow) {
    return int(std::lround(control::clientHeight * drawnScale(mainWindow)));
}

void clickControl(const XvfbSession& screen, const TopLevel& mainWindow, const Rect& at) {
    const Rect& window = mainWindow.geometry;
    const double scale = drawnScale(mainWindow);
    // Whatever the window is taller than its scaled client area is the menu bar. For example, a
    // window 450 high with a 400-high client area has a menu bar of 50.
    const int menuBar = window.height - clientHeightOf(mainWindow);
    // The click lands on the control's scaled centre, offset by the window's origin and the menu
    // bar.
    screen.click(window.x + int(std::lround((at.x + at.width / 2.0) * scale)),
                 window.y + menuBar + int(std::lround((at.y + at.height / 2.0) * scale)));
}

} // namespace xsession
