/*
 * Builds the date bar above a day's photos and checks what its labels show, what a click reports
 * and what its setters keep to themselves. A signal spy is attached only after the bar is in its
 * start state, so it counts what the tested step sends and nothing from the setup. Each case makes
 * its own bar, and the skin is loaded once before them.
 */
#include "CPhotoTimeCheckBar.h"
#include "KitTestSupport.h"

#include <QSignalSpy>
#include <QtTest>

class TestPhotoDateBar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { KitTest::initSkin(); }
    void withoutBox();
    void clicks_data();
    void clicks();
    void settersAreSilent();
    void render();
};

void TestPhotoDateBar::withoutBox()
{
    QString date = QStringLiteral("2024-05-01");
    // With 0 as first argument the box stays invisible even in an exposed window; clicks() passes
    // 1 and uses the box.
    CPhotoTimeCheckBar bar(0, date);
    bar.SetPhotoNum(12);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QVERIFY(!bar.form().checkBox_currentDatePhoto->isVisible());
    QCOMPARE(bar.form().label_time->text(), date);
    QCOMPARE(bar.form().label_num->text(), QStringLiteral("12"));
    QCOMPARE(bar.form().label_photos->text(), QStringLiteral("photos"));
    QSignalSpy spy(&bar, &CPhotoTimeCheckBar::SignalCheckboxClicked);
    bar.EmitCheckSignals(true);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), date);
    QCOMPARE(spy.at(0).at(1).toBool(), true);
    QCOMPARE(bar.GetDate(), date);
}

void TestPhotoDateBar::clicks_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("after");
    // A plain tri-state QCheckBox steps from unchecked to partially checked, so this row needs the
    // bar to go straight to checked.
    QTest::newRow("unchecked") << int(Qt::Unchecked) << int(Qt::Checked);
    QTest::newRow("partial") << int(Qt::PartiallyChecked) << int(Qt::Checked);
    QTest::newRow("checked") << int(Qt::Checked) << int(Qt::Unchecked);
}

void TestPhotoDateBar::clicks()
{
    QFETCH(int, start);
    QFETCH(int, after);
    QString date = QStringLiteral("2023-12-24");
    CPhotoTimeCheckBar bar(1, date);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    bar.SetCheckState(Qt::PartiallyChecked); // the box is tri-state from now on
    bar.SetCheckState(Qt::CheckState(start));
    QSignalSpy spy(&bar, &CPhotoTimeCheckBar::SignalCheckboxClicked);
    bar.form().checkBox_currentDatePhoto->click();
    QCOMPARE(int(bar.form().checkBox_currentDatePhoto->checkState()), after);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).toBool(), after == Qt::Checked);
}

void TestPhotoDateBar::settersAreSilent()
{
    QString date = QStringLiteral("2022-01-01");
    CPhotoTimeCheckBar bar(1, date);
    QSignalSpy spy(&bar, &CPhotoTimeCheckBar::SignalCheckboxClicked);
    bar.SetCheckState(Qt::PartiallyChecked);
    // Partially checked counts as true here, so this getter cannot tell it from checked.
    QVERIFY(bar.GetCheckState());
    bar.SetChecked(false);
    QVERIFY(!bar.GetCheckState());
    bar.SetChecked(true);
    QCOMPARE(spy.count(), 0);
}

void TestPhotoDateBar::render()
{
    QString date = QStringLiteral("2022-01-01");
    CPhotoTimeCheckBar bar(1, date);
    bar.resize(483, 42);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    const QImage image = bar.grab().toImage();
    QCOMPARE(image.pixelColor(300, 3), QColor(0xE5, 0xF3, 0xFF));
    const QRect time(bar.form().label_time->pos(), bar.form().label_time->size());
    // One pixel unlike the background within the label's rectangle is enough to show that the date
    // was painted.
    QVERIFY(KitTest::anyPixelDiffers(image, time, qRgb(0xE5, 0xF3, 0xFF)));
}

QTEST_MAIN(TestPhotoDateBar)
#include "tst_photodatebar.moc"
