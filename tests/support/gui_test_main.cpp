// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/offscreen.h"

#include <QApplication>
#include <gtest/gtest.h>

// Window tests run on Qt's offscreen platform unless told otherwise.
int main(int argc, char** argv) {
    useOffscreenPlatform();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
