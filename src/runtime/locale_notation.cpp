// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/locale_notation.h"

#include <QLocale>

namespace runtime {

NumberNotation notationOf(const QLocale& locale) {
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString(),
            locale.negativeSign().toStdString()};
}

NumberNotation userNotation() {
    return notationOf(QLocale::system());
}

} // namespace runtime
