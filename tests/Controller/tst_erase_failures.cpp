// What the erase road reports when the device fails: backup and restore
// with each failure code, a failed erase, and a fill pass that fails or
// ends normally.

#include <QtTest>

#include <kzdriver/kzdriver.h>

#include "CController.h"
#include "CTaskCallback.h"
#include "DeviceRoadFixture.h"

namespace {

const char kUdid[] = "FAIL-1";

} // namespace

// The tests share one connected device and run in declaration order. None of them disarms a fault:
// restoreFailure expects a good backup right after backupFailure's last row, so a fault must be
// used up by the one operation it fails.
class TstEraseFailures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void backupFailure_data();
    void backupFailure();
    void restoreFailure_data();
    void restoreFailure();
    void eraseFailureIsReportedWithItsCode();
    void fillPassAndFailure();

private:
    void Arm(const QString& strFault);

    DeviceRoadFixture m_obRoad;
};

void TstEraseFailures::initTestCase()
{
    QVERIFY(m_obRoad.Init());
    QVERIFY(m_obRoad.CreateDevice(kUdid, { "--preset", "empty" }));
    QCOMPARE(m_obRoad.Vdevice({ "set", kUdid, "filllimit=4194304" }), 0);
    QVERIFY(m_obRoad.PlugAndConnect(kUdid));
}

// Splits on single spaces so that each word becomes its own argument: "fill fail code=-40 at=50"
// is passed as fault, FAIL-1, fill, fail, code=-40, at=50. A failed comparison here marks the test
// as failed but returns only from Arm, not from the caller.
void TstEraseFailures::Arm(const QString& strFault)
{
    QCOMPARE(m_obRoad.Vdevice(QStringList { "fault", kUdid } + strFault.split(' ')), 0);
}

void TstEraseFailures::backupFailure_data()
{
    QTest::addColumn<int>("code");
    for (int nCode : { -40, -38, -36, -35, -19, -10, 1022 })
        QTest::newRow(qPrintable(QString::number(nCode))) << nCode;
}

void TstEraseFailures::backupFailure()
{
    QFETCH(int, code);
    Arm(QString("backup fail code=%1").arg(code));
    // Starts at 0, which is none of the armed codes, so a report that leaves the parameter unset
    // cannot pass.
    int nParam = 0;
    QCOMPARE(m_obRoad.Backup(&nParam), int(CBT_BACKUP_FAILED));
    QCOMPARE(nParam, code);
}

void TstEraseFailures::restoreFailure_data()
{
    QTest::addColumn<int>("code");
    for (int nCode : { -40, -36, -35, 1022 })
        QTest::newRow(qPrintable(QString::number(nCode))) << nCode;
}

void TstEraseFailures::restoreFailure()
{
    QFETCH(int, code);
    // The restore needs a finished backup, and the fault names only the restore, so each row makes
    // its own good backup first.
    QCOMPARE(m_obRoad.Backup(), int(CBT_BACKUP_DONE));
    Arm(QString("restore fail code=%1").arg(code));
    int nParam = 0;
    QCOMPARE(m_obRoad.Restore(RT_AFTER_SELECTIVE_ERASE, &nParam), int(CBT_RESTORE_FAILED));
    QCOMPARE(nParam, code);
    QVERIFY(m_obRoad.Core()); // no restart after a failed restore
}

void TstEraseFailures::eraseFailureIsReportedWithItsCode()
{
    QCOMPARE(m_obRoad.Backup(), int(CBT_BACKUP_DONE));
    Arm("erase:sms fail code=1022");
    // Both spies must exist before the posts, or an early report would go uncounted.
    QSignalSpy obSms(CTaskCallback::GetInstance(), &CTaskCallback::signalEraseSMSData);
    QSignalSpy obCalls(CTaskCallback::GetInstance(), &CTaskCallback::signalEraseCallLogData);
    CController::GetInstance()->PostEraseSMSDataTask(ET_DELETED, {});
    CController::GetInstance()->PostEraseCallLogDataTask(ET_DELETED, {});
    // The call log erase is posted second, so its report is the one to wait for; the SMS report
    // must already be there by then and is counted without a further wait.
    QTRY_COMPARE_WITH_TIMEOUT(obCalls.count(), 1, 30000);
    QCOMPARE(obSms.count(), 1);
    QVERIFY(obSms.at(0).at(0).toInt() != CBT_SUCCESS);
    QCOMPARE(obSms.at(0).at(1).toInt(), 1022);
    QCOMPARE(obCalls.at(0).at(0).toInt(), int(CBT_SUCCESS)); // the next erase is not affected
}

void TstEraseFailures::fillPassAndFailure()
{
    QSignalSpy obFill(CTaskCallback::GetInstance(), &CTaskCallback::signalFillDataSignal);
    // Returns the arguments of the first report that is not progress, or an empty list after 120
    // seconds. The whole spy is scanned again every 50 ms, and qWait runs the event loop so that
    // queued signals can arrive.
    auto waitForEnd = [&obFill]() -> QList<QVariant> {
        QElapsedTimer obTimer;
        obTimer.start();
        while (obTimer.elapsed() < 120000) {
            for (const QList<QVariant>& obArgs : obFill) {
                if (obArgs.at(0).toInt() != CBT_PROGRESS)
                    return obArgs;
            }
            QTest::qWait(50);
        }
        return {};
    };
    CController::GetInstance()->PostFillDataTask();
    QList<QVariant> obEnd = waitForEnd();
    // value() instead of at(): after a timeout the list is empty, value(1) then converts to 0, and
    // the check against 100 fails without an index out of range.
    QCOMPARE(obEnd.value(0).toInt(), int(CBT_SUCCESS));
    QCOMPARE(obEnd.value(1).toInt(), 100);

    // Without this, waitForEnd would find the end report of the first pass and return it at once.
    obFill.clear();
    Arm("fill fail code=-40 at=50");
    CController::GetInstance()->PostFillDataTask();
    obEnd = waitForEnd();
    QVERIFY(!obEnd.isEmpty());
    // A failure carries the library's error code, not a percentage.
    QCOMPARE(obEnd.at(0).toInt(), int(CBT_FAILED));
    QCOMPARE(obEnd.at(1).toInt(), -40);
}

QTEST_GUILESS_MAIN(TstEraseFailures)
#include "tst_erase_failures.moc"
