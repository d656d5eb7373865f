/*
 * Drives the kit's check box widgets with synthetic mouse events and compares states, signals,
 * geometry and drawn pixels. Qt Test calls initTestCase before the test slots, so the skin has its
 * font and image path by the time a widget is built. The click tests are table-driven: a slot
 * ending in _data adds the rows, and the slot of the same name runs once per row and fetches the
 * cells by column name. Each test builds its own widget on the stack, so the skin is the only
 * set-up they share. Spies are attached after the start state is set where only the click itself
 * should be counted.
 */
#include "CStrangeCheckbox.h"
#include "KZCustomCheckBox.h"
#include "KZStyleCheckBox.h"
#include "KZStyleCheckBoxSubImageWidget.h"
#include "KitTestSupport.h"

#include <QSignalSpy>
#include <QtTest>

// The test tables below store Qt::CheckState cells by meta-type, so the enum is declared to the
// meta-type system before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(Qt::CheckState)

class TestCheckBoxes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { KitTest::initSkin(); }
    void strangeClicks_data();
    void strangeClicks();
    void strangeDisabledIgnoresPresses();
    void strangeSetStateIsSilent();
    void strangeRender();
    void customBoxNeverStepsIntoPartial();
    void imageBoxClicks_data();
    void imageBoxClicks();
    void imageBoxPressOutside();
    void imageBoxPictures();
    void styleBoxSignals();
    void styleBoxParts();
};

// Each start state is tried twice, with a press on the square and with a click on the inner box,
// and both ways must end alike. Partial goes to Checked, as Unchecked does. The reported column is
// the bool carried by clicked: true when the box ends checked, false when it ends unchecked.
void TestCheckBoxes::strangeClicks_data()
{
    QTest::addColumn<Qt::CheckState>("start");
    QTest::addColumn<bool>("onInnerBox");
    QTest::addColumn<Qt::CheckState>("after");
    QTest::addColumn<bool>("reported");
    QTest::newRow("square: unchecked") << Qt::Unchecked << false << Qt::Checked << true;
    QTest::newRow("square: partial") << Qt::PartiallyChecked << false << Qt::Checked << true;
    QTest::newRow("square: checked") << Qt::Checked << false << Qt::Unchecked << false;
    QTest::newRow("box: unchecked") << Qt::Unchecked << true << Qt::Checked << true;
    QTest::newRow("box: partial") << Qt::PartiallyChecked << true << Qt::Checked << true;
    QTest::newRow("box: checked") << Qt::Checked << true << Qt::Unchecked << false;
}

