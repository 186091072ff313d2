// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// Qt's offscreen platform, unless told otherwise, without its warnings about window-manager
// features it lacks (size hints, raise, grabs). Call before the QApplication is made.
inline void useOffscreenPlatform() {
    static QtMessageHandler standardHandler = nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    standardHandler = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith("This plugin does not support"))
                standardHandler(type, context, message);
        });
}
