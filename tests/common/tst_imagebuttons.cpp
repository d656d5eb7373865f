/*
 * Tests two picture buttons, KZStyleButton and KZCustomNOButton, by sending them mouse, hover, key
 * and focus events and looking at signals, state and the colour drawn. Three probe pictures in
 * plain red, blue and green stand for the states, so one pixel is enough to tell which picture was
 * painted. The helpers enter, leave and centre do that work for both buttons. KZCustomNOButton
 * also keeps a rest state to which it returns when the pointer leaves, and can open a line edit
 * for its caption.
 */
#include "KZCustomNOButton.h"
#include "KZStyleButton.h"
#include "KitTestSupport.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

// Full resource paths, as setImages and setIcons take them. SetCustomButtonBkFileName is given
// bare file names instead.
static const QString kRed = QStringLiteral(":/Resources/kit_probe_red.png");
static const QString kBlue = QStringLiteral(":/Resources/kit_probe_blue.png");
static const QString kGreen = QStringLiteral(":/Resources/kit_probe_green.png");

// Sends the hover event straight to the widget and handles it before returning, so the result does
// not depend on where the real pointer is.
static void enter(QWidget* w)
{
    QEvent e(QEvent::Enter);
    QCoreApplication::sendEvent(w, &e);
}

static void leave(QWidget* w)
{
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(w, &e);
}

// Renders anew at each call, so it shows the picture for the widget's present state and needs no
// shown window.
static QColor centre(QWidget* w)
{
    return KitTest::render(w).pixelColor(w->width() / 2, w->height() / 2);
}

class TestImageButtons : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { KitTest::initSkin(); }
    void styleButtonClicks_data();
    void styleButtonClicks();
    void styleButtonPictures();
    void styleButtonDisabledKeepsLastPicture();
    void customButtonStates();
    void customButtonFallsBackToStandard();
    void customButtonClicks();
    void customButtonIgnoresKeys();
    void customButtonText();
    void customButtonEditor();
};

// The button travels as an int, which the meta-type system knows without a declaration, and is
// cast back in the test. The release at x = 200 is outside the 90 pixel wide button and must not
// count as a click.
void TestImageButtons::styleButtonClicks_data()
{
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<int>("buttonValue");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");
    QTest::newRow("inside") << true << int(Qt::LeftButton) << QPoint(10, 10) << 1;
    QTest::newRow("outside") << true << int(Qt::LeftButton) << QPoint(200, 10) << 0;
    QTest::newRow("right button") << true << int(Qt::RightButton) << QPoint(10, 10) << 0;
    QTest::newRow("plain button clicks") << false << int(Qt::LeftButton) << QPoint(10, 10) << 1;
}

void TestImageButtons::styleButtonClicks()
{
    QFETCH(bool, pictures);
    QFETCH(int, buttonValue);
    const Qt::MouseButton button = Qt::MouseButton(buttonValue);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);
    KZStyleButton b;
    b.resize(90, 30);
    if (pictures)
        b.setImages(kRed, kBlue, kGreen);
    QSignalSpy clicked(&b, &QPushButton::clicked);
    QSignalSpy pressed(&b, &QPushButton::pressed);
    QTest::mousePress(&b, button, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(&b, button, Qt::NoModifier, releaseAt);
    QCOMPARE(clicked.count(), clicks);
    // Unlike a stock QPushButton, which emits pressed on a left press, this one reports only the
    // finished click, whether or not it has pictures.
    QCOMPARE(pressed.count(), 0);
}

