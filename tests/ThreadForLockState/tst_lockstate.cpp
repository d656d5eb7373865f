// The lock poller on a virtual device: locked readings until `vdevice unlock`,
// then one 0 and the end; no device reads unlocked; a stop ends it early.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "DeviceRoadFixture.h"
#include "ThreadForLockState.h"

namespace {

// One virtual device serves all tests. It is created once, then plugged in and locked by the tests
// that need it.
const QString kUdid = QStringLiteral("00008030-LOCKPOLL0001");

// Returns the first argument of each recorded signal in the order of emission, so a test can judge
// the whole sequence.
QList<int> Readings(const QSignalSpy& obSpy)
{
    QList<int> obLValues;
    for (const QList<QVariant>& obArgs : obSpy)
        obLValues << obArgs.at(0).toInt();
    return obLValues;
}

} // namespace

// Each test starts its own poller. The tests with a device unplug it at the end, and
// noDeviceReadsUnlockedOnce() is declared first, so it runs before anything has been plugged in.
class TstLockState : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void noDeviceReadsUnlockedOnce();
    void lockedUntilUnlocked();
    void runningPollerStops_data();
    void runningPollerStops();
    void applicationExitStopsPoller();

private:
    DeviceRoadFixture m_obFixture;
};

void TstLockState::initTestCase()
{
    QVERIFY(m_obFixture.Init());
    QVERIFY(m_obFixture.CreateDevice(
        kUdid, { "--preset", "empty", "--seed", "3", "--apps=0", "--files=0" }));
}

void TstLockState::noDeviceReadsUnlockedOnce()
{
    ThreadForLockState obPoller;
    QSignalSpy obStates(&obPoller, &ThreadForLockState::SignalLockState);
    QSignalSpy obFinished(&obPoller, &QThread::finished);
    QElapsedTimer obTimer;
    obTimer.start();
    obPoller.start();
    QVERIFY(obFinished.wait(10000));
    // The one report comes after the 2 s pause that follows the reading.
    QVERIFY(obTimer.elapsed() >= 1900);
    QCOMPARE(Readings(obStates), QList<int> { 0 });
}

void TstLockState::lockedUntilUnlocked()
{
    QVERIFY(m_obFixture.PlugAndConnect(kUdid));
    QCOMPARE(m_obFixture.Vdevice({ "lock", kUdid }), 0);

    ThreadForLockState obPoller;
    QSignalSpy obStates(&obPoller, &ThreadForLockState::SignalLockState);
    QSignalSpy obFinished(&obPoller, &QThread::finished);
    obPoller.start();
    // A second reading shows that a locked device keeps the poller going; one reading alone would
    // not.
    QTRY_VERIFY_WITH_TIMEOUT(obStates.count() >= 2, 15000);
    QVERIFY(obFinished.isEmpty());

    QCOMPARE(m_obFixture.Vdevice({ "unlock", kUdid }), 0);
    QVERIFY(obFinished.wait(10000));
    const QList<int> obLValues = Readings(obStates);
    QCOMPARE(obLValues.last(), 0);
    QCOMPARE(obLValues.count(0), 1);
    // For readings 1, 1, 1, 0 there is one 0 and 4 - 1 = 3 ones. Together with the checks above,
    // this rules out other values and a 0 in the middle.
    QCOMPARE(obLValues.count(1), obLValues.size() - 1);
    QVERIFY(m_obFixture.UnplugAll());
}

void TstLockState::runningPollerStops_data()
{
    // Both ways of ending a running poller must meet the same limits: an explicit stop request,
    // and destruction without one.
    QTest::addColumn<bool>("destroy");
    QTest::newRow("stop request") << false;
    QTest::newRow("destroyed") << true;
}

void TstLockState::runningPollerStops()
{
    QFETCH(bool, destroy);
    QVERIFY(m_obFixture.PlugAndConnect(kUdid));
    QCOMPARE(m_obFixture.Vdevice({ "lock", kUdid }), 0);

    // Held by pointer so that one row can destroy it in the middle of the test while the spies
    // live on.
    auto pPoller = std::make_unique<ThreadForLockState>();
    QSignalSpy obStates(pPoller.get(), &ThreadForLockState::SignalLockState);
    QSignalSpy obFinished(pPoller.get(), &QThread::finished);
    pPoller->start();
    QTRY_COMPARE_WITH_TIMEOUT(obStates.count(), 1, 10000);
    QCOMPARE(obStates.at(0).at(0).toInt(), 1);

    // Stopped while the device is still locked, within the poll's pause.
    QElapsedTimer obTimer;
    obTimer.start();
    if (destroy) {
        // The sender is gone after this, so there is no finished signal to wait for. The time
        // limit below shows that the destructor did not sit out the pause.
        pPoller.reset();
    } else {
        pPoller->RequestStop();
        QVERIFY(obFinished.wait(5000));
    }
    QVERIFY(obTimer.elapsed() < 1500);
    // Keeps the event loop running a little longer, so that a late reading would still be counted.
    QTest::qWait(100);
    QCOMPARE(obStates.count(), 1); // no further reading goes out
    QVERIFY(m_obFixture.UnplugAll());
}

void TstLockState::applicationExitStopsPoller()
{
    QVERIFY(m_obFixture.PlugAndConnect(kUdid));
    QCOMPARE(m_obFixture.Vdevice({ "lock", kUdid }), 0);

    ThreadForLockState obPoller;
    QSignalSpy obFinished(&obPoller, &QThread::finished);
    obPoller.start();
    // The event loop ends with the device still locked.
    QTimer::singleShot(500, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    // The test never calls RequestStop(): the poller must have noticed the end of the application
    // by itself.
    QVERIFY(obPoller.IsStopRequested());
    // Shorter than the 2 s pause, so the stop has to interrupt the pause.
    QVERIFY(obPoller.wait(1500));
    QVERIFY(m_obFixture.UnplugAll());
}

QTEST_GUILESS_MAIN(TstLockState)
#include "tst_lockstate.moc"
