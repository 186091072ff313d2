// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/converter_on_screen.h"

#include <optional>

namespace xsession {

QString converterUnderTest() {
    return qEnvironmentVariable("CONVERTER_UNDER_TEST", CONVERTER_BINARY);
}

TopLevel answerGreetings(const XvfbSession& screen, const QString& keys) {
    std::optional<WindowId> previous;
    for (int greeting = 0; greeting < 2; ++greeting) {
        const TopLevel box = screen.waitForWindow(greetingTitle, previous);
        screen.focus(box.id);
        screen.key(keys);
        previous = box.id;
    }
    return screen.waitForWindow(mainWindowTitle);
}

void clickControl(const XvfbSession& screen, const TopLevel& mainWindow, const Rect& at) {
    const Rect& window = mainWindow.geometry;
    const int menuBar = window.height - control::clientHeight;
    screen.click(window.x + at.x + at.width / 2, window.y + menuBar + at.y + at.height / 2);
}

} // namespace xsession
