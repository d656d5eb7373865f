// When a load reports: never without a device or after a cancel of all
// tasks, always otherwise, also for a kind the backup does not hold.

#include <QtTest>

#include <kzdriver/kzdriver.h>

#include <memory>

#include "CController.h"
#include "CGlobalData.h"
#include "CTaskCallback.h"
#include "DeviceRoadFixture.h"
#include "WorkerIdle.h"
#include "LoadDataTasks.h"
#include "SignalWait.h"

namespace {

const QString kUdid = QStringLiteral("LOADSIGNALS1");
constexpr int kLoadTimeoutMs = 60000;

} // namespace

class TstLoadersSignals : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void withoutDeviceNothingReports();
    void missingKindsStillReport();
    void cancelledLoadsStaySilent();
    void cookieAndCacheLoadsAfterCancelReport();
    void unreadableKindsReportWithTheirCode();

private:
    DeviceRoadFixture m_obFixture;
};

void TstLoadersSignals::initTestCase()
{
    QVERIFY(m_obFixture.Init());
    QVERIFY(m_obFixture.CreateDevice(
        kUdid, { "--preset", "demo", "--seed", "9", "--apps=0", "--files=0" }));
}

void TstLoadersSignals::withoutDeviceNothingReports()
{
    QVERIFY(!m_obFixture.Core());
    CTaskCallback* pHub = CTaskCallback::GetInstance();
    QSignalSpy obSms(pHub, &CTaskCallback::signalLoadSMSData);
    QSignalSpy obWeChat(pHub, &CTaskCallback::signalLoadWeChatData);
    CGlobalData::GetInstance()->m_obLSmsSession << SMS_SESSION();

    // A task built without a device runs as a no-op and leaves the store.
    CLoadSMSDataTask obTask(&CTaskCallback::OnLoadSMSDataTask);
    obTask.ProcessTask();
    CLoadWeChatDataTask obWeChatTask(&CTaskCallback::OnLoadWeChatDataTask, ET_DELETED);
    obWeChatTask.ProcessTask();
    CController::GetInstance()->PostLoadSMSDataTask();
    CController::GetInstance()->PostLoadKikDataTask(ET_EXISTING);
    QCOMPARE(CController::GetInstance()->GetActiveTaskKinds() & TK_LOAD, 0);
    QVERIFY(kztest::waitWorkerIdle());
    QCOMPARE(obSms.count(), 0);
    QCOMPARE(obWeChat.count(), 0);
    QCOMPARE(CGlobalData::GetInstance()->m_obLSmsSession.size(), 1);
    CGlobalData::GetInstance()->m_obLSmsSession.clear();
}

void TstLoadersSignals::missingKindsStillReport()
{
    // The backup holds no LINE, WeChat or calendar database.
    for (const char* pszKind : { "line.db", "wechat.db", "calendar.db" })
        QVERIFY(QFile::remove(m_obFixture.DeviceDir(kUdid) + "/data/" + pszKind));
    QVERIFY(m_obFixture.PlugAndConnect(kUdid));
    QCOMPARE(m_obFixture.Backup(), int(CBT_BACKUP_DONE));

    CGlobalData* pData = CGlobalData::GetInstance();
    pData->m_obLLineSms << LINE_SMS();
    pData->m_obLCalendarInfo << CALENDAR();
    CTaskCallback* pHub = CTaskCallback::GetInstance();
    QSignalSpy obLine(pHub, &CTaskCallback::signalLoadLineData);
    QSignalSpy obWeChat(pHub, &CTaskCallback::signalLoadWeChatData);
    QSignalSpy obCalendar(pHub, &CTaskCallback::signalLoadCallendarData);
    QSignalSpy obViber(pHub, &CTaskCallback::signalLoadViberData);
    CController* pController = CController::GetInstance();
    pController->PostLoadLineDataTask(ET_EXISTING);
    pController->PostLoadWeChatDataTask(ET_DELETED);
    pController->PostLoadCallendarDataTask();
    pController->PostLoadViberDataTask(ET_EXISTING);
    QVERIFY(WaitForSignals(obViber, 1, kLoadTimeoutMs));
    QCOMPARE(obLine.count(), 1);
    QCOMPARE(obWeChat.count(), 1);
    QCOMPARE(obCalendar.count(), 1);
    QVERIFY(pData->m_obLLineSms.isEmpty());
    QVERIFY(pData->m_obLWeChatAccount.isEmpty());
    QVERIFY(pData->m_obLCalendarInfo.isEmpty());
    QVERIFY(!pData->m_obLViberSms.isEmpty());
}

