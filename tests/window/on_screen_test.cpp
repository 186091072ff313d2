// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it appears on a real X server with no window manager, at the scale that
// QT_SCALE_FACTOR sets, in the style, with the desktop's font and in the language that the
// environment gives: its size, where each control is drawn, the Tab order under the real
// keyboard, every caption whole, and a screenshot kept as an artefact.

#include "lifetime/startup.h"
#include "runtime/locale_notation.h"
#include "support/content_fit.h"
#include "support/design_places.h"
#include "support/drawn_design.h"
#include "support/expected_window.h"
#include "support/installed_languages.h"
#include "support/window_fixture.h"
#include "support/xvfb_test_main.h"

#include <QApplication>
#include <QDir>
#include <QGlyphRun>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <cmath>
#include <vector>

namespace {

using xsession::Rect;

constexpr int patienceMs = 10000;

// Device pixels per pixel of the window.
double scale() {
    return qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
}

QRect toQRect(const Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

// In the language the environment asks for, installed before the window is made, and with its
// locale's way of writing numbers, as the program takes both from the environment.
class OnScreen : private InstalledLanguages, public WindowTest {
  protected:
    OnScreen() : WindowTest(nullptr, runtime::userNotation()) {}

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

    // The colour of a text box's field in the style's palette.
    QColor fieldColour() const {
        return form->control<QWidget>("Text1").palette().color(QPalette::Base);
    }

    // What the X server shows of the window once Qt has painted it there.
    QImage screenshot() const {
        QImage shot;
        // Painted once the value box's field is there.
        const QPoint field =
            drawnAt(form->control<QWidget>("Text1")).center() - onScreen().topLeft();
        const bool painted = QTest::qWaitFor(
            [&] {
                shot = QGuiApplication::primaryScreen()->grabWindow(form->winId()).toImage();
                return shot.pixelColor(field) == fieldColour();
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
    const QSize clientSize = form->centralWidget()->size();
    EXPECT_TRUE(DrawnTwip(clientSize).proportional());
    EXPECT_NEAR(window.width(), clientSize.width() * scale(), 1);
    EXPECT_GT(client.y(), window.y()) << "no menu bar above the client area";
    EXPECT_NEAR(window.bottom() + 1 - client.y(), clientSize.height() * scale(), 1);
    EXPECT_EQ(form->windowTitle(), expected::window.caption);
}

TEST_F(OnScreen, EveryControlIsDrawnWhereTheDesignSays) {
    const QWidget& client = *form->centralWidget();
    // The client area as the X server shows it: from its corner to the window's.
    expectEveryControlAtItsDesignPlace(client, lookAsStarted(client),
                                       QRect(clientOrigin(), onScreen().bottomRight()));

    // The text boxes' fields fill their rectangles but for a thin frame, whose corners a style
    // may round.
    const QImage shot = screenshot();
    const QPoint window = onScreen().topLeft();
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        SCOPED_TRACE(name);
        const QRect box = drawnAt(form->control<QWidget>(name)).translated(-window);
        const int frame = static_cast<int>(std::ceil(2 * scale()));
        const QRect field = box.adjusted(frame, frame, -frame, -frame);
        const QPoint middle = field.center();
        for (const QPoint edge :
             {QPoint(field.left(), middle.y()), QPoint(field.right(), middle.y()),
              QPoint(middle.x(), field.top()), QPoint(middle.x(), field.bottom())})
            EXPECT_EQ(shot.pixelColor(edge), fieldColour()) << "at " << edge.x() << "," << edge.y();
        EXPECT_NE(shot.pixelColor(box.topLeft() - QPoint(1, 1)), fieldColour());
    }
}

TEST_F(OnScreen, TabFollowsTheTabIndexesWithAndWithoutTheOuncesBox) {
    testScreen().focus(windowId());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get(), patienceMs));
    ASSERT_EQ(QApplication::focusWidget(), &form->control<QWidget>("Text1"));

    // From Text1 to the mode buttons, which Tab enters at the selected one.
    const std::vector<std::string_view> stops = expected::tabStops(true);
    QStringList path, expectedPath;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        path << tab();
        expectedPath << QString::fromUtf8(stops[i].data(), qsizetype(stops[i].size()));
    }
    EXPECT_EQ(path, expectedPath);

    // Mode 1 hides the ounces box.
    selectMode(1);
    form->control<QWidget>("Text1").setFocus();
    EXPECT_EQ(tab().toStdString(), expected::tabStops(false)[1])
        << "the hidden ounces box took the focus";
}

// As the style lays each control out, its circle and every caption it is ever given are whole
// in the part of it that the window shows.
TEST_F(OnScreen, EveryCaptionIsDrawnWhole) {
    for (const auto& [name, captions] : everyCaptionShown(form->services()))
        for (const QString& caption : captions) {
            SCOPED_TRACE(name + " \"" + caption.toStdString() + "\"");
            EXPECT_EQ(cutContent(form->control<QWidget>(name), caption),
                      std::vector<std::string>{});
        }
}

// Scripts a user may type, which no face of the desktop's family has: each glyph the boxes draw
// comes from a face that has its character, as fontconfig finds it, never the missing glyph.
// The screenshot is kept as converter-window-scripts@<scale>x.png, the look named as in the
// idle window's.
TEST_F(OnScreen, HindiAndThaiInTheBoxesAreDrawnByFacesThatHaveThem) {
    selectMode(3);
    const std::pair<const char*, QString> typed[] = {{"Text1", "क्षत्रिय हिन्दी"},
                                                     {"Text2", "ภาษาไทย น้ำ"}};
    for (const auto& [name, text] : typed) {
        auto& box = form->control<QLineEdit>(name);
        box.setText(text);
        QTextLayout layout(text, box.font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns())
            EXPECT_FALSE(run.glyphIndexes().contains(0))
                << name << ": the missing glyph of " << run.rawFont().familyName().toStdString();
    }
    // Once the X server shows the text in both boxes: ink in each field.
    QImage shot;
    auto inked = [&](const char* box) {
        const QRect field = drawnAt(form->control<QWidget>(box)).translated(-onScreen().topLeft());
        const int frame = static_cast<int>(std::ceil(2 * scale()));
        for (int y = field.top() + frame; y <= field.bottom() - frame; ++y)
            for (int x = field.left() + frame; x <= field.right() - frame; ++x)
                if (shot.pixelColor(x, y).lightness() < 128)
                    return true;
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            shot = QGuiApplication::primaryScreen()->grabWindow(form->winId()).toImage();
            return inked("Text1") && inked("Text2");
        },
        patienceMs))
        << "the typed text was never drawn on screen";
    const QString folder = qEnvironmentVariable("CONVERTER_ARTIFACTS", "artifacts");
    QDir().mkpath(folder);
    const QString look = qEnvironmentVariable("CONVERTER_LOOK");
    const QString name = QString("%1/converter-window-scripts%2@%3x.png")
                             .arg(folder, look.isEmpty() ? "" : "-" + look)
                             .arg(scale());
    EXPECT_TRUE(shot.save(name)) << "cannot write " << name.toStdString();
}

TEST_F(OnScreen, ScreenshotOfTheIdleWindowIsKept) {
    const QImage shot = screenshot();
    EXPECT_EQ(shot.size(), onScreen().size());
    const QString folder = qEnvironmentVariable("CONVERTER_ARTIFACTS", "artifacts");
    QDir().mkpath(folder);
    const QString look = qEnvironmentVariable("CONVERTER_LOOK");
    const QString name = QString("%1/converter-window%2@%3x.png")
                             .arg(folder, look.isEmpty() ? "" : "-" + look)
                             .arg(scale());
    EXPECT_TRUE(shot.save(name)) << "cannot write " << name.toStdString();
}

} // namespace
