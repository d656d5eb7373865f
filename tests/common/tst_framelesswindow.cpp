/*
 * Tests the parts of a window that draws its own frame: the bar that drags it, the title with its
 * close button, the dialog's shadow effect and the painted shadow margin. Drags are simulated by
 * sending a press, a hand-made move event and a release to the bar, then comparing the window's
 * position. Bar and title learn which window they act on through setEnabledMouseDrag, so until
 * that call they leave the window alone. Painting is checked by pixel on images from
 * KitTest::render.
 */
#include "KZStyleButton.h"
#include "KZStyleDialog.h"
#include "KZStyleShadow.h"
#include "KZStyleWidget.h"
#include "KZStyleWidgetTitle.h"
#include "KitTestSupport.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QtTest>

class TestFramelessWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { KitTest::initSkin(); }
    void dragMovesTarget();
    void dragNeedsLeftButtonAndSwitch();
    void titleBarParts();
    void closeButtonClosesTarget();
    void dialogFrame();
    void shadowPaint();
    void opaqueMarginWithoutCompositing();
    void backgroundPicture();
};

// With the window at (100, 100), the bar begins at (105, 105) and the press lands at (125, 115).
// The cursor goes on by (40, 30) to (165, 145). Taking off the bar's offset (5, 5) and the press
// point (20, 10) gives (140, 130), so the window has moved by exactly the cursor's way. The
// frameless flag matters: with a system frame, pos() would include the frame and the sum would not
// hold.
void TestFramelessWindow::dragMovesTarget()
{
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.resize(300, 200);
    KZStyleWidget* bar = new KZStyleWidget(&window);
    bar->setGeometry(5, 5, 290, 30);
    // The offset must equal the bar's place inside the window, here the (5, 5) of its geometry;
    // otherwise the window would jump by the difference when the drag starts.
    bar->setEnabledMouseDrag(&window, QPoint(5, 5), true);
    QVERIFY(bar->hasMouseTracking());
    window.move(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QPoint press(20, 10);
    const QPoint globalCursor = bar->mapToGlobal(press) + QPoint(40, 30);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, press);
    // Only the global position differs from the press; the local one stays the same, so the drag
    // has to follow global coordinates. A move event names no button of its own and lists the held
    // ones separately.
    QMouseEvent move(QEvent::MouseMove, QPointF(press), QPointF(globalCursor), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &move);
    // The point under the cursor stays under it: the window moves by the cursor's way.
    QCOMPARE(window.pos(), globalCursor - QPoint(5, 5) - press);
    QCOMPARE(bar->mapToGlobal(press), globalCursor);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, press);
}

