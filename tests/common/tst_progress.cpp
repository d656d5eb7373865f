/*
 * Checks the kit's progress displays: the animated bar with its minutes text and percent face, and
 * the two painted bars that advance by timer. The animated bar estimates its minutes from the
 * device details held in the CGlobalData singleton, which setDevice() fills and cleanup() empties.
 * Time is not waited for: the minute slots are called directly, and tick() sends timer events to
 * the painted bars. Colours and text positions are then read from rendered images.
 */
#include "CGlobalData.h"
#include "KZFillDataProgressBar.h"
#include "KZProgressBarGif.h"
#include "KZStyleProgressBar.h"
#include "KitTestSupport.h"

#include <QMovie>
#include <QTimer>
#include <QtTest>

// Signed, so that a row of estimate_data() can pass a negative amount of used space.
static const long long GiB = 1ll << 30;

// The connected device's details, as the connect road stores them.
static void setDevice(unsigned long long total, unsigned long long used)
{
    DEVICE_DETAIL_INFO& device = CGlobalData::GetInstance()->m_stDeviceDetailInfo;
    device.ullTotalSpace = total;
    // The subtraction is unsigned: used must not exceed total, or the free space wraps round to a
    // huge number.
    device.ullFreeSpace = total - used;
}

class TestProgress : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { KitTest::initSkin(); }
    // QtTest runs this after each test function and each data row, also after a failed one, so
    // device values do not leak into the next case through the singleton.
    void cleanup() { setDevice(0, 0); }
    void estimate_data();
    void estimate();
    void initialFace();
    void gifFaceReadsDevice();
    void countdownStopsAtOne();
    void percentFace_data();
    void percentFace();
    void percentStopsCountdown();
    void restartGifAlone();
    void minuteCounterEndsAtOne();
    void valueClamped();
    void pace_data();
    void pace();
    void hiddenBarDoesNotAdvance();
    void stopThenRestartIsQuiet();
    void styleBarText();
    void fillBarChunk();
};

void TestProgress::estimate_data()
{
    QTest::addColumn<long long>("used");
    QTest::addColumn<int>("minutes");
    // Written as 0ll because the value must have the column's type, long long; QtTest does not
    // convert a plain int.
    QTest::newRow("empty") << 0ll << 2;
    QTest::newRow("below 1 GiB") << GiB - 1 << 2;
    // Whole GiB plus 2: 10.5 GiB counts as 10 and gives 12, while anything below 1 GiB counts as 0
    // and gives 2.
    QTest::newRow("10.5 GiB") << 10 * GiB + GiB / 2 << 12;
    QTest::newRow("free above total") << -3 * GiB << 2;
}

void TestProgress::estimate()
{
    QFETCH(long long, used);
    QFETCH(int, minutes);
    QCOMPARE(KZProgressBarGif::EstimateMinutes(used), minutes);
}

void TestProgress::initialFace()
{
    KZProgressBarGif bar;
    const Ui_KZProgressBarGif& ui = bar.form();
    // The bar is never shown, so isVisible() would be false for every child; isHidden() tells
    // which ones the bar itself has put away.
    QVERIFY(!ui.label_gif->isHidden());
    QVERIFY(!ui.label_time->isHidden());
    QVERIFY(ui.progressBar->isHidden());
    QVERIFY(ui.label->isHidden());
    QCOMPARE(ui.label_time->text(), QStringLiteral("About 60 Minute(s)"));
    QCOMPARE(ui.label_time->font().pixelSize(), 14); // not German
    QCOMPARE(bar.movie()->fileName(), QStringLiteral(":/Resources/cache_clean_processBar.gif"));
    QVERIFY(!bar.processTimer()->isActive());
    QCOMPARE(bar.processTimer()->interval(), 60000);

    // The font size follows the global language while the bar is being built. The language is put
    // back before the comparison, because a failing QCOMPARE returns at once and would leave
    // "german" to the later cases.
    g_sAppLanguage = QStringLiteral("german");
    KZProgressBarGif german;
    g_sAppLanguage = QStringLiteral("Chinese");
    QCOMPARE(german.form().label_time->font().pixelSize(), 11);
}

