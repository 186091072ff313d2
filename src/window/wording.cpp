// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/wording.h"

#include <QCoreApplication>
#include <QString>

std::string translated(const char* context, std::string_view english) {
    if (english.empty())
        return {};
    // A string_view need not end in a null character, so a copy supplies the C string translate
    // needs.
    const std::string source(english);
    return QCoreApplication::translate(context, source.c_str()).toStdString();
}