void TestCheckBoxes::strangeClicks()
{
    QFETCH(Qt::CheckState, start);
    QFETCH(bool, onInnerBox);
    QFETCH(Qt::CheckState, after);
    QFETCH(bool, reported);
    CStrangeCheckbox square;
    square.show();
    QVERIFY(QTest::qWaitForWindowExposed(&square));
    // A stock tri-state QCheckBox steps from Unchecked to PartiallyChecked. With tri-state on, the
    // rows that start unchecked therefore prove that this widget skips the partial step.
    square.setCheckState(Qt::PartiallyChecked); // once partial: the box is tri-state now
    square.setCheckState(start);
    QSignalSpy clicked(&square, &CStrangeCheckbox::clicked);
    // The inner box needs a full click, press and release, at (6, 6) in its own coordinates. The
    // square reacts to the press alone, at (5, 5), which lies outside the inner box that begins at
    // (16, 16).
    if (onInnerBox)
        QTest::mouseClick(square.checkBox(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    else
        QTest::mousePress(&square, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(square.checkState(), after);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toBool(), reported);
    QCOMPARE(square.IsChecked(), after != Qt::Unchecked);
}

// Disabling the square reaches its inner box only, and the square itself still reports enabled. Qt
// therefore still delivers the press to it, so ignoring the press is up to the square's own
// handling and not to Qt's filter for disabled widgets.
void TestCheckBoxes::strangeDisabledIgnoresPresses()
{
    CStrangeCheckbox square;
    square.setEnabled(false);
    QVERIFY(!square.checkBox()->isEnabled());
    QVERIFY(square.isEnabled());
    QSignalSpy clicked(&square, &CStrangeCheckbox::clicked);
    QTest::mousePress(&square, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(square.checkState(), Qt::Unchecked);
    QCOMPARE(clicked.count(), 0);
}

// A state set from code changes what IsChecked returns but must not look like a user's click. The
// test also fixes the layout: a 12 x 12 inner box at (16, 16) ends at 28, two pixels short of the
// square's width of 30.
void TestCheckBoxes::strangeSetStateIsSilent()
{
    CStrangeCheckbox square;
    QSignalSpy clicked(&square, &CStrangeCheckbox::clicked);
    square.setCheckState(Qt::PartiallyChecked);
    // Partial counts as checked here; Unchecked is the one state for which IsChecked is expected
    // to be false.
    QVERIFY(square.IsChecked());
    square.setCheckState(Qt::Checked);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(square.width(), 30);
    QCOMPARE(square.checkBox()->geometry(), QRect(16, 16, 12, 12));
    QCOMPARE(square.checkBox()->focusPolicy(), Qt::NoFocus);
}

void TestCheckBoxes::strangeRender()
{
    CStrangeCheckbox square;
    square.SetBackgroundImage(QStringLiteral(":/Resources/kit_probe_blue.png"));
    square.setCheckState(Qt::Checked);
    square.show();
    QVERIFY(QTest::qWaitForWindowExposed(&square));
    const QImage image = square.grab().toImage();
    QCOMPARE(image.pixelColor(10, 10), QColor(Qt::blue)); // the category picture, 23 x 23
    QVERIFY(KitTest::hasImage(QStringLiteral("checkState5.png")));
    // Brought to the grab's pixel format so that both colours are read from the same
    // representation.
    const QImage checked
        = QImage(QStringLiteral(":/Resources/checkState5.png")).convertToFormat(image.format());
    // Cuts out the inner box, so its (6, 6) is (22, 22) in the grab. The expected colour comes
    // from the picture scaled to the same 12 x 12, which makes the two points correspond.
    const QImage box = image.copy(16, 16, 12, 12);
    QCOMPARE(box.pixelColor(6, 6), checked.scaled(12, 12).pixelColor(6, 6));
}

// Four clicks from Partial must give Checked, Unchecked, Checked, Unchecked. A stock tri-state box
// would give Checked, Unchecked, PartiallyChecked, Checked, so the third click is the one that
// tells them apart.
void TestCheckBoxes::customBoxNeverStepsIntoPartial()
{
    KZCustomCheckBox box;
    box.resize(40, 20);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setCheckState(Qt::PartiallyChecked);
    QList<Qt::CheckState> seen;
    for (int i = 0; i < 4; ++i) {
        box.click();
        seen << box.checkState();
    }
    QCOMPARE(
        seen, (QList<Qt::CheckState> { Qt::Checked, Qt::Unchecked, Qt::Checked, Qt::Unchecked }));
    QCOMPARE(box.font().pixelSize(), 13);
    QVERIFY(box.styleSheet().contains(
        QStringLiteral("checked {image: url(:/Resources/checkState2.png)")));
}

void TestCheckBoxes::imageBoxClicks_data()
{
    QTest::addColumn<Qt::CheckState>("start");
    QTest::addColumn<Qt::CheckState>("after");
    QTest::newRow("unchecked") << Qt::Unchecked << Qt::Checked;
    QTest::newRow("partial") << Qt::PartiallyChecked << Qt::Checked;
    QTest::newRow("checked") << Qt::Checked << Qt::Unchecked;
}

// One left click must emit stateChanged and then the plain clicked, each exactly once; the shared
// list records the order, which separate spies would not show. The bool overload carries the new
// state. A right click afterwards must leave that state alone.
void TestCheckBoxes::imageBoxClicks()
{
    QFETCH(Qt::CheckState, start);
    QFETCH(Qt::CheckState, after);
    KZStyleCheckBoxSubImageWidget box;
    box.resize(12, 12);
    box.setCheckState(start);
    QStringList order;
    connect(&box, &KZStyleCheckBoxSubImageWidget::stateChanged, [&](int) { order << "state"; });
    connect(&box, QOverload<>::of(&KZStyleCheckBoxSubImageWidget::clicked),
        [&] { order << "clicked"; });
    QSignalSpy value(&box, QOverload<bool>::of(&KZStyleCheckBoxSubImageWidget::clicked));
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(box.checkState(), after);
    QCOMPARE(order, (QStringList { "state", "clicked" }));
    QCOMPARE(value.count(), 1);
    QCOMPARE(value.at(0).at(0).toBool(), after == Qt::Checked);
    QTest::mouseClick(&box, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(box.checkState(), after);
}

// A release at x = 30 is beyond the 12 pixel wide box, so the press is dropped without a state
// change or a signal. Setting a state from code differs from a stock QCheckBox, which emits
// stateChanged only when the state really changes.
void TestCheckBoxes::imageBoxPressOutside()
{
    KZStyleCheckBoxSubImageWidget box;
    box.resize(12, 12);
    QSignalSpy state(&box, &KZStyleCheckBoxSubImageWidget::stateChanged);
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(&box, Qt::LeftButton, Qt::NoModifier, QPoint(30, 5));
    QCOMPARE(box.checkState(), Qt::Unchecked);
    QCOMPARE(state.count(), 0);
    box.setCheckState(Qt::Unchecked); // same state: still reported
    QCOMPARE(state.count(), 1);
}

// Green is passed only once, as the third picture, so seeing it after setCheckState ties that
// argument to the checked state. KitTest::render starts from a transparent image and draws no
// window background, so alpha 0 means that nothing was painted at that point.
void TestCheckBoxes::imageBoxPictures()
{
    const QString red = QStringLiteral(":/Resources/kit_probe_red.png");
    const QString blue = QStringLiteral(":/Resources/kit_probe_blue.png");
    const QString green = QStringLiteral(":/Resources/kit_probe_green.png");
    KZStyleCheckBoxSubImageWidget box;
    box.resize(12, 12);
    box.SetImages(red, blue, green, blue, red, red);
    QCOMPARE(KitTest::render(&box).pixelColor(2, 2), QColor(Qt::red));
    QCOMPARE(KitTest::render(&box).pixelColor(10, 10).alpha(), 0); // unscaled 8 x 8
    box.setCheckState(Qt::Checked);
    QCOMPARE(KitTest::render(&box).pixelColor(2, 2), QColor(Qt::green));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&box, &enter);
    QCOMPARE(KitTest::render(&box).pixelColor(2, 2), QColor(Qt::red));
    // With mouse handling switched off the Leave event is not acted on, so the hover set by the
    // earlier Enter stays.
    box.SetMousePassHandle(false);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&box, &leave);
    QVERIFY(box.isHovered());
}

// The plain clicked comes with every click. The bool overload is used until an index is set; after
// setIndex(4, true), clickedId takes its place and carries the state and the index. The first
// click checks the box and the second unchecks it, hence false and 4.
void TestCheckBoxes::styleBoxSignals()
{
    KZStyleCheckBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QWidget* button = box.form().widgetCheckBoxButton;
    QSignalSpy plain(&box, QOverload<>::of(&KZStyleCheckBox::clicked));
    QSignalSpy value(&box, QOverload<bool>::of(&KZStyleCheckBox::clicked));
    QSignalSpy withId(&box, &KZStyleCheckBox::clickedId);
    QSignalSpy state(&box, &KZStyleCheckBox::stateChanged);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(value.count(), 1);
    QCOMPARE(withId.count(), 0);

    box.setIndex(4, true);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(plain.count(), 2);
    QCOMPARE(value.count(), 1);
    QCOMPARE(withId.count(), 1);
    QCOMPARE(withId.at(0).at(0).toBool(), false);
    QCOMPARE(withId.at(0).at(1).toInt(), 4);

    // A change from code adds the third stateChanged after the two clicks, but no further clicked.
    box.setChecked(true);
    QCOMPARE(box.checkState(), Qt::Checked);
    QCOMPARE(state.count(), 3);
    QCOMPARE(plain.count(), 2);
}

// The box is never shown, so the test asks isHidden, which tells explicit hiding; isVisible would
// be false for all the children. Icon and text labels start hidden, appear once they are given
// content and hide again when it is taken away.
void TestCheckBoxes::styleBoxParts()
{
    KZStyleCheckBox box;
    const Ui_KZStyleCheckBox& ui = box.form();
    QVERIFY(ui.labelIcon->isHidden());
    QVERIFY(ui.labelText->isHidden());
    QVERIFY(!ui.widgetCheckBoxButton->isHidden());
    QCOMPARE(ui.widgetCheckBoxButton->size(), QSize(12, 12));
    box.SetIcon(QStringLiteral(":/Resources/kit_probe_red.png"));
    box.SetText(QStringLiteral("Messages"));
    QVERIFY(!ui.labelIcon->isHidden());
    QVERIFY(!ui.labelText->isHidden());
    box.SetIcon(QString());
    box.SetText(QString());
    QVERIFY(ui.labelIcon->isHidden());
    QVERIFY(ui.labelText->isHidden());
    box.setHideCheckBox();
    QVERIFY(ui.widgetCheckBoxButton->isHidden());
    // The size is applied even while the button is hidden.
    box.SetCheckBoxButtonSize(QSize(16, 16));
    QCOMPARE(ui.widgetCheckBoxButton->size(), QSize(16, 16));
}

// Supplies main with a QApplication, which the widgets need. The .moc include after it is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestCheckBoxes)
#include "tst_checkboxes.moc"
