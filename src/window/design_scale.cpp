// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/design_scale.h"

#include "window/control_table.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

// The twips were laid out around a compact 8-point face.
constexpr double designFacePoints = 8;

double pointsOf(const QFont& font, double dpi) {
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / dpi;
}

QRect pixelsOf(QRect twips, double dpi) {
    return {twipsToPixels(twips.x(), dpi), twipsToPixels(twips.y(), dpi),
            twipsToPixels(twips.width(), dpi), twipsToPixels(twips.height(), dpi)};
}

QRect placed(QRect twips, double dpi, const QRect& client, Qt::LayoutDirection direction) {
    return QStyle::visualRect(direction, client, pixelsOf(twips, dpi));
}

struct Room {
    QRect text;      // where the style draws the caption or the typed text
    QRect indicator; // an option button's circle; empty for the other kinds
};

Room roomOf(const QWidget& control, QRect box) {
    const QStyle& style = *control.style();
    if (auto* option = qobject_cast<const QRadioButton*>(&control)) {
        QStyleOptionButton opt;
        opt.initFrom(option);
        opt.rect = box;
        opt.text = option->text();
        return {style.subElementRect(QStyle::SE_RadioButtonContents, &opt, option),
                style.subElementRect(QStyle::SE_RadioButtonIndicator, &opt, option)};
    }
    if (auto* button = qobject_cast<const QPushButton*>(&control)) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.rect = box;
        opt.text = button->text();
        // Inside its frame a button keeps the margin its style gives a caption on either side,
        // as Qt's own button sizes leave it: a long caption stops short of the frame.
        const int margin = style.pixelMetric(QStyle::PM_ButtonMargin, &opt, button);
        return {style.subElementRect(QStyle::SE_PushButtonContents, &opt, button)
                    .adjusted(margin / 2, 0, -(margin - margin / 2), 0),
                {}};
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(&control)) {
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        opt.rect = box;
        opt.lineWidth = style.pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit);
        opt.state |= QStyle::State_Sunken;
        // Some styles (Adwaita) give text boxes margins of their own inside the contents.
        return {style.subElementRect(QStyle::SE_LineEditContents, &opt, edit)
                    .marginsRemoved(edit->textMargins()),
                {}};
    }
    // A label draws inside its frame and margins, which do not change with its size.
    const QMargins margins(control.contentsRect().left() - control.rect().left(),
                           control.contentsRect().top() - control.rect().top(),
                           control.rect().right() - control.contentsRect().right(),
                           control.rect().bottom() - control.contentsRect().bottom());
    return {box.marginsRemoved(margins), {}};
}

QString captionOf(const QWidget& control) {
    if (auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    return {};
}

// A caption's line as it is drawn: its ascent and descent, those of every face that draws a part
// of it (a script the control's face lacks falls back to a taller one), and where its ink reaches
// from the start of its baseline, each glyph's own box at the place shaping gives it (a mark
// above or below its letter).
struct Line {
    qreal ascent = 0, descent = 0;
    QRectF ink;
    qreal width = 0; // the layout's advance
};

Line lineOf(const QFont& font, const QString& caption) {
    QTextLayout layout(caption, font);
    layout.beginLayout();
    const QTextLine row = layout.createLine();
    layout.endLayout();
    if (!row.isValid())
        return {};
    Line line{row.ascent(), row.descent(), {}, row.naturalTextWidth()};
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            line.ink |= face.boundingRect(glyphs[i]).translated(places[i]);
    }
    line.ink.translate(0, -row.ascent());
    return line;
}

bool rightToLeft(uint c) {
    switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirRLI:
        return true;
    default:
        return false;
    }
}

// Whether the control's own face draws every character of a caption, none of them a mark set on
// another or written right to left.
bool drawnByItsFace(const QFontMetricsF& metrics, const QList<uint>& characters) {
    return std::ranges::all_of(characters, [&](uint c) {
        return !QChar::requiresSurrogates(c) && !QChar::isMark(c) && !rightToLeft(c) &&
               metrics.inFontUcs4(c);
    });
}

struct Measured {
    qreal advance;
    Line line;
};

// A caption's advance and line as it is drawn. Most captions are drawn by their control's face
// alone, a glyph beside the next: their line is the face's, and their ink reaches from the first
// glyph's left bearing to the last one's right, as high and as low as its tallest glyph, which the
// face tells without laying the caption out a second time. The others are laid out; where their
// directions mix, their advance is taken as the style takes it, which then differs from the
// layout's width.
Measured measured(const QFont& font, const QFontMetricsF& metrics, const QString& caption) {
    const QString text = QString(caption).remove('&');
    const QList<uint> characters = text.toUcs4();
    if (characters.isEmpty() || !drawnByItsFace(metrics, characters)) {
        const Line line = lineOf(font, text);
        const bool mixed =
            std::ranges::any_of(characters,
                                [](uint c) { return QChar::direction(c) == QChar::DirL; }) &&
            std::ranges::any_of(characters, rightToLeft);
        return {mixed ? metrics.size(Qt::TextShowMnemonic, caption).width() : line.width, line};
    }
    const qreal advance = metrics.horizontalAdvance(text);
    qreal top = 0, bottom = 0;
    for (const uint c : characters) {
        const QRectF box = metrics.boundingRect(QChar(c));
        top = std::min(top, box.top());
        bottom = std::max(bottom, box.bottom());
    }
    const QPointF topLeft(metrics.leftBearing(QChar(characters.first())), top);
    const QPointF bottomRight(advance - metrics.rightBearing(QChar(characters.last())), bottom);
    return {advance, {metrics.ascent(), metrics.descent(), QRectF(topLeft, bottomRight)}};
}

