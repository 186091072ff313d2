// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/pdf_text.h"

#include <QRegularExpression>
#include <QtEndian>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace runtime {
namespace {

// A face's PostScript name, by which the document names it: record 6 of its 'name' table.
QString postscriptName(const QRawFont& face) {
    const QByteArray table = face.fontTable("name");
    auto u16 = [&](qsizetype at) -> int {
        return at >= 0 && at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at)
                                                 : 0;
    };
    const int count = u16(2);
    const int strings = u16(4);
    for (int i = 0; i < count; ++i) {
        const qsizetype record = 6 + 12 * qsizetype(i);
        const qsizetype length = u16(record + 8);
        const qsizetype at = strings + u16(record + 10);
        if (u16(record + 6) != 6 || at + length > table.size())
            continue;
        const int platform = u16(record);
        if (platform == 1) // Macintosh: one byte a character
            return QString::fromLatin1(table.mid(at, length));
        if (platform == 0 || platform == 3) { // UTF-16, big-endian
            QString name;
            for (qsizetype k = 0; k + 1 < length; k += 2)
                name += QChar(u16(at + k));
            return name;
        }
    }
    return {};
}

uint glyphOf(const QRawFont& face, char32_t character) {
    const QList<quint32> glyphs = face.glyphIndexesForString(QString::fromUcs4(&character, 1));
    return glyphs.isEmpty() ? 0 : glyphs.first();
}

// The text each glyph of a font's ToUnicode map stands for, by the glyph's number in the
// document; empty where the map cannot be read.
std::map<uint, QString> readMap(const QString& cmap) {
    std::map<uint, QString> names;
    const qsizetype start = cmap.indexOf("endcodespacerange");
    if (start < 0)
        return {};
    static const QRegularExpression range(
        R"(<([0-9A-Fa-f]{4})>\s*<([0-9A-Fa-f]{4})>\s*(?:<([0-9A-Fa-f]{4})>|\[([^\]]*)\]))");
    static const QRegularExpression element("<([0-9A-Fa-f]{4})>");
    for (const auto& match : range.globalMatch(cmap, start)) {
        const uint first = match.captured(1).toUInt(nullptr, 16);
        const uint last = match.captured(2).toUInt(nullptr, 16);
        if (match.hasCaptured(3)) {
            const uint character = match.captured(3).toUInt(nullptr, 16);
            for (uint glyph = first; glyph <= last; ++glyph)
                names[glyph] = QChar(char16_t(character + glyph - first));
            continue;
        }
        uint glyph = first;
        for (const auto& each : element.globalMatch(match.captured(4)))
            names[glyph++] = QChar(char16_t(each.captured(1).toUInt(nullptr, 16)));
    }
    return names;
}

QByteArray writeMap(const std::map<uint, QString>& names) {
    QByteArray cmap = "/CIDInit /ProcSet findresource begin\n"
                      "12 dict begin\n"
                      "begincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n"
                      "/CMapType 2 def\n"
                      "1 begincodespacerange\n"
                      "<0000> <FFFF>\n"
                      "endcodespacerange\n";
    auto it = names.begin();
    while (it != names.end()) {
        // A map's section holds at most a hundred entries.
        QByteArray entries;
        int count = 0;
        for (; it != names.end() && count < 100; ++it, ++count) {
            entries += '<' + QByteArray::number(it->first, 16).rightJustified(4, '0') + "> <";
            for (const QChar unit : it->second)
                entries += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0');
            entries += ">\n";
        }
        cmap += QByteArray::number(count) + " beginbfchar\n" + entries.toUpper() + "endbfchar\n";
    }
    return cmap + "endcmap\n"
                  "CMapName currentdict /CMap defineresource pop\n"
                  "end\n"
                  "end\n";
}

// Readers put a right-to-left line back in reading order character by character: the letters of
// one glyph, such as Arabic's lam-alef, are named in the order they are drawn.
QString drawnOrder(QString letters) {
    const bool rightToLeft = std::ranges::all_of(letters, [](QChar letter) {
        return letter.direction() == QChar::DirR || letter.direction() == QChar::DirAL;
    });
    if (rightToLeft)
        std::ranges::reverse(letters);
    return letters;
}