void TestProgress::gifFaceReadsDevice()
{
    setDevice(64 * GiB, 10 * GiB + GiB / 2);
    KZProgressBarGif bar;
    // Switches to the percent face first, so the checks below prove that setGif() brings the
    // minutes text back and hides the progress bar.
    bar.setProgressBarTime(40);
    bar.setGif(QStringLiteral(":/Resources/cache_clean_processBar.gif"));
    QCOMPARE(bar.form().label_time->text(), QStringLiteral("About 12 Minute(s)"));
    QCOMPARE(bar.remainTime(), 12);
    QVERIFY(bar.timeoutTimer()->isActive());
    QCOMPARE(bar.timeoutTimer()->interval(), 60000);
    QVERIFY(bar.form().progressBar->isHidden());
    QVERIFY(!bar.form().label_time->isHidden());

    bar.setTaskExecuteGif(QStringLiteral(":/Resources/cache_clean_processBar.gif"));
    // The device still reports 10.5 GiB used, yet the text is 5 minutes and not 12: this call does
    // not take the device's estimate.
    QCOMPARE(bar.form().label_time->text(), QStringLiteral("About 5 Minute(s)"));

    // Free bytes above the total never give a negative estimate.
    CGlobalData::GetInstance()->m_stDeviceDetailInfo.ullFreeSpace = 100 * GiB;
    // 64 GiB in total less 100 GiB free is -36 GiB, which gives the lowest estimate, 2. The call
    // also shows that the device is read anew each time.
    bar.setGif(QString());
    QCOMPARE(bar.form().label_time->text(), QStringLiteral("About 2 Minute(s)"));
}

void TestProgress::countdownStopsAtOne()
{
    setDevice(64 * GiB, GiB); // estimate 3
    KZProgressBarGif bar;
    bar.setGif(QString());
    QCOMPARE(bar.form().label_time->text(), QStringLiteral("About 3 Minute(s)"));
    bar.SlotTimeoutdone();
    QCOMPARE(bar.form().label_time->text(), QStringLiteral("About 2 Minute(s)"));
    bar.SlotTimeoutdone();
    QCOMPARE(bar.form().label_time->text(), QStringLiteral("About 1 Minute(s)"));
    // Reaching 1 does not stop the timer; the next timeout does, and leaves the text at 1. The
    // texts run 3, 2, 1, 1.
    QVERIFY(bar.timeoutTimer()->isActive());
    bar.SlotTimeoutdone();
    QCOMPARE(bar.form().label_time->text(), QStringLiteral("About 1 Minute(s)"));
    QVERIFY(!bar.timeoutTimer()->isActive());
}

void TestProgress::percentFace_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("57") << 57 << "57%" << 57;
    QTest::newRow("100 shows 99") << 100 << "99%" << 99;
    QTest::newRow("0") << 0 << "0%" << 0;
}

void TestProgress::percentFace()
{
    QFETCH(int, percent);
    QFETCH(QString, text);
    QFETCH(int, value);
    KZProgressBarGif bar;
    bar.setProgressBarTime(percent);
    QCOMPARE(bar.form().label->text(), text);
    QCOMPARE(bar.form().progressBar->value(), value);
    QVERIFY(bar.form().label_gif->isHidden());
    QVERIFY(bar.form().label_time->isHidden());
    QVERIFY(!bar.form().progressBar->isHidden());
}

void TestProgress::percentStopsCountdown()
{
    KZProgressBarGif bar;
    bar.setGif(QString());
    QVERIFY(bar.timeoutTimer()->isActive());
    bar.setProgressBarTime(10);
    QVERIFY(!bar.timeoutTimer()->isActive());
    setDevice(16 * GiB, 4 * GiB);
    bar.setGif(QString());
    QVERIFY(bar.timeoutTimer()->isActive());
    // The countdown starts afresh from the device: 4 GiB used plus 2 gives 6, with nothing kept
    // from the first run.
    QCOMPARE(bar.remainTime(), 6);
}

void TestProgress::restartGifAlone()
{
    KZProgressBarGif bar;
    bar.setProgressBarTime(20);
    QMovie* before = bar.movie();
    bar.SetResatrtGif(QStringLiteral(":/Resources/restart.gif"));
    QVERIFY(bar.movie() != before);
    QCOMPARE(bar.movie()->parent(), bar.form().label_gif);
    QVERIFY(!bar.form().label_gif->isHidden());
    QVERIFY(bar.form().label_time->isHidden());
    QVERIFY(bar.form().progressBar->isHidden());
    QVERIFY(bar.form().label->isHidden());
    // Replaced movies are released: label_gif keeps only the one it shows.
    bar.setTaskExecuteGif(QStringLiteral(":/Resources/restart.gif"));
    // Objects released with deleteLater() live on until their deferred delete event is handled.
    // Sending those events here lets the count below see only the movies that really remain.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QMovie*> movies = bar.form().label_gif->findChildren<QMovie*>();
    QCOMPARE(movies.size(), 1);
    QCOMPARE(movies.first(), bar.movie());
    QCOMPARE(bar.form().label_gif->movie(), bar.movie());
}

void TestProgress::minuteCounterEndsAtOne()
{
    KZProgressBarGif bar;
    bar.setTotalTime(3);
    QVERIFY(bar.processTimer()->isActive());
    QCOMPARE(bar.form().label_time->text(), QStringLiteral("About 3 Minute(s)"));
    bar.slotProcessTimer();
    QVERIFY(bar.processTimer()->isActive());
    bar.slotProcessTimer();
    // Two timeouts take 3 to 1, and this timer stops on reaching 1, one step earlier than the
    // countdown started by setGif().
    QCOMPARE(bar.totalTime(), 1);
    QVERIFY(!bar.processTimer()->isActive());
    bar.setTimeInterval(2);
    // The interval is given in minutes and kept in milliseconds: 2 * 60000.
    QCOMPARE(bar.processTimer()->interval(), 120000);
    bar.stopTimer();
    QVERIFY(!bar.processTimer()->isActive());
}

