// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/design_places.h"

#include "support/drawn_design.h"
#include "support/expected_window.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

Look lookAsStarted(const QWidget& client) {
    const QFont font = QApplication::font();
    const double points =
        font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / client.logicalDpiY();
    return {points, client.devicePixelRatioF(), QApplication::layoutDirection()};
}

void expectEveryControlAtItsDesignPlace(const QWidget& client, const Look& look,
                                        std::optional<QRect> drawnClient) {
    // The client's whole-pixel size bounds the twip's drawn size from both sides. Controls are
    // then checked against that range rather than against one exact scale.
    const DrawnTwip twip(client.size());
    EXPECT_TRUE(twip.proportional()) << client.width() << "x" << client.height();
    EXPECT_EQ(client.layoutDirection(), look.direction);
    // Never smaller than the screen's DPI draws the design, nor than its face at the desktop's
    // font.
    const double least = client.logicalDpiX() / 1440.0 *
                         std::max(1.0, look.desktopPoints / expected::designFacePoints);
    EXPECT_GE(twip.most, least) << "a twip drawn " << twip.most << " pixels wide, not the " << least
                                << " that the screen and a " << look.desktopPoints
                                << "-point desktop font ask";

    const bool mirrored = look.direction == Qt::RightToLeft;
    for (const expected::Control& c : expected::controls) {
        SCOPED_TRACE(c.name);
        const auto* control = client.findChild<QWidget*>(c.name, Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(control) << "no such control in the client area";
        QRect place = control->geometry();
        if (mirrored)
            place.moveLeft(client.width() - place.x() - place.width());
        EXPECT_TRUE(twip.draws(place, designPlace(c)))
            << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
    }

    // On the platform: the client area at the look's scale, and what it shows of Option6.
    const QRect onPlatform = drawnClient.value_or(QRect(QPoint(), client.size() * look.scale));
    EXPECT_NEAR(onPlatform.width(), client.width() * look.scale, 1);
    EXPECT_NEAR(onPlatform.height(), client.height() * look.scale, 1);
    const auto* option6 = client.findChild<QWidget*>("Option6", Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(option6);
    const QRect drawn(onPlatform.topLeft() + option6->pos() * look.scale,
                      option6->size() * look.scale);
    // This is how many device pixels Option6 reaches beyond the client area's trailing edge.
    // QRect's right() is x + width - 1, and left() is inclusive.
    const int past =
        mirrored ? onPlatform.left() - drawn.left() : drawn.right() - onPlatform.right();
    const int shown = (drawn & onPlatform).width();
    const expected::Control& design = expected::control("Option6");
    // The upper bound of the twip's size is used, scaled to device pixels.
    const double pixel = twip.most * look.scale; // device pixels a twip
    // Give or take the pixels its ends and the client's width are rounded to.
    EXPECT_NEAR(past, (design.left + design.width - expected::window.clientWidth) * pixel,
                2 * look.scale)
        << "Option6 does not reach past the window's edge as designed";
    // The visible width is expected to be the twips from Option6's left edge to the client's edge.
    EXPECT_NEAR(shown, (expected::window.clientWidth - design.left) * pixel, 2 * look.scale);
}
