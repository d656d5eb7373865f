/*
 * Checks the device card: how a long name is shortened, how byte counts become texts, and how the
 * free share becomes a sector of the ring. The ring is tested on its own, first through the pure
 * angle calculation in FreeSpan and then by reading pixels from a rendered widget. The card is
 * tested through the labels and legend rows of its form after SetInfo. The texts, spans and
 * colours are table-driven, with rows for missing, full and oversized values.
 */
#include "DeviceInfoWidget.h"
#include "FanShapedWidget.h"
#include "KitTestSupport.h"

#include <QFontMetrics>
#include <QtTest>
#include <limits>

// 1,073,741,824 bytes. The unsigned long long type keeps products such as 64 * GiB from
// overflowing 32 bits.
static const unsigned long long GiB = 1ull << 30;

class TestDeviceInfo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { KitTest::initSkin(); }
    void nameCut();
    void texts_data();
    void texts();
    void freeSpan_data();
    void freeSpan();
    void ringColours_data();
    void ringColours();
    void secondCallReplaces();
};

void TestDeviceInfo::nameCut()
{
    // The widths measured here are meaningful only while iPhoneNameCut measures with the same
    // font, so both must change together.
    QFont font(QStringLiteral("Avenir"), -1, 50, false);
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    QString name;
    // Stops at the longest run of 'i' still under 175 pixels; one more would reach the limit. That
    // puts the uncut case right at the boundary, whatever font the system supplies.
    while (metrics.horizontalAdvance(name + QLatin1Char('i')) < 175)
        name += QLatin1Char('i');
    QVERIFY(metrics.horizontalAdvance(name) < 175);
    QCOMPARE(iPhoneNameCut(name), name); // below 175 px: whole

    // Too long by several wide letters, so the name is cut in the middle: the start and the
    // closing "iPhone" survive around an ellipsis (U+2026), and the result fits into 175 pixels
    // again.
    const QString longName = name + QStringLiteral("WWWW iPhone");
    const QString cut = iPhoneNameCut(longName);
    QVERIFY(cut != longName);
    QVERIFY(cut.contains(QChar(0x2026)));
    QVERIFY(metrics.horizontalAdvance(cut) <= 175);
    QVERIFY(cut.startsWith(QLatin1Char('i')));
    QVERIFY(cut.endsWith(QStringLiteral("iPhone")));
}

// Used is total minus free, with 2^30 bytes to the GB: 64 - 20 = 44. In the last row 59 * GiB +
// GiB / 2 is 59.5 GB, and 1023 free bytes are too few to show in either text. Arithmetic binds
// tighter than <<, so the sums need no brackets.
void TestDeviceInfo::texts_data()
{
    QTest::addColumn<qulonglong>("freeBytes");
    QTest::addColumn<qulonglong>("totalBytes");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("free");
    QTest::addColumn<QString>("used");
    QTest::newRow("no device") << 0ull << 0ull << "0.00GB Total"
                               << "0.00GB Free"
                               << "0.00GB Used";
    QTest::newRow("64 GB") << 20 * GiB << 64 * GiB << "64.00GB Total"
                           << "20.00GB Free"
                           << "44.00GB Used";
    QTest::newRow("below 1 KiB dropped") << 1023ull << 59 * GiB + GiB / 2 << "59.50GB Total"
                                         << "0.00GB Free"
                                         << "59.50GB Used";
}

void TestDeviceInfo::texts()
{
    QFETCH(qulonglong, freeBytes);
    QFETCH(qulonglong, totalBytes);
    QFETCH(QString, total);
    QFETCH(QString, free);
    QFETCH(QString, used);
    DeviceInfoWidget card;
    card.SetInfo({ QStringLiteral("Anna's iPhone"), freeBytes, totalBytes });
    QCOMPARE(card.form().labelTotal->text(), total);
    QCOMPARE(card.form().widgetFree->text(), free);
    QCOMPARE(card.form().widgetUsed->text(), used);
    QCOMPARE(card.form().labelName->text(), QStringLiteral("Anna's iPhone"));
    QCOMPARE(card.form().widgetFree->brush().color(), QColor(169, 211, 255));
    QCOMPARE(card.form().widgetUsed->brush().color(), QColor(41, 144, 255));
    QCOMPARE(card.form().labelTotal->font().pixelSize(), 14);
}