void TestProgress::valueClamped()
{
    KZStyleProgressBar bar;
    bar.SetValue(250);
    QCOMPARE(bar.GetLargeFilesValue(), 99u);
    // The width is the clamped value's share of the given one: 200 * 99 / 100 = 198.
    QCOMPARE(bar.getW(200), 198);
    KZFillDataProgressBar fill;
    fill.SetValue(100);
    QCOMPARE(fill.value(), 99u);
    QCOMPARE(fill.backImage(), QStringLiteral(":/Resources//eraseFillProcess_124_6.png"));
}

void TestProgress::pace_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<unsigned>("value");
    QTest::newRow("75 s") << 75 << 75u;
    // The pace drops as the bar fills: the first 75 ticks add 75, the next 43 add only 15, and the
    // 83 after those only 9.
    QTest::newRow("118 s") << 118 << 90u;
    QTest::newRow("201 s") << 201 << 99u;
    QTest::newRow("never 100") << 400 << 99u;
}

static void tick(QWidget* bar, int times)
{
    for (int i = 0; i < times; ++i) {
        // sendEvent() runs the bar's handler before it returns, so hundreds of ticks take no real
        // time.
        QTimerEvent event(1);
        QCoreApplication::sendEvent(bar, &event);
    }
}

void TestProgress::pace()
{
    QFETCH(int, ticks);
    QFETCH(unsigned, value);
    KZStyleProgressBar bar;
    // Needed because a hidden bar ignores its ticks, as hiddenBarDoesNotAdvance() checks.
    bar.show();
    bar.SetValue(40);
    bar.CreateTimer(5);
    // CreateTimer() starts again from 0 and drops the 40 set before it.
    QCOMPARE(bar.value(), 0u);
    tick(&bar, ticks);
    QCOMPARE(bar.value(), value);
    bar.StopTimer();
}

void TestProgress::hiddenBarDoesNotAdvance()
{
    KZFillDataProgressBar bar;
    bar.CreateTimer(0);
    tick(&bar, 10);
    QCOMPARE(bar.value(), 0u);
    bar.show();
    tick(&bar, 10);
    // 10 and not 20: ticks that arrive while the bar is hidden are lost, not made up for later.
    QCOMPARE(bar.value(), 10u);
}

// Global because a Qt message handler is a plain function and cannot carry state of its own.
static QStringList g_warnings;

static void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        g_warnings << text;
}

void TestProgress::stopThenRestartIsQuiet()
{
    g_warnings.clear();
    QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    {
        // The inner block destroys the bar while the handler is still installed, so warnings from
        // its destructor are collected too.
        KZStyleProgressBar bar;
        bar.CreateTimer(0);
        bar.StopTimer();
        bar.LargeFilesCreateTimer(200);
        // Qt warns when killTimer() gets an id the object no longer owns, so a stale id left by
        // the first stop would show up in the list.
        bar.StopTimer();
    }
    // Restored before the comparison, so that a failure is reported through QtTest's own handler.
    qInstallMessageHandler(previous);
    QCOMPARE(g_warnings, QStringList());
}

void TestProgress::styleBarText()
{
    KZStyleProgressBar bar;
    bar.resize(300, 20);
    bar.SetValue(42);
    // Missing default images draw nothing: only the text beside the bar shows.
    const QImage image = KitTest::render(&bar);
    QVERIFY(!KitTest::anyPixelDiffers(image, QRect(0, 0, 260, 20), qRgba(0, 0, 0, 0)));
    QVERIFY(KitTest::anyPixelDiffers(image, QRect(265, 0, 30, 20), qRgba(0, 0, 0, 0)));
}

void TestProgress::fillBarChunk()
{
    KZFillDataProgressBar bar;
    // 108 less the 4 px margin on both sides leaves 100, so one percent is one pixel and the value
    // 50 ends the chunk at x 54.
    bar.resize(108, 10);
    bar.SetImage(QStringLiteral(":/Resources/kit_probe_blue.png"),
        QStringLiteral(":/Resources/kit_probe_red.png"));
    bar.SetValue(50);
    const QImage image = KitTest::render(&bar);
    QCOMPARE(image.pixelColor(2, 5).alpha(), 0); // 4 px margin
    QCOMPARE(image.pixelColor(10, 5), QColor(Qt::red)); // chunk: 4 .. 54
    QCOMPARE(image.pixelColor(60, 5), QColor(Qt::blue)); // track
    QCOMPARE(image.pixelColor(10, 0), QColor(Qt::blue)); // chunk starts at y 1
}

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
