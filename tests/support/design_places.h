// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <Qt>
#include <optional>

class QWidget;

// How a test has asked for the window to be drawn: the desktop's font it set, the scale and the
// direction its environment and command line ask Qt for.
struct Look {
    double desktopPoints; // the desktop's general font
    double scale = 1;     // device pixels a pixel (QT_SCALE_FACTOR, QT_FONT_DPI)
    Qt::LayoutDirection direction = Qt::LeftToRight; // right to left under -reverse
};

// The look of this process as Qt was started: the scale Qt draws the window at, the
// application's direction and font (a font given in pixels counted in points at the screen's
// DPI).
Look lookAsStarted(const QWidget& client);

// Every control of the window's client area at its design place at one scale (mirrored across
// the client area right to left), no smaller than the screen's DPI and the desktop's font ask,
// and Option6 cut off by the window's trailing edge, 90 twips short of its width. `drawnClient`
// is where the platform shows the client area, in device pixels, when a test can see it (a real
// X server); otherwise the client's own size at the look's scale.
void expectEveryControlAtItsDesignPlace(const QWidget& client, const Look& look,
                                        std::optional<QRect> drawnClient = std::nullopt);
