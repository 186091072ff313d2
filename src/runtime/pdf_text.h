// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QRawFont>
#include <QString>

namespace runtime {

// Qt's PDF writer tells a reader which character each glyph stands for by the lowest character
// that the face draws with that glyph. Where a face shares a glyph among characters, that is
// often not the character printed: a Kangxi radical for the ideograph 日, a tab for the space;
// and a letter that Arabic joins is told as a presentation form. Copied or searched, the text
// is then not what was printed. This names each glyph of the document's `faces` by the printed
// character that the face draws with it, or failing that by the character's compatibility
// equivalent (the Arabic letter for its joined form), in an update appended to the document.
// A document it cannot read is returned as it is.
QByteArray namingPrintedCharacters(const QByteArray& pdf, const QString& printed,
                                   const QList<QRawFont>& faces);

} // namespace runtime
