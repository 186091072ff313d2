// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/content_fit.h"

#include "support/expected_window.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <sstream>
#include <string_view>

namespace {

// The captions the Convert command gives the unit labels, written out by hand.
const std::vector<std::pair<std::string_view, std::vector<QString>>> unitCaptions{
    {"Label1", {"Fahrenheight", "Celsius", "Feet", "Kilometres", "Square Yards"}},
    {"Label2", {"Ozs", "Metres"}},
    {"Label3", {"Celsius", "Fahrenheit", "grams", "Kilograms", "Metres", "Miles", "Square Metres"}},
};

// A control's caption in the design, then any the Convert command gives it. A text box holds a
// line of typed text, of any width: only its height must fit.
std::vector<std::pair<const char*, std::vector<QString>>> listEveryCaption() {
    std::vector<std::pair<const char*, std::vector<QString>>> captions;
    for (const expected::Control& c : expected::controls) {
        std::vector<QString> texts{c.caption};
        for (const auto& [label, more] : unitCaptions)
            if (label == c.name)
                texts.insert(texts.end(), more.begin(), more.end());
        captions.emplace_back(c.name, texts);
    }
    return captions;
}

} // namespace

const std::vector<std::pair<const char*, std::vector<QString>>> everyCaption = listEveryCaption();

namespace {

std::string describe(const QRectF& r) {
    std::ostringstream out;
    out << r.width() << "x" << r.height() << " at " << r.x() << "," << r.y();
    return out.str();
}

} // namespace

std::vector<std::string> cutContent(QWidget& control, const QString& caption) {
    QStyle& style = *control.style();
    // The control's own box, and the part of it inside the client area, in its own pixels.
    const QRect box = control.rect();
    const QRect shown = box & control.parentWidget()->rect().translated(-control.pos());
    std::vector<std::string> cut;

    QRect room;
    if (qobject_cast<QRadioButton*>(&control) || qobject_cast<QPushButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(&control);
        option.text = caption;
        const bool isOption = qobject_cast<QRadioButton*>(&control);
        room = style.subElementRect(isOption ? QStyle::SE_RadioButtonContents
                                             : QStyle::SE_PushButtonContents,
                                    &option, &control);
        if (isOption) {
            const QRect circle =
                style.subElementRect(QStyle::SE_RadioButtonIndicator, &option, &control);
            if (!shown.contains(circle))
                cut.push_back("circle " + describe(circle) + " outside " + describe(shown));
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = style.pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        option.state |= QStyle::State_Sunken;
        room = style.subElementRect(QStyle::SE_LineEditContents, &option, edit);
    } else {
        room = qobject_cast<QLabel*>(&control)->contentsRect();
    }
    room &= shown;

    const QFontMetricsF metrics(control.font());
    const double width = metrics.horizontalAdvance(caption);
    // Room for the letters' tops and tails, if not for the line's spacing.
    const double height = metrics.ascent() + metrics.descent();
    if (width > room.width())
        cut.push_back("caption " + std::to_string(width) + " wide in " + describe(room));
    if (height > room.height())
        cut.push_back("caption " + std::to_string(height) + " high in " + describe(room));
    return cut;
}