// The map of `face` named anew: each glyph by the printed character drawn with it.
std::optional<QByteArray> renamed(const QString& cmap, const QRawFont& face,
                                  const QList<uint>& printed) {
    std::map<uint, QString> names = readMap(cmap);
    std::map<uint, char32_t> printedWith; // a glyph of the face, and the character printed
    for (const uint character : printed)
        if (const uint glyph = glyphOf(face, character))
            printedWith.emplace(glyph, character);
    bool changed = false;
    for (auto& [number, text] : names) {
        if (text.size() != 1)
            continue;
        QString name;
        if (const auto it = printedWith.find(glyphOf(face, text[0].unicode()));
            it != printedWith.end())
            name = QString::fromUcs4(&it->second, 1);
        else
            name = drawnOrder(text.normalized(QString::NormalizationForm_KC));
        if (!name.isEmpty() && name != text) {
            text = name;
            changed = true;
        }
    }
    if (!changed)
        return std::nullopt;
    return writeMap(names);
}

} // namespace

QByteArray namingPrintedCharacters(const QByteArray& pdf, const QString& printed,
                                   const QList<QRawFont>& faces) {
    // Byte for character, so that places in the text are places in the document.
    const QString document = QString::fromLatin1(pdf);
    static const QRegularExpression tail(
        R"(trailer\s*<<((?:(?!>>).)*)>>\s*startxref\s+(\d+)\s+%%EOF\s*$)",
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch trailer = tail.match(document);
    if (!trailer.hasMatch())
        return pdf;
    std::map<QString, QRawFont> byName;
    for (const QRawFont& face : faces)
        byName.emplace(postscriptName(face), face);
    const QList<uint> characters = printed.toUcs4();

    static const QRegularExpression font(
        R"(/Subtype\s*/Type0\s*/BaseFont\s*/([^\s/\[<>]+)[^>]*/ToUnicode\s+(\d+)\s+0\s+R)");
    std::vector<std::pair<int, QByteArray>> updates; // object number, its new map
    for (const auto& match : font.globalMatch(document)) {
        const auto face = byName.find(match.captured(1));
        if (face == byName.end())
            continue;
        const QRegularExpression object("(?:^|\\s)" + match.captured(2) +
                                        R"(\s+0\s+obj\s*<<\s*/Length\s+(\d+)\s*>>\s*stream\r?\n)");
        const QRegularExpressionMatch stream = object.match(document);
        if (!stream.hasMatch())
            continue;
        const QString cmap = document.mid(stream.capturedEnd(), stream.captured(1).toInt());
        if (const std::optional<QByteArray> map = renamed(cmap, face->second, characters))
            updates.emplace_back(match.captured(2).toInt(), *map);
    }
    if (updates.empty())
        return pdf;

    // An update appended to the document: the new maps, a cross-reference section for them
    // that points back to the first, and the trailer again.
    QByteArray updated = pdf;
    if (!updated.endsWith('\n'))
        updated += '\n';
    QByteArray xref = "xref\n";
    for (const auto& [number, map] : updates) {
        xref += QByteArray::number(number) + " 1\n" +
                QByteArray::number(updated.size()).rightJustified(10, '0') + " 00000 n \n";
        updated += QByteArray::number(number) + " 0 obj\n<<\n/Length " +
                   QByteArray::number(map.size()) + "\n>>\nstream\n" + map + "endstream\nendobj\n";
    }
    const QByteArray start = QByteArray::number(updated.size());
    static const QRegularExpression previous(R"(/Prev\s+\d+)");
    const QString dictionary = trailer.captured(1).remove(previous);
    updated += xref + "trailer\n<<" + dictionary.toLatin1() + "/Prev " +
               trailer.captured(2).toLatin1() + "\n>>\nstartxref\n" + start + "\n%%EOF\n";
    return updated;
}

} // namespace runtime
