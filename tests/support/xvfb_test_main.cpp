// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/xvfb_test_main.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>

namespace {
std::optional<xsession::XvfbSession> screen;
}

xsession::XvfbSession& testScreen() {
    return *screen;
}

// Window tests that must be seen on a real X server: the test program starts its own Xvfb, with
// no window manager, and shows its windows there through Qt's xcb platform. QT_SCALE_FACTOR
// from the environment is kept, so the same tests run at other scales.
int main(int argc, char** argv) {
    try {
        // Room for the window at three times its size.
        screen.emplace(QSize(2400, 2400));
    } catch (const std::exception& e) {
        std::cerr << "No X server for the tests: " << e.what() << '\n';
        return 1;
    }
    qputenv("DISPLAY", screen->display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    int status = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        status = RUN_ALL_TESTS();
    }
    screen.reset(); // the X server goes after the last window
    return status;
}