void TstLoadersSignals::cancelledLoadsStaySilent()
{
    QVERIFY(m_obFixture.Core());
    // The message load is still running when the cancel comes.
    QCOMPARE(m_obFixture.Vdevice({ "fault", kUdid, "load:sms", "delay", "ms=1500" }), 0);
    CTaskCallback* pHub = CTaskCallback::GetInstance();
    QSignalSpy obSms(pHub, &CTaskCallback::signalLoadSMSData);
    QSignalSpy obNotes(pHub, &CTaskCallback::signalLoadNoteData);
    QSignalSpy obBookmarks(pHub, &CTaskCallback::signalLoadBookMarkData);
    CController* pController = CController::GetInstance();
    pController->PostLoadSMSDataTask();
    pController->PostLoadNoteDataTask(); // queued behind it, built before the cancel
    QTRY_VERIFY(pController->GetActiveTaskKinds() & TK_LOAD);
    QTest::qWait(200);
    pController->PostCancalAllTask();
    pController->PostLoadBookMarkDataTask(); // built after: runs normally
    QVERIFY(WaitForSignals(obBookmarks, 1, kLoadTimeoutMs));
    QTest::qWait(200);
    QCOMPARE(obSms.count(), 0);
    QCOMPARE(obNotes.count(), 0);

    // A new post lifts the cancel and rebuilds the list from empty.
    pController->PostLoadSMSDataTask();
    QVERIFY(WaitForSignals(obSms, 1, kLoadTimeoutMs));
    QVERIFY(!CGlobalData::GetInstance()->m_obLSmsSession.isEmpty());
}

void TstLoadersSignals::cookieAndCacheLoadsAfterCancelReport()
{
    CController* pController = CController::GetInstance();
    pController->PostCancalAllTask();
    CTaskCallback* pHub = CTaskCallback::GetInstance();
    QSignalSpy obCookies(pHub, &CTaskCallback::signalLoadSafariCookieData);
    QSignalSpy obCache(pHub, &CTaskCallback::signalLoadSafariCacheData);
    pController->PostLoadSafariCacheDataTask();
    QVERIFY(WaitForSignals(obCache, 1, kLoadTimeoutMs));
    pController->PostCancalAllTask();
    pController->PostLoadSafariCookieDataTask();
    QVERIFY(WaitForSignals(obCookies, 1, kLoadTimeoutMs));
    QVERIFY(!CGlobalData::GetInstance()->m_obLSafariCookie.isEmpty());
}

// A kind the library could not read still reports, empty, with the
// library's code kept under its loader (the address book under its own, not
// under the message load that read it); the next good load drops the code.
void TstLoadersSignals::unreadableKindsReportWithTheirCode()
{
    QVERIFY(m_obFixture.Core());
    CGlobalData* pData = CGlobalData::GetInstance();
    pData->m_obAddressBookManager.m_bContactLoaded = false;
    QCOMPARE(m_obFixture.Vdevice({ "fault", kUdid, "load:sms", "fail", "code=1022" }), 0);
    QCOMPARE(m_obFixture.Vdevice({ "fault", kUdid, "load:contacts", "fail", "code=-36" }), 0);
    CTaskCallback* pHub = CTaskCallback::GetInstance();
    QSignalSpy obSms(pHub, &CTaskCallback::signalLoadSMSData);
    QSignalSpy obNotes(pHub, &CTaskCallback::signalLoadNoteData);
    CController* pController = CController::GetInstance();
    pController->PostLoadSMSDataTask();
    pController->PostLoadNoteDataTask();
    QVERIFY(WaitForSignals(obNotes, 1, kLoadTimeoutMs));
    QCOMPARE(obSms.count(), 1);
    QVERIFY(pData->m_obLSmsSession.isEmpty());
    QVERIFY(!pData->m_obLNoteInfo.isEmpty());
    const QMap<QString, int> obExpected { { "CProcessLoadSMSTask", 1022 },
        { "CProcessLoadAddressBookTask", -36 } };
    QCOMPARE(pData->m_mapLoadFailure, obExpected);

    // the faults fired once
    pData->m_obAddressBookManager.m_bContactLoaded = false;
    pController->PostLoadSMSDataTask();
    QVERIFY(WaitForSignals(obSms, 2, kLoadTimeoutMs));
    QVERIFY(!pData->m_obLSmsSession.isEmpty());
    QVERIFY(pData->m_mapLoadFailure.isEmpty());
}

QTEST_MAIN(TstLoadersSignals)
#include "tst_loaders_signals.moc"