// The three pictures stand for normal, hover and pressed, in that order. After the release the
// button shows hover and not normal, because the pointer has not left yet; only leave brings red
// back.
void TestImageButtons::styleButtonPictures()
{
    KZStyleButton b;
    b.resize(40, 20);
    QSignalSpy entered(&b, &KZStyleButton::mouseEnter);
    b.setImages(kRed, kBlue, kGreen);
    QCOMPARE(centre(&b), QColor(Qt::red));
    enter(&b);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(centre(&b), QColor(Qt::blue));
    QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(centre(&b), QColor(Qt::green));
    QTest::mouseRelease(&b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(centre(&b), QColor(Qt::blue));
    leave(&b);
    QCOMPARE(centre(&b), QColor(Qt::red));

    // Icon mode: the picture at (1, 1) at its own 8 x 8 size, the rest untouched.
    b.setIcons(kBlue, kBlue, kBlue);
    const QImage image = KitTest::render(&b);
    QCOMPARE(image.pixelColor(4, 4), QColor(Qt::blue));
    // The icon covers pixels 1 to 8 in both directions, so x = 30 is well outside it.
    QVERIFY(image.pixelColor(30, 2) != QColor(Qt::blue));
}

// With three pictures there is none for the disabled state, so the hover picture shown last stays.
// A fourth picture supplies one, and it is drawn at once since the button is already disabled.
void TestImageButtons::styleButtonDisabledKeepsLastPicture()
{
    KZStyleButton b;
    b.resize(40, 20);
    b.setImages(kRed, kBlue, kGreen);
    enter(&b);
    b.setEnabled(false);
    QCOMPARE(centre(&b), QColor(Qt::blue));
    b.setImages(kRed, kBlue, kGreen, kGreen);
    QCOMPARE(centre(&b), QColor(Qt::green));
}

// Follows the painted state and the rest state side by side. Enter and leave switch an ordinary
// button between hover and normal, while a selected one ignores enter and falls back to selected
// after a press.
void TestImageButtons::customButtonStates()
{
    KZCustomNOButton b;
    b.SetCustomButtonGeometry(60, 30);
    QCOMPARE(b.size(), QSize(60, 30));
    b.SetCustomButtonBkFileName("kit_probe_red.png", "kit_probe_blue.png", "kit_probe_green.png",
        "kit_probe_blue.png", "kit_probe_green.png");
    enter(&b);
    QCOMPARE(b.GetBtnState(), BS_HOVER);
    leave(&b);
    QCOMPARE(b.GetBtnState(), BS_NORMAL);

    // A selected tab: no hover on enter, pressed on press, selected again on leave.
    b.SetBtnState(BS_SELECTED);
    enter(&b);
    QCOMPARE(b.GetBtnState(), BS_SELECTED);
    QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(b.GetBtnState(), BS_PRESSED);
    QCOMPARE(centre(&b), QColor(Qt::green));
    leave(&b);
    QCOMPARE(b.GetBtnState(), BS_SELECTED);
    QCOMPARE(centre(&b), QColor(Qt::blue));

    // Setting the state already painted keeps the resting state.
    QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The button is already painted as pressed, so this call must not turn pressed into the rest
    // state; otherwise the next leave would no longer bring the selection back.
    b.SetBtnState(BS_PRESSED);
    QCOMPARE(b.GetRestState(), BS_SELECTED);
    // Disabling overwrites the rest state too, which is why a later leave cannot revive the
    // button. Enabling then gives normal: the earlier selection is not restored.
    b.SetCustomButtonEnable(false);
    QCOMPARE(b.GetBtnState(), BS_DISABLED);
    QCOMPARE(b.GetRestState(), BS_DISABLED);
    leave(&b);
    QCOMPARE(b.GetBtnState(), BS_DISABLED);
    b.SetCustomButtonEnable(true);
    QCOMPARE(b.GetBtnState(), BS_NORMAL);
}

// The first picture belongs to the normal state alone: after enter and after a press the centre
// must no longer be red. The test fixes only that, not the look that takes its place.
void TestImageButtons::customButtonFallsBackToStandard()
{
    KZCustomNOButton b;
    b.resize(40, 20);
    b.SetCustomButtonBkFileName("kit_probe_red.png", "", "", "", "");
    QCOMPARE(centre(&b), QColor(Qt::red));
    enter(&b);
    QVERIFY(centre(&b) != QColor(Qt::red));
    QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(centre(&b) != QColor(Qt::red));
}

// The signal carries the index set beforehand, here 3. Right clicks count only after
// SetClickAnyButton(true). The last release, at x = 90 on a 60 pixel wide button, is outside and
// leaves the count at 2.
void TestImageButtons::customButtonClicks()
{
    KZCustomNOButton b;
    b.resize(60, 30);
    b.SetIndex(3);
    QSignalSpy index(&b, &KZCustomNOButton::signalClickBtn);
    QTest::mouseClick(&b, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(index.count(), 0);
    QTest::mouseClick(&b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(index.count(), 1);
    QCOMPARE(index.at(0).at(0).toInt(), 3);
    // Still pressed after the click is over: the release does not reset the state, and no leave
    // has followed.
    QCOMPARE(b.GetBtnState(), BS_PRESSED);
    b.SetClickAnyButton(true);
    QTest::mouseClick(&b, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(index.count(), 2);
    QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(&b, Qt::LeftButton, Qt::NoModifier, QPoint(90, 5));
    QCOMPARE(index.count(), 2);
}

// A stock QPushButton clicks on Space when it has the focus. The button is shown and focused
// first, so the count of zero comes from the button's own key handling.
void TestImageButtons::customButtonIgnoresKeys()
{
    KZCustomNOButton b;
    b.resize(60, 30);
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    b.setFocus();
    QSignalSpy clicked(&b, &QPushButton::clicked);
    QTest::keyClick(&b, Qt::Key_Return);
    QTest::keyClick(&b, Qt::Key_Space);
    QTest::keyClick(&b, Qt::Key_Escape);
    QCOMPARE(clicked.count(), 0);
}

void TestImageButtons::customButtonText()
{
    KZCustomNOButton b;
    b.resize(90, 30);
    b.SetCustomButtonBkFileName("kit_probe_blue.png", "", "", "", "");
    // White for all five states, so the search below does not depend on which state is painted.
    b.SetCustomButtonTextColor(Qt::white, Qt::white, Qt::white, Qt::white, Qt::white);
    b.SetCustomButtonTextPos(QRect(0, 0, 90, 30));
    b.setText(QStringLiteral("OK"));
    QCOMPARE(b.font().pixelSize(), 13);
    const QImage image = KitTest::render(&b);
    bool white = false;
    // Pure blue has no red part, so a red value above 200 can only come from the caption. The
    // threshold, in place of exact white, allows for smoothed glyph edges. The search ends at the
    // first hit.
    for (int x = 0; x < 90 && !white; ++x)
        for (int y = 0; y < 30 && !white; ++y)
            white = qRed(image.pixel(x, y)) > 200;
    QVERIFY(white); // the caption is drawn in its state's colour
    QCOMPARE(image.pixelColor(2, 2), QColor(Qt::blue));
}

// A double click opens the editor only once the edit mark is set. The field begins 30 pixels from
// the left and fills the rest of the button: 120 - 30 = 90.
void TestImageButtons::customButtonEditor()
{
    KZCustomNOButton b;
    b.resize(120, 30);
    b.setText(QStringLiteral("Photos"));
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QTest::mouseDClick(&b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(!b.findChild<QLineEdit*>()); // no edit mark: nothing opens

    QSignalSpy changed(&b, &KZCustomNOButton::signalTextChange);
    b.SetEditMark(true);
    QTest::mouseDClick(&b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QLineEdit* edit = b.findChild<QLineEdit*>();
    QVERIFY(edit);
    QCOMPARE(edit->geometry(), QRect(30, 0, 90, 30));
    QCOMPARE(edit->text(), QStringLiteral("Photos"));
    edit->setText(QStringLiteral("Holiday"));
    // Losing the focus is what commits the text. The event is sent by hand, so the result does not
    // depend on window activation, and the edit pointer is not used after it.
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(edit, &out);
    QCOMPARE(b.text(), QStringLiteral("Holiday"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("Holiday"));
}

QTEST_MAIN(TestImageButtons)
#include "tst_imagebuttons.moc"
