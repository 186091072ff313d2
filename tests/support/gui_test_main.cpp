// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/language.h"
#include "runtime/user_language.h"
#include "support/offscreen.h"

#include <QApplication>
#include <gtest/gtest.h>

// Window tests run on Qt's offscreen platform unless told otherwise. The user's language is the
// one the program would settle on in this environment, for what is drawn or printed for the
// reader; the words stay English unless a test installs the translations (InstalledLanguages).
int main(int argc, char** argv) {
    useOffscreenPlatform();
    QApplication app(argc, argv);
    runtime::setUserLanguage(QString::fromStdString(Translations(userLanguages()).language()));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