// The room a control's words take, whatever the size of its box: for a text box a line of its
// font, as typed text may be anything the face draws; for the others the widest and the tallest
// of their caption and those they may be given later. Measured once, as the search for the size
// tries many. In whole pixels, as a caption is drawn, and as far as its ink reaches: in some faces
// (Noto Sans) a letter's ink stands a little before or past its advance (J's tail, the last
// letter), and marks may stand past the line. A caption's line is drawn centred in its room, so
// the ink above the line's middle and below it each need as much room on the other side.
struct Words {
    qreal height;
    qreal width;
    qreal advance = 0;           // the widest advance alone
    qreal before = 0, after = 0; // the most ink stands before and past an advance
};

Words wordsOf(const DesignPlace& place) {
    const QFont& font = place.control->font();
    const QFontMetricsF metrics(font);
    if (qobject_cast<const QLineEdit*>(place.control))
        return {std::ceil(metrics.ascent() + metrics.descent()), 0};
    Words words{0, 0};
    const auto take = [&](const QString& caption) {
        const auto [advance, line] = measured(font, metrics, caption);
        const qreal ascent = std::max(metrics.ascent(), line.ascent);
        const qreal descent = std::max(metrics.descent(), line.descent);
        const qreal middle = (descent - ascent) / 2; // below the baseline, as the ink's y
        const qreal reach = std::max(middle - line.ink.top(), line.ink.bottom() - middle);
        words.width = std::max(words.width, std::ceil(std::max(advance, line.ink.right())));
        words.height = std::max(words.height, std::ceil(2 * reach));
        words.advance = std::max(words.advance, std::ceil(advance));
        words.before = std::max(words.before, std::ceil(-line.ink.left()));
        words.after = std::max(words.after, std::ceil(line.ink.right() - advance));
    };
    take(captionOf(*place.control));
    for (const QString& caption : place.laterCaptions)
        take(caption);
    return words;
}

// A label draws its caption from its very edge, the left or, with its direction, the right: the
// ink that stands before or past the advance needs room inside it, on either side. The other
// kinds leave room around their words.
void giveRoomForInk(QWidget& control, Words& words) {
    if (!qobject_cast<QLabel*>(&control))
        return;
    control.setContentsMargins(int(words.before), 0, int(words.after), 0);
    words.width = words.advance;
}

// Whether the control's words and its circle are whole in the part of its box that the client
// area shows.
bool contentFits(const QWidget& control, const Words& words, QRect box, const QRect& client) {
    const QRect shown = box & client;
    const Room room = roomOf(control, box);
    if (!room.indicator.isNull() && !shown.contains(room.indicator))
        return false;
    const QRect text = room.text & shown;
    return words.height <= text.height() && words.width <= text.width();
}

bool everythingFits(const QWidget& client, QSize clientTwips, std::span<const DesignPlace> places,
                    std::span<const Words> words, double dpi) {
    const QRect area = pixelsOf(QRect(QPoint(), clientTwips), dpi);
    for (std::size_t i = 0; i < places.size(); ++i)
        if (!contentFits(*places[i].control, words[i],
                         placed(places[i].twips, dpi, area, client.layoutDirection()), area))
            return false;
    return true;
}

} // namespace

double designDpi(const QWidget& client, QSize clientTwips, std::span<const DesignPlace> places) {
    const double screenDpi = client.logicalDpiX();
    const double least =
        screenDpi * std::max(1.0, pointsOf(client.font(), screenDpi) / designFacePoints);
    // A style sets some of a control's looks as it polishes it (Adwaita, a text box's margins):
    // they are measured as they will be shown.
    for (const DesignPlace& place : places)
        place.control->ensurePolished();
    std::vector<Words> words;
    words.reserve(places.size());
    std::transform(places.begin(), places.end(), std::back_inserter(words), wordsOf);
    for (std::size_t i = 0; i < places.size(); ++i)
        giveRoomForInk(*places[i].control, words[i]);
    auto fits = [&](double dpi) { return everythingFits(client, clientTwips, places, words, dpi); };
    if (fits(least))
        return least;
    // Grows until everything fits, then closes in on the least that does. A style that fits
    // nothing at any size stops the growth at a bound.
    double small = least, large = least * 1.25;
    while (!fits(large) && large < least * 16) {
        small = large;
        large *= 1.25;
    }
    for (int step = 0; step < 12; ++step) {
        const double middle = (small + large) / 2;
        (fits(middle) ? large : small) = middle;
    }
    return large;
}

void placeAsDesigned(QWidget& client, QSize clientTwips, std::span<const DesignPlace> places,
                     double dpi) {
    const QRect area = pixelsOf(QRect(QPoint(), clientTwips), dpi);
    client.setFixedSize(area.size());
    for (const DesignPlace& place : places)
        place.control->setGeometry(placed(place.twips, dpi, area, client.layoutDirection()));
}
