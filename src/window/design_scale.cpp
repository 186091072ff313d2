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
    QString caption;
};

Room roomOf(const QWidget& control, QRect box) {
    const QStyle& style = *control.style();
    if (auto* option = qobject_cast<const QRadioButton*>(&control)) {
        QStyleOptionButton opt;
        opt.initFrom(option);
        opt.rect = box;
        opt.text = option->text();
        return {style.subElementRect(QStyle::SE_RadioButtonContents, &opt, option),
                style.subElementRect(QStyle::SE_RadioButtonIndicator, &opt, option), opt.text};
    }
    if (auto* button = qobject_cast<const QPushButton*>(&control)) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.rect = box;
        opt.text = button->text();
        return {style.subElementRect(QStyle::SE_PushButtonContents, &opt, button), {}, opt.text};
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(&control)) {
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        opt.rect = box;
        opt.lineWidth = style.pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit);
        opt.state |= QStyle::State_Sunken;
        return {style.subElementRect(QStyle::SE_LineEditContents, &opt, edit), {}, {}};
    }
    // A label draws inside its frame and margins, which do not change with its size.
    const QMargins margins(control.contentsRect().left() - control.rect().left(),
                           control.contentsRect().top() - control.rect().top(),
                           control.rect().right() - control.contentsRect().right(),
                           control.rect().bottom() - control.contentsRect().bottom());
    const auto* label = qobject_cast<const QLabel*>(&control);
    return {box.marginsRemoved(margins), {}, label ? label->text() : QString()};
}

// A caption's line as it is drawn: its ascent and descent, those of every face that draws a part
// of it (a script the control's face lacks falls back to a taller one), and where its ink reaches
// from the start of its baseline, each glyph's own box at the place shaping gives it (a mark
// above or below its letter).
struct Line {
    double ascent = 0, descent = 0;
    QRectF ink;
};

Line lineOf(const QFont& font, const QString& caption) {
    QTextLayout layout(QString(caption).remove('&'), font);
    layout.beginLayout();
    const QTextLine row = layout.createLine();
    layout.endLayout();
    if (!row.isValid())
        return {};
    Line line{row.ascent(), row.descent(), {}};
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

// Whether the control's caption and those it may be given later, or a line of typed text, and
// its circle are whole in the part of its box that the client area shows.
bool contentFits(const DesignPlace& place, QRect box, const QRect& client) {
    const QWidget& control = *place.control;
    const QRect shown = box & client;
    const Room room = roomOf(control, box);
    if (!room.indicator.isNull() && !shown.contains(room.indicator))
        return false;
    const QRect text = room.text & shown;
    const QFontMetricsF metrics(control.font());
    // In whole pixels, as a caption is drawn, and as far as its ink reaches: in some faces (Noto
    // Sans) the last letter's ink stands a little past its advance, and marks may stand past the
    // line. A caption is drawn centred on its line, so room beyond either edge is needed on both.
    const auto fits = [&](const QString& caption) {
        const Line line = lineOf(control.font(), caption);
        const double ascent = std::max(metrics.ascent(), line.ascent);
        const double descent = std::max(metrics.descent(), line.descent);
        const double advance = metrics.size(Qt::TextShowMnemonic, caption).width();
        const double beyondLine =
            std::max({0.0, -line.ink.top() - ascent, line.ink.bottom() - descent});
        return std::ceil(std::max(advance, line.ink.right())) <= text.width() &&
               std::ceil(ascent + descent + 2 * beyondLine) <= text.height();
    };
    return fits(room.caption) &&
           std::all_of(place.laterCaptions.begin(), place.laterCaptions.end(), fits);
}

bool everythingFits(const QWidget& client, QSize clientTwips, std::span<const DesignPlace> places,
                    double dpi) {
    const QRect area = pixelsOf(QRect(QPoint(), clientTwips), dpi);
    return std::all_of(places.begin(), places.end(), [&](const DesignPlace& place) {
        return contentFits(place, placed(place.twips, dpi, area, client.layoutDirection()), area);
    });
}

} // namespace

double designDpi(const QWidget& client, QSize clientTwips, std::span<const DesignPlace> places) {
    const double screenDpi = client.logicalDpiX();
    const double least =
        screenDpi * std::max(1.0, pointsOf(client.font(), screenDpi) / designFacePoints);
    auto fits = [&](double dpi) { return everythingFits(client, clientTwips, places, dpi); };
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
