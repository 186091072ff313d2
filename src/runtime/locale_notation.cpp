// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/locale_notation.h"

#include <QLocale>

namespace runtime {

NumberNotation notationOf(const QLocale& locale) {
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    // The C locale's exponential is e; upper case, as "%.15G" writes it. Other locales write E
    // already, or a mark with no case (the Arabic one, ×10^).
    return {
        locale.decimalPoint().toStdString(),          locale.groupSeparator().toStdString(),
        locale.negativeSign().toStdString(),          locale.positiveSign().toStdString(),
        locale.exponential().toUpper().toStdString(), zero.size() == 1 ? char32_t{zero[0]} : U'0'};
}

NumberNotation userNotation() {
    return notationOf(QLocale::system());
}

} // namespace runtime