void TestFramelessWindow::dragNeedsLeftButtonAndSwitch()
{
    QWidget window;
    window.resize(200, 100);
    KZStyleWidget* bar = new KZStyleWidget(&window);
    bar->setGeometry(0, 0, 200, 30);
    window.move(50, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Read back after exposure and not assumed to be (50, 50), since the window system may place
    // the window elsewhere.
    const QPoint start = window.pos();

    // A whole drag attempt with a cursor way of (50, 50). If one of the conditions were not
    // checked by the bar, the window would visibly leave its start position.
    auto dragBy = [&](Qt::MouseButton button, Qt::MouseButtons held) {
        QTest::mousePress(bar, button, Qt::NoModifier, QPoint(10, 10));
        QMouseEvent move(QEvent::MouseMove, QPointF(10, 10),
            QPointF(bar->mapToGlobal(QPoint(60, 60))), Qt::NoButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &move);
        QTest::mouseRelease(bar, button, Qt::NoModifier, QPoint(10, 10));
    };

    dragBy(Qt::LeftButton, Qt::LeftButton); // drag is off by default
    QCOMPARE(window.pos(), start);

    // The drag is now on, so the right button is the only reason left for the window to stay.
    bar->setEnabledMouseDrag(&window, QPoint(0, 0), true);
    dragBy(Qt::RightButton, Qt::RightButton);
    QCOMPARE(window.pos(), start);

    // After a release, a move without a button moves nothing.
    QMouseEvent idle(QEvent::MouseMove, QPointF(10, 10), QPointF(bar->mapToGlobal(QPoint(90, 90))),
        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &idle);
    QCOMPARE(window.pos(), start);
}

// Covers the state before any set-up: hidden logo, a 12 x 12 close button and a default caption
// that setText replaces. Positions are read only once the title is shown at 400 pixels, because
// the layout places the children then.
void TestFramelessWindow::titleBarParts()
{
    KZStyleWidgetTitle title;
    QVERIFY(title.logoLabel()->isHidden());
    QCOMPARE(title.closeButton()->size(), QSize(12, 12));
    QCOMPARE(title.titleLabel()->text(), QStringLiteral("Vestrel Kadro_Mac_wuol"));
    title.setText(QStringLiteral("Export"));
    QCOMPARE(title.titleLabel()->text(), QStringLiteral("Export"));
    title.ClearLogo();
    QVERIFY(title.logoLabel()->pixmap(Qt::ReturnByValue).isNull());

    // The close button sits at the left edge, the title between the spacers.
    title.resize(400, 32);
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    QCOMPARE(title.closeButton()->x(), 12);
    QVERIFY(title.titleLabel()->x() > 100);
}

// The window given to setEnabledMouseDrag is not only the one to drag but also the one the close
// button closes. The same click is made before and after that call, so the target alone accounts
// for the difference.
void TestFramelessWindow::closeButtonClosesTarget()
{
    QWidget window;
    KZStyleWidgetTitle* title = new KZStyleWidgetTitle(&window);
    window.resize(300, 60);
    title->setGeometry(5, 5, 290, 32);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Without a target the close button does nothing.
    QTest::mouseClick(title->closeButton(), Qt::LeftButton);
    QVERIFY(window.isVisible());

    title->setEnabledMouseDrag(&window, QPoint(5, 5), true);
    QTest::mouseClick(title->closeButton(), Qt::LeftButton);
    QVERIFY(!window.isVisible());
}

void TestFramelessWindow::dialogFrame()
{
    KZStyleDialog dialog;
    // Masked, so every bit of 0xe800 must be set while other window flags may be present too.
    QCOMPARE(int(dialog.windowFlags() & 0xe800), 0xe800);
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    auto* effect = qobject_cast<QGraphicsDropShadowEffect*>(dialog.graphicsEffect());
    // QVERIFY leaves the test function on failure, which keeps the lines below from using a null
    // effect.
    QVERIFY(effect);
    QCOMPARE(effect->color(), QColor(62, 137, 255, 20));
    QCOMPARE(effect->blurRadius(), 10.0);
    QCOMPARE(effect->offset(), QPointF(0, 0));
}

// A bare widget whose paint event does nothing but call KZStyleShadow::Paint, so the shadow can be
// examined without a dialog and its children. The flag is read at each paint and must be set
// before rendering.
class ShadowProbe : public QWidget {
public:
    bool m_bTranslucent = true;

protected:
    void paintEvent(QPaintEvent*) override { KZStyleShadow::Paint(this, m_bTranslucent); }
};

// At 100 x 50 a margin of 5 on each side leaves the 90 x 40 face. Along x = 50 the outlines lie
// above it: alpha is higher at y = 4 than at y = 1 and lower still at y = 0. More blue than red
// shows that the outlines are tinted and not grey.
void TestFramelessWindow::shadowPaint()
{
    ShadowProbe probe;
    probe.resize(100, 50);
    const QImage image = KitTest::render(&probe);
    // The white face (5, 5, 90, 40).
    QCOMPARE(image.pixelColor(50, 25), QColor(Qt::white));
    QCOMPARE(image.pixelColor(10, 10), QColor(Qt::white));
    // The outlines run out to (1, 1, 98, 48) and fade outwards; the corner stays clear.
    const QColor inner = image.pixelColor(50, 4);
    const QColor outer = image.pixelColor(50, 1);
    QVERIFY(inner.alpha() > outer.alpha());
    QVERIFY(outer.alpha() > 0);
    QVERIFY(inner.blue() > inner.red());
    QVERIFY(image.pixelColor(50, 0).alpha() < outer.alpha());
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
}

// Without compositing the margin is the face's white, the outlines drawn on
// it: nothing is left translucent to come out black.
void TestFramelessWindow::opaqueMarginWithoutCompositing()
{
    ShadowProbe probe;
    probe.m_bTranslucent = false;
    probe.resize(100, 50);
    const QImage image = KitTest::render(&probe);
    // Two corners, the top edge, two outline rows and the face: each must be fully opaque, since
    // the margin has white beneath the outlines in this mode.
    for (const QPoint& obAt : { QPoint(0, 0), QPoint(50, 0), QPoint(50, 1), QPoint(50, 4),
             QPoint(99, 49), QPoint(50, 25) })
        QCOMPARE(image.pixelColor(obAt).alpha(), 255);
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
    const QColor outline = image.pixelColor(50, 4);
    QVERIFY(outline.blue() > outline.red());
    // Offscreen keeps the alpha: the windows stay translucent there.
    QVERIFY(KZStyleShadow::Compositing());
}

// Without a picture the widget paints nothing of its own. With one, two opposite corners are red,
// so the picture covers the widget's full area and is not left at its small natural size.
void TestFramelessWindow::backgroundPicture()
{
    KZStyleWidget widget;
    widget.resize(40, 20);
    QCOMPARE(KitTest::render(&widget).pixelColor(20, 10).alpha(), 0);
    widget.setBackgroundImage(QStringLiteral(":/Resources/kit_probe_red.png"));
    const QImage image = KitTest::render(&widget);
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(image.pixelColor(39, 19), QColor(Qt::red));
}

QTEST_MAIN(TestFramelessWindow)
#include "tst_framelesswindow.moc"
