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

#include "../support/TestFiles.h"

namespace {

const QString kUdid = QStringLiteral("LOADSIGNALS1");
constexpr int kLoadTimeoutMs = 60000;
// The library's code for a kind whose database it cannot read.
constexpr int kUnreadable = 1022;

// A kind as the unreadable-database rows load it: its database, its loader,
// its load (none for the address book, which the message load reads) and
// the number of its records in the store.
struct KindLoad {
    const char* pszDatabase;
    const char* pszLoader;
    void (CController::*pfnPost)();
    void (CTaskCallback::*pfnLoaded)();
    int (*pfnRecords)();
};

const KindLoad kKindLoads[] = {
    { "sms.db", "CProcessLoadSMSTask", &CController::PostLoadSMSDataTask,
        &CTaskCallback::signalLoadSMSData,
        [] { return int(CGlobalData::GetInstance()->m_obLSmsSession.size()); } },
    { "contacts.db", "CProcessLoadAddressBookTask", nullptr, nullptr,
        [] {
            return int(CGlobalData::GetInstance()->m_obAddressBookManager.m_obLContactInfo.size());
        } },
    { "calllog.db", "CProcessLoadCallLogTask", &CController::PostLoadCallLogDataTask,
        &CTaskCallback::signalLoadCallLogData,
        [] { return int(CGlobalData::GetInstance()->m_obLCallLogSession.size()); } },
    { "notes.db", "CProcessLoadNoteTask", &CController::PostLoadNoteDataTask,
        &CTaskCallback::signalLoadNoteData,
        [] { return int(CGlobalData::GetInstance()->m_obLNoteInfo.size()); } },
};

const KindLoad* kindLoad(const QString& strDatabase)
{
    for (const KindLoad& stKind : kKindLoads) {
        if (strDatabase == QLatin1String(stKind.pszDatabase))
            return &stKind;
    }
    return nullptr;
}

} // namespace

class TstLoadersSignals : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void withoutDeviceNothingReports();
    void missingKindsStillReport();
    void cancelledLoadsStaySilent();
    void cookieAndCacheLoadsAfterCancelReport();
    void unreadableKindsReportWithTheirCode_data();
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

void TstLoadersSignals::unreadableKindsReportWithTheirCode_data()
{
    QTest::addColumn<QString>("database"); // of the backup, where the loads read
    QTest::addColumn<QString>("damage"); // what stands in its place
    QTest::addColumn<QString>("load"); // the database of the load posted
    QTest::newRow("messages: not a database") << "sms.db"
                                              << "garbage"
                                              << "sms.db";
    QTest::newRow("contacts: a folder, read by the message load") << "contacts.db"
                                                                  << "folder"
                                                                  << "sms.db";
    QTest::newRow("call history: a link to a good copy") << "calllog.db"
                                                         << "link"
                                                         << "calllog.db";
    QTest::newRow("notes: the header kept, the pages overwritten") << "notes.db"
                                                                   << "torn"
                                                                   << "notes.db";
}

// A kind whose database the library cannot read still reports, empty, with
// the library's code kept under its loader (the address book under its own,
// not under the message load that read it); once the database is back, the
// next load reads it and drops the code.
void TstLoadersSignals::unreadableKindsReportWithTheirCode()
{
    QFETCH(QString, database);
    QFETCH(QString, damage);
    QFETCH(QString, load);
    const KindLoad* pDamaged = kindLoad(database);
    const KindLoad* pLoad = kindLoad(load);
    QVERIFY(pDamaged && pLoad && pLoad->pfnPost);
    const QString strDb
        = m_obFixture.Home() + "/Vestrel_backup_cache/" + kUdid + "/backup/data/" + database;
    if (!m_obFixture.Core())
        QVERIFY(m_obFixture.PlugAndConnect(kUdid));
    if (!QFile::exists(strDb))
        QCOMPARE(m_obFixture.Backup(), int(CBT_BACKUP_DONE));
    const QByteArray obGood = kztest::readFile(strDb);
    QVERIFY2(obGood.startsWith("SQLite format 3"), qPrintable(strDb));
    const QString strAside = strDb + ".good";
    QVERIFY(QFile::rename(strDb, strAside));
    if (damage == "garbage") {
        kztest::writeFile(strDb, QByteArray(obGood.size(), 'x'));
    } else if (damage == "torn") {
        kztest::writeFile(strDb, obGood.left(100) + QByteArray(obGood.size() - 100, '\xff'));
    } else if (damage == "folder") {
        QVERIFY(QDir().mkdir(strDb));
    } else {
        QVERIFY(QFile::link(strAside, strDb));
    }

    CGlobalData* pData = CGlobalData::GetInstance();
    CController* pController = CController::GetInstance();
    QSignalSpy obLoaded(CTaskCallback::GetInstance(), pLoad->pfnLoaded);
    pData->m_obAddressBookManager.m_bContactLoaded = false;
    (pController->*pLoad->pfnPost)();
    QVERIFY(WaitForSignals(obLoaded, 1, kLoadTimeoutMs));
    QVERIFY(kztest::waitWorkerIdle());
    QCOMPARE(obLoaded.count(), 1);
    const QMap<QString, int> obExpected { { pDamaged->pszLoader, kUnreadable } };
    QCOMPARE(pData->m_mapLoadFailure, obExpected);
    QCOMPARE(pDamaged->pfnRecords(), 0);
    if (pLoad != pDamaged)
        QVERIFY(pLoad->pfnRecords() > 0);

    // the database back in its place
    QVERIFY(QFileInfo(strDb).isDir() ? QDir(strDb).removeRecursively() : QFile::remove(strDb));
    QVERIFY(QFile::rename(strAside, strDb));
    pData->m_obAddressBookManager.m_bContactLoaded = false;
    (pController->*pLoad->pfnPost)();
    QVERIFY(WaitForSignals(obLoaded, 2, kLoadTimeoutMs));
    QVERIFY(pData->m_mapLoadFailure.isEmpty());
    QVERIFY(pDamaged->pfnRecords() > 0);
}

QTEST_MAIN(TstLoadersSignals)
#include "tst_loaders_signals.moc"
