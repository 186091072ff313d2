// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it appears on a real X server with no window manager, at the scale that
// QT_SCALE_FACTOR sets: its size, where each control is drawn, the Tab order under the real
// keyboard, and a screenshot kept as an artefact.

#include "lifetime/startup.h"
#include "support/expected_window.h"
#include "support/window_fixture.h"
#include "support/xvfb_test_main.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using xsession::Rect;

constexpr int patienceMs = 10000;

// Device pixels per twip at 96 DPI and the scale the test runs at.
double scale() {
    return qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
}
int devicePx(int twips) {
    return static_cast<int>(std::lround(twips / 15.0 * scale()));
}

QRect toQRect(const Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

class OnScreen : public WindowTest {
  protected:
    // Starts as the program does: the greetings, then the window.
    void SetUp() override {
        boxes.answerOk();
        boxes.answerOk();
        loadAndShow(*form);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return testScreen().isViewable(windowId()); }, patienceMs))
            << "the window never appeared; the screen held:\n"
            << testScreen().describeScreen();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get(), patienceMs));
    }

    xsession::WindowId windowId() const { return static_cast<xsession::WindowId>(form->winId()); }

    // The window's rectangle as the X server has it, in device pixels from the screen's corner.
    QRect onScreen() const { return toQRect(testScreen().topLevel(windowId()).value().geometry); }

    // Where the client area starts on screen, in device pixels.
    QPoint clientOrigin() const {
        return onScreen().topLeft() + form->centralWidget()->mapTo(form.get(), QPoint()) * scale();
    }

    // Where a control is drawn on screen, in device pixels.
    QRect drawnAt(const QWidget& control) const {
        const QPoint offset = control.mapTo(form.get(), QPoint()) * scale();
        return {onScreen().topLeft() + offset, control.size() * scale()};
    }

    // What the X server shows of the window once Qt has painted it there.
    QImage screenshot() const {
        QImage shot;
        // Painted once the value box's white field is there.
        const QPoint field =
            drawnAt(form->control<QWidget>("Text1")).center() - onScreen().topLeft();
        const bool painted = QTest::qWaitFor(
            [&] {
                shot = QGuiApplication::primaryScreen()->grabWindow(form->winId()).toImage();
                return shot.pixelColor(field) == QColor(Qt::white);
            },
            patienceMs);
        EXPECT_TRUE(painted) << "the window was never painted on screen";
        return shot;
    }

    // Presses keys on the X server's keyboard and waits until the focus has moved.
    QString tab() {
        QWidget* before = QApplication::focusWidget();
        testScreen().key("Tab");
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return QApplication::focusWidget() != before; }, patienceMs))
            << "Tab did not move the focus from " << before->objectName().toStdString();
        return QApplication::focusWidget()->objectName();
    }
};

TEST_F(OnScreen, AppearsAfterTheGreetingsAtTheClientSizeOfTheDesign) {
    ASSERT_EQ(boxes.seen().size(), 2u);
    for (const SeenBox& greeting : boxes.seen())
        EXPECT_TRUE(greeting.otherWindowsOnScreen.isEmpty());
    EXPECT_DOUBLE_EQ(form->devicePixelRatioF(), scale());

    const QRect window = onScreen();
    const QPoint client = clientOrigin();
    EXPECT_EQ(window.width(), devicePx(expected::window.clientWidth));
    EXPECT_GT(client.y(), window.y()) << "no menu bar above the client area";
    EXPECT_EQ(window.bottom() + 1 - client.y(), devicePx(expected::window.clientHeight));
    EXPECT_EQ(form->windowTitle(), expected::window.caption);
}

TEST_F(OnScreen, EveryControlIsDrawnWhereTheDesignSays) {
    const QPoint client = clientOrigin();
    for (const expected::Control& c : expected::controls) {
        SCOPED_TRACE(c.name);
        const QRect designed(client + QPoint(devicePx(c.left), devicePx(c.top)),
                             QSize(devicePx(c.width), devicePx(c.height)));
        EXPECT_EQ(drawnAt(form->control<QWidget>(c.name)), designed);
    }

    // The text boxes' white fields fill their rectangles but for a thin frame.
    const QImage shot = screenshot();
    const QPoint window = onScreen().topLeft();
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        SCOPED_TRACE(name);
        const QRect box = drawnAt(form->control<QWidget>(name)).translated(-window);
        const int frame = static_cast<int>(std::ceil(2 * scale()));
        const QRect field = box.adjusted(frame, frame, -frame, -frame);
        for (const QPoint corner :
             {field.topLeft(), field.topRight(), field.bottomLeft(), field.bottomRight()})
            EXPECT_EQ(shot.pixelColor(corner), QColor(Qt::white))
                << "at " << corner.x() << "," << corner.y();
        EXPECT_NE(shot.pixelColor(box.topLeft() - QPoint(1, 1)), QColor(Qt::white));
    }
}

