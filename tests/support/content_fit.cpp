// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/content_fit.h"

#include "program/routes.h"
#include "support/expected_window.h"
#include "window/converter.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

QString captionOf(const QWidget& control) {
    if (auto* edit = qobject_cast<const QLineEdit*>(&control))
        return edit->text();
    if (auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    return qobject_cast<const QAbstractButton*>(&control)->text();
}

void addOnce(std::vector<QString>& captions, const QString& caption) {
    if (!caption.isEmpty() && std::ranges::find(captions, caption) == captions.end())
        captions.push_back(caption);
}

// The captions the Convert command gives the unit labels, written out by hand.
const std::vector<std::pair<std::string_view, std::vector<QString>>> englishUnits{
    {"Label1", {"Fahrenheight", "Celsius", "Lbs", "Feet", "Kilometres", "Square Yards"}},
    {"Label2", {"Ozs", "Metres"}},
    {"Label3", {"Celsius", "Fahrenheit", "grams", "Kilograms", "Metres", "Miles", "Square Metres"}},
};

Captions listEnglishCaptions() {
    Captions captions;
    for (const expected::Control& c : expected::controls) {
        std::vector<QString> texts{c.caption};
        for (const auto& [label, more] : englishUnits)
            if (label == c.name)
                for (const QString& unit : more)
                    addOnce(texts, unit);
        captions.emplace_back(c.name, texts);
    }
    return captions;
}

} // namespace

const Captions englishCaptions = listEnglishCaptions();

Captions everyCaptionShown(const runtime::Services& services) {
    Converter witness(services);
    routeEvents(witness, converterRoutes);
    Captions captions;
    for (const expected::Control& c : expected::controls)
        captions.emplace_back(c.name,
                              std::vector<QString>{captionOf(witness.control<QWidget>(c.name))});
    // 1000 of any unit reaches a larger unit where the mode has one (1000 pounds in kilograms).
    for (int mode = 1; mode <= expected::modeCount; ++mode)
        for (const char* value : {"0", "1000"}) {
            witness.control<QAbstractButton>("Option" + std::to_string(mode)).click();
            witness.control<QLineEdit>("Text1").setText(value);
            witness.control<QAbstractButton>("Command1").click();
            for (auto& [name, texts] : captions)
                if (auto* label = witness.findChild<QLabel*>(QString::fromStdString(name)))
                    addOnce(texts, label->text());
        }
    return captions;
}

namespace {

// A line of typed text, a capital's top to the letters' tails; never as wide as a box, whose text
// scrolls.
const QString typedLine = QStringLiteral("Hgjy0.5");

// The bounding box of the pixels where two pictures of one size differ.
QRect differing(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The bounding box of the pixels of a picture that are not `background`.
QRect inkOf(const QImage& image, QRgb background) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The control as the style draws it, showing `text`, in device pixels.
QImage drawnShowing(QWidget& control, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(&control))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(&control))
        label->setText(text);
    else
        qobject_cast<QAbstractButton*>(&control)->setText(text);
    return control.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// `text` drawn alone in the control's font with nothing to cut it: the size of its ink, in device
// pixels at `ratio`.
QSize wholeInk(const QWidget& control, const QString& text, double ratio) {
    const QFontMetricsF metrics(control.font());
    const QSizeF room(metrics.horizontalAdvance(text) + 4 * metrics.height(), 3 * metrics.height());
    QImage image((room * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // At the screen's DPI, which a font in points is drawn at.
    image.setDotsPerMeterX(qRound(control.logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(control.logicalDpiY() / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(control.font());
    painter.setPen(Qt::black);
    // From a whole pixel, as a control draws its caption: from between two pixels, the ink of a
    // face drawn without hinting (Noto Sans) reaches into one more on each side.
    painter.drawText(
        QPointF(std::round(2 * metrics.height()), std::round(metrics.height() + metrics.ascent())),
        text);
    painter.end();
    return inkOf(image, QColor(Qt::white).rgb()).size();
}

std::string describe(QSize size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

std::string describe(const QRect& r) {
    return describe(r.size()) + " at " + std::to_string(r.x()) + "," + std::to_string(r.y());
}

} // namespace

std::vector<std::string> cutContent(QWidget& control, const QString& caption) {
    std::vector<std::string> cut;
    const bool isBox = qobject_cast<QLineEdit*>(&control);
    // As a user reads it: an access-key mark shows only as an underline.
    const QString text = isBox && caption.isEmpty() ? typedLine : caption;
    const QString shownText = QString(text).replace(QRegularExpression("&(.)"), "\\1");

    // A box with the keyboard would draw its blinking cursor in one picture and not the other.
    const bool hadFocus = control.hasFocus();
    if (hadFocus)
        control.clearFocus();
    const QString before = captionOf(control);
    const QImage empty = drawnShowing(control, QString());
    const QImage showing = drawnShowing(control, text);
    drawnShowing(control, before);
    if (hadFocus)
        control.setFocus();

    const double ratio = control.devicePixelRatioF();
    // The part of the control that the client area shows, in device pixels.
    const QRect shownPart =
        control.rect() & control.parentWidget()->rect().translated(-control.pos());
    const QRect shown =
        QRectF(QPointF(shownPart.topLeft()) * ratio, QSizeF(shownPart.size()) * ratio)
            .toAlignedRect();

    // Everything the empty option draws is its circle.
    if (qobject_cast<QRadioButton*>(&control)) {
        const QRect circle = inkOf(empty, control.palette().color(QPalette::Window).rgb());
        if (circle.isEmpty() || !shown.contains(circle))
            cut.push_back("circle " + describe(circle) + " outside " + describe(shown));
    }

    // The caption's ink in the control against the same words drawn alone; a pixel of the
    // window either way for where the letters fall.
    const QRect ink = differing(empty, showing) & shown;
    const QSize whole = wholeInk(control, shownText, ratio);
    const int pixel = int(std::ceil(ratio));
    if (!isBox && ink.width() < whole.width() - pixel)
        cut.push_back("caption drawn " + describe(ink) + " of its " + describe(whole));
    if (ink.height() < whole.height() - pixel)
        cut.push_back("caption drawn " + describe(ink) + " of its " + describe(whole) + " high");
    return cut;
}
