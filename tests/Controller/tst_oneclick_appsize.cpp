// The app-size scan on a virtual device: which apps it keeps and under
// which name, and that it ends exactly once, on a locked device too.

#include <QtTest>

#include <kzdriver/kzdriver.h>

#include "CController.h"
#include "CGlobalData.h"
#include "CTaskCallback.h"
#include "DeviceRoadFixture.h"
#include "WorkerIdle.h"

namespace {

const char kUdid[] = "SIZE-1";

} // namespace

class TstAppSize : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void keepsListedApps_data();
    void keepsListedApps();
    void lockedDeviceEndsOnce();

private:
    // Posts the scan and waits for its end; answers the number of ends
    // seen a while after the first.
    int RunScan(const QStringList& obLNames);

    DeviceRoadFixture m_obRoad;
};

void TstAppSize::initTestCase()
{
    QVERIFY(m_obRoad.Init());
    // Without a device nothing is posted and nothing reports.
    QSignalSpy obEnds(CTaskCallback::GetInstance(), &CTaskCallback::signalLoadAppSize);
    CController::GetInstance()->PostLoadAppSizeTask({ "WhatsApp" });
    QVERIFY(kztest::waitWorkerIdle());
    QCOMPARE(obEnds.count(), 0);

    QVERIFY(m_obRoad.CreateDevice(kUdid));
    QVERIFY(m_obRoad.PlugAndConnect(kUdid));
    QVERIFY(m_obRoad.HasScanners());
}

int TstAppSize::RunScan(const QStringList& obLNames)
{
    QSignalSpy obEnds(CTaskCallback::GetInstance(), &CTaskCallback::signalLoadAppSize);
    CGlobalData::GetInstance()->m_mapAppSize.insert("stale", 1);
    CController::GetInstance()->PostLoadAppSizeTask(obLNames);
    if (!obEnds.wait(60000) || !kztest::waitWorkerIdle())
        return 0;
    return obEnds.count();
}

void TstAppSize::keepsListedApps_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("keys");
    // The map takes the library's spelling; "微信" is kept as "WeChat".
    QTest::newRow("letter case and the WeChat name")
        << QStringList { "whatsapp", "WeChat", "Tango" } << QStringList { "WeChat", "WhatsApp" };
    QTest::newRow("no names") << QStringList {} << QStringList {};
}

void TstAppSize::keepsListedApps()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, keys);
    QCOMPARE(RunScan(names), 1);
    const QMap<QString, qulonglong>& mapSize = CGlobalData::GetInstance()->m_mapAppSize;
    QCOMPARE(mapSize.keys(), keys);
    for (const QString& strKey : keys)
        QVERIFY2(mapSize.value(strKey) > 0, qPrintable(strKey));
}

void TstAppSize::lockedDeviceEndsOnce()
{
    QCOMPARE(m_obRoad.Vdevice({ "set", kUdid, "passcodeset=1" }), 0);
    QCOMPARE(m_obRoad.Vdevice({ "lock", kUdid }), 0);
    // Nobody can answer the lock question here: the scan gives it up and
    // reports its end once, with whatever it had read.
    QCOMPARE(RunScan({ "WhatsApp" }), 1);
    QCOMPARE(CTaskCallback::GetMakeSure(), int(MAKE_SURE_NONE));
    QCOMPARE(m_obRoad.Vdevice({ "unlock", kUdid }), 0);
}

QTEST_GUILESS_MAIN(TstAppSize)
#include "tst_oneclick_appsize.moc"