TEST_F(OnScreen, Option6IsCutOffByTheWindowsEdge) {
    const QRect option6 = drawnAt(form->control<QWidget>("Option6"));
    const QRect window = onScreen();
    EXPECT_GT(option6.right(), window.right());
    EXPECT_EQ((option6 & window).width(), devicePx(expected::window.clientWidth) - devicePx(2280));
}

TEST_F(OnScreen, TabFollowsTheTabIndexesWithAndWithoutTheOuncesBox) {
    testScreen().focus(windowId());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get(), patienceMs));
    ASSERT_EQ(QApplication::focusWidget(), &form->control<QWidget>("Text1"));

    QStringList path;
    for (int i = 0; i < 4; ++i)
        path << tab();
    EXPECT_EQ(path, (QStringList{"Text2", "Command1", "Text3", "Command2"}));

    QTest::mouseClick(&form->control<QWidget>("Option1"), Qt::LeftButton);
    form->control<QWidget>("Text1").setFocus();
    EXPECT_EQ(tab(), "Command1") << "the hidden ounces box took the focus";
}

// The captions the Convert command gives the unit labels, written out by hand.
const std::vector<std::pair<std::string_view, std::vector<QString>>> unitCaptions{
    {"Label1", {"Fahrenheight", "Celsius", "Feet", "Kilometres", "Square Yards"}},
    {"Label2", {"Ozs", "Metres"}},
    {"Label3", {"Celsius", "Fahrenheit", "grams", "Kilograms", "Metres", "Miles", "Square Metres"}},
};

// Every caption a control of the window is ever given: its caption in the design, then any the
// Convert command gives it.
std::vector<std::pair<const char*, std::vector<QString>>> everyCaption() {
    std::vector<std::pair<const char*, std::vector<QString>>> captions;
    for (const expected::Control& c : expected::controls) {
        // Option6 reaches past the window's edge, which cuts its caption as it should.
        if (c.kind == expected::TextBox || c.name == std::string_view("Option6"))
            continue;
        std::vector<QString> texts{c.caption};
        for (const auto& [label, more] : unitCaptions)
            if (label == c.name)
                texts.insert(texts.end(), more.begin(), more.end());
        captions.emplace_back(c.name, texts);
    }
    return captions;
}

// Where the style draws a control's caption: a label's whole inside, a button's inside of its
// frame, an option button's room right of its indicator.
QRectF captionRoom(QWidget& control, const QString& caption) {
    QStyleOptionButton option;
    option.initFrom(&control);
    option.text = caption;
    if (qobject_cast<QPushButton*>(&control))
        return control.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &control);
    if (qobject_cast<QRadioButton*>(&control))
        return control.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &control);
    return qobject_cast<QLabel*>(&control)->contentsRect();
}

TEST_F(OnScreen, EveryCaptionIsDrawnWhole) {
    for (const auto& [name, texts] : everyCaption()) {
        QWidget& control = form->control<QWidget>(name);
        const QFontMetricsF metrics(control.font(), &control);
        for (const QString& caption : texts) {
            SCOPED_TRACE(std::string(name) + " \"" + caption.toStdString() + "\"");
            const QRectF room = captionRoom(control, caption);
            EXPECT_LE(metrics.horizontalAdvance(caption), room.width());
            // Room for the letters' tops and tails, if not for the line's spacing.
            EXPECT_LE(metrics.ascent() + metrics.descent(), room.height());
        }
    }
}

TEST_F(OnScreen, ScreenshotOfTheIdleWindowIsKept) {
    const QImage shot = screenshot();
    EXPECT_EQ(shot.size(), onScreen().size());
    const QString folder = qEnvironmentVariable("CONVERTER_ARTIFACTS", "artifacts");
    QDir().mkpath(folder);
    const QString name = QString("%1/converter-window@%2x.png").arg(folder).arg(scale());
    EXPECT_TRUE(shot.save(name)) << "cannot write " << name.toStdString();
}

} // namespace
