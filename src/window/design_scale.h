// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>
#include <QStringList>
#include <span>

class QWidget;

// A control and its place in the design, in twips from the top-left corner of the client area.
struct DesignPlace {
    QWidget* control;
    QRect twips;
    // The captions a handler may give it later, as the user's language words them (a unit label's
    // units): they must fit as its own does.
    QStringList laterCaptions = {};
};

// The dots per inch the design's twips are drawn at on `client`: the screen's logical DPI,
// raised as far as the desktop's font is larger than the face the design was laid out for, and
// raised further, the whole design at once, until every control's content, and every caption it
// may be given later, fits its box in the control's own style. A label is given room inside its
// edges for the ink that stands before or past its captions (a J's tail).
double designDpi(const QWidget& client, QSize clientTwips, std::span<const DesignPlace> places);

// Sizes the client area and puts each control at its place at `dpi`; in a right-to-left layout
// each place is mirrored across the client area.
void placeAsDesigned(QWidget& client, QSize clientTwips, std::span<const DesignPlace> places,
                     double dpi);
