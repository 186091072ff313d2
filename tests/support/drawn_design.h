// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/expected_window.h"

#include <QRect>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <ostream>

// How large a window draws a twip, as far as its client area's size in whole pixels tells: the
// design's size against the client's, in both directions, each side rounded to a pixel.
struct DrawnTwip {
    double least, most; // pixels a twip

    explicit DrawnTwip(QSize client)
        : least(std::max((client.width() - 0.5) / expected::window.clientWidth,
                         (client.height() - 0.5) / expected::window.clientHeight)),
          most(std::min((client.width() + 0.5) / expected::window.clientWidth,
                        (client.height() + 0.5) / expected::window.clientHeight)) {}

    // Whether the client's width and height are one scale of the design's.
    bool proportional() const { return least <= most; }

    // Whether each edge of `drawn`, in pixels, is the design's `twips` at this scale.
    bool draws(QRect drawn, QRect twips) const {
        auto near = [&](int pixels, int design) {
            return std::lround(design * least) <= pixels && pixels <= std::lround(design * most);
        };
        return near(drawn.x(), twips.x()) && near(drawn.y(), twips.y()) &&
               near(drawn.width(), twips.width()) && near(drawn.height(), twips.height());
    }
};

inline QRect designPlace(const expected::Control& c) {
    return {c.left, c.top, c.width, c.height};
}