// Spans are in sixteenths of a degree, the unit of QPainter's arcs and pies, so a full circle is
// 360 * 16 = 5760 and half of it 2880. A total of zero must give 0 and not divide, and more free
// than total is held at the full circle.
void TestDeviceInfo::freeSpan_data()
{
    const unsigned long long max = std::numeric_limits<unsigned long long>::max();
    QTest::addColumn<qulonglong>("freeBytes");
    QTest::addColumn<qulonglong>("totalBytes");
    QTest::addColumn<int>("span");
    QTest::newRow("no total") << 5ull << 0ull << 0;
    QTest::newRow("half") << 32 * GiB << 64 * GiB << 2880;
    QTest::newRow("none free") << 0ull << 64 * GiB << 0;
    QTest::newRow("all free") << 64 * GiB << 64 * GiB << 5760;
    QTest::newRow("no-device value") << max << max << 5760;
    QTest::newRow("free above total") << max << 64 * GiB << 5760;
    // 2^62 * 5760 does not fit into 64 bits, so multiplying first in plain integers would wrap;
    // the row still expects exactly half.
    QTest::newRow("huge counts") << (1ull << 62) << (1ull << 63) << 2880;
}

void TestDeviceInfo::freeSpan()
{
    QFETCH(qulonglong, freeBytes);
    QFETCH(qulonglong, totalBytes);
    QFETCH(int, span);
    QCOMPARE(FanShapedWidget::FreeSpan(freeBytes, totalBytes), span);
}

// A quarter free is 90 degrees from 12 towards 9 o'clock, so the probe near the top hits the free
// colour and the one at 6 o'clock the used colour. Without a total nothing is painted, and both
// points stay fully transparent.
void TestDeviceInfo::ringColours_data()
{
    QTest::addColumn<qulonglong>("freeBytes");
    QTest::addColumn<qulonglong>("totalBytes");
    QTest::addColumn<QColor>("top");
    QTest::addColumn<QColor>("bottom");
    const QColor freeColour(169, 211, 255);
    const QColor usedColour(41, 144, 255);
    QTest::newRow("none free") << 0ull << 64 * GiB << usedColour << usedColour;
    QTest::newRow("all free") << 64 * GiB << 64 * GiB << freeColour << freeColour;
    QTest::newRow("a quarter free") << 16 * GiB << 64 * GiB << freeColour << usedColour;
    QTest::newRow("no device") << 0ull << 0ull << QColor(0, 0, 0, 0) << QColor(0, 0, 0, 0);
}

void TestDeviceInfo::ringColours()
{
    QFETCH(qulonglong, freeBytes);
    QFETCH(qulonglong, totalBytes);
    QFETCH(QColor, top);
    QFETCH(QColor, bottom);
    FanShapedWidget ring;
    ring.resize(100, 100);
    ring.SetInfo(
        { freeBytes, totalBytes, QBrush(QColor(169, 211, 255)), QBrush(QColor(41, 144, 255)) });
    const QImage image = KitTest::render(&ring);
    // Just left of 12 o'clock lies the start of the free sector (counter-clockwise).
    QCOMPARE(image.pixelColor(45, 4), top);
    QCOMPARE(image.pixelColor(50, 95), bottom);
    if (totalBytes != 0)
        QCOMPARE(image.pixelColor(50, 50), QColor(Qt::white)); // the hole
}

// Labels must hold the second device's values alone: 16 - 1 = 15 GB used. Sizes are read only
// after the card is exposed, when its layout has been applied.
void TestDeviceInfo::secondCallReplaces()
{
    DeviceInfoWidget card;
    card.SetInfo({ QStringLiteral("First"), 10 * GiB, 32 * GiB });
    card.SetInfo({ QStringLiteral("Second"), 1 * GiB, 16 * GiB });
    QCOMPARE(card.form().labelName->text(), QStringLiteral("Second"));
    QCOMPARE(card.form().labelTotal->text(), QStringLiteral("16.00GB Total"));
    QCOMPARE(card.form().widgetUsed->text(), QStringLiteral("15.00GB Used"));
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    QCOMPARE(card.form().widget->size(), QSize(174, 349));
    QCOMPARE(card.form().widgetFan->size(), QSize(100, 100));
    // The legend texts fit the card whole.
    for (const ImageTextWidget* row : {card.form().widgetUsed, card.form().widgetFree}) {
        // Looked up by object name; a label renamed in the row would give a null pointer here.
        const QLabel* text = row->findChild<QLabel*>(QStringLiteral("labelText"));
        QVERIFY(text->width() >= text->sizeHint().width());
    }
}

QTEST_MAIN(TestDeviceInfo)
#include "tst_deviceinfo.moc"
