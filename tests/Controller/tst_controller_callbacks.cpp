// The callbacks handed to the device library, fed directly: answers,
// reports, cancel bits and the cancel of all tasks against later posts.

#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <cstdlib>
#include <new>

#include "CController.h"
#include "CCtrlBackupDevDataCallback.h"
#include "CCtrlEraseAllCallback.h"
#include "CCtrlFillDataCallback.h"
#include "CCtrlLoadSMSDataCallback.h"
#include "CCtrlRestoreDevDataCallback.h"
#include "CProcessTask.h"
#include "CTaskCallback.h"
#include "CtrlEraseCallbacks.h"

namespace {

// A loader's view of the cancel: what it would test between items.
class ProbeLoader : public CProcessTask {
public:
    // Constructing a loader lowers the global loader flag, which is how a later post is imitated
    // here.
    ProbeLoader() { ClearLoaderCancel(); }
    void ProcessTask() override { }
    bool Cancelled() const { return IsCancelled(); }
};

// Plays the library's part by calling the callback directly on the test thread, so its answer and
// any signal can be checked as soon as this returns.
int feed(CCallBack* pCallback, CallBackType nType, unsigned long long ullP1 = 0,
    unsigned long long ullP2 = 0)
{
    return pCallback->OnStateChange(nType, ullP1, ullP2, nullptr);
}

// Whether one watched object was freed: the test program's global delete
// notes it.
std::atomic<void*> g_pWatched { nullptr };
// Atomic because the replaced delete below serves the whole program, whatever thread frees memory.
std::atomic<bool> g_bWatchedFreed { false };

// Watches one object at a time, as the state is global; a second watch would replace the first.
// The flag is reset before the address is set, and the address is dropped at the end so that a
// later object in the same place is not noted.
class FreeWatch {
public:
    explicit FreeWatch(void* pObject)
    {
        g_bWatchedFreed = false;
        g_pWatched = pObject;
    }
    ~FreeWatch() { g_pWatched = nullptr; }
    bool Freed() const { return g_bWatchedFreed; }
};

} // namespace

// Replaced together with delete so that both sides use malloc and free. A size of 0 asks for 1
// byte, because malloc(0) may return null, which would be mistaken for a lack of memory.
void* operator new(std::size_t nSize)
{
    if (void* p = std::malloc(nSize ? nSize : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    // With no watch active the address is null, so the test for p keeps a delete of null from
    // counting as a match. Only addresses are compared; the object is already destroyed here.
    if (p && p == g_pWatched.load())
        g_bWatchedFreed = true;
    std::free(p);
}

// The compiler may choose the sized form, so it has to pass through the same check or a free would
// go unseen.
void operator delete(void* p, std::size_t) noexcept
{
    ::operator delete(p);
}

// The slots run in the order declared and share one controller, whose cancel bits outlast a single
// test. A bit left set by one test would reach the next, so several tests check at their end that
// it was used up.
class TstControllerCallbacks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fillPercent_data();
    void fillPercent();
    void fillCancelAnswersOnceAndFrees();
    void backupCancelBitIsConsumedOnce();
    void stopRightAfterCancelIsReported();
    void cancelBitBeforePostDoesNotStopNextOperation();
    void cancelAllKeepsEarlierCallbacksCancelled();
    void cancelAllKeepsEarlierLoadersCancelled();
    void eraseReportsCodeAndValue();
    void weChatEraseSignalsOnLastAccount();
    void eraseAllPassesStageFlag();

private:
    CController* m_pController = nullptr;
};

void TstControllerCallbacks::initTestCase()
{
    CTaskCallback::GetInstance();
    m_pController = CController::GetInstance();
}

void TstControllerCallbacks::fillPercent_data()
{
    QTest::addColumn<qulonglong>("done");
    QTest::addColumn<qulonglong>("total");
    QTest::addColumn<int>("percent");
    QTest::newRow("start") << 0ULL << 1000ULL << 0;
    QTest::newRow("end") << 1000ULL << 1000ULL << 100;
    // 994 of 1000 is 99.4 and rounds down to 99, while 995 of 1000 is 99.5 and rounds up to 100.
    // The two rows pin the rounding point.
    QTest::newRow("994") << 994ULL << 1000ULL << 99;
    QTest::newRow("995") << 995ULL << 1000ULL << 100;
    QTest::newRow("1 of 3") << 1ULL << 3ULL << 33;
    QTest::newRow("2 of 3") << 2ULL << 3ULL << 67;
    // A total of zero has to give 0 percent instead of a division by zero.
    QTest::newRow("no total") << 5ULL << 0ULL << 0;
}

void TstControllerCallbacks::fillPercent()
{
    QFETCH(qulonglong, done);
    QFETCH(qulonglong, total);
    QFETCH(int, percent);
    QCOMPARE(CCtrlFillDataCallback::Percent(done, total), percent);

    QSignalSpy obSpy(CTaskCallback::GetInstance(), &CTaskCallback::signalFillDataSignal);
    auto* pCallback = new CCtrlFillDataCallback(&CTaskCallback::OnFillDataTask);
    QCOMPARE(feed(pCallback, CBT_PROGRESS, done, total), int(CBR_CONTINUE));
    QCOMPARE(obSpy.count(), 1);
    QCOMPARE(obSpy.at(0).at(0).toInt(), int(CBT_PROGRESS));
    // The signal carries the computed percent, not the raw byte counts: 2 of 3 arrives as 67.
    QCOMPARE(obSpy.at(0).at(1).toInt(), percent);
    // Progress answered with continue leaves the callback alive, so the test has to delete it.
    delete pCallback;
}

// For a fill, the cancel answer is also the end: the callback deletes itself while answering and
// emits nothing. There is no delete here for that reason, and pCallback must not be used after the
// feed.
void TstControllerCallbacks::fillCancelAnswersOnceAndFrees()
{
    QSignalSpy obSpy(CTaskCallback::GetInstance(), &CTaskCallback::signalFillDataSignal);
    auto* pCallback = new CCtrlFillDataCallback(&CTaskCallback::OnFillDataTask);
    FreeWatch obWatch(pCallback);
    m_pController->CancelTask(TT_FILL);
    QCOMPARE(feed(pCallback, CBT_PROGRESS, 1, 2), int(CBR_CANCEL));
    QVERIFY(obWatch.Freed());
    QCOMPARE(obSpy.count(), 0);
    // The answer used up the request; a bit still set would cancel the next fill.
    QVERIFY(!m_pController->TakeCancelRequest(TT_FILL));
}

// Unlike a fill, a backup callback survives its cancel answer, because the library still sends a
// closing notification. That one is reported and frees the callback.
void TstControllerCallbacks::backupCancelBitIsConsumedOnce()
{
    QSignalSpy obSpy(CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData);
    auto* pCallback = new CCtrlBackupDevDataCallback(&CTaskCallback::OnBackupDevDataTask);
    FreeWatch obWatch(pCallback);
    m_pController->SetCancelRequest(TT_BACKUP);
    QCOMPARE(feed(pCallback, CBT_BACKUP_PROGRESS, 10), int(CBR_CANCEL));
    QVERIFY(!obWatch.Freed());
    QCOMPARE(obSpy.count(), 0);
    // The bit was taken by the progress call, so this gets the ordinary answer and 1003 reaches
    // the signal unchanged.
    QCOMPARE(feed(pCallback, CBT_BACKUP_FAILED, 1003), int(CBR_CONTINUE));
    QVERIFY(obWatch.Freed());
    QCOMPARE(obSpy.count(), 1);
    QCOMPARE(obSpy.at(0).at(0).toInt(), int(CBT_BACKUP_FAILED));
    QCOMPARE(obSpy.at(0).at(1).toInt(), 1003);
}

// Here no progress call comes between the cancel and the end. The failure must still be reported,
// not swallowed by the pending cancel.
void TstControllerCallbacks::stopRightAfterCancelIsReported()
{
    // Stopping the helper makes the stop the very next notification.
    QSignalSpy obSpy(CTaskCallback::GetInstance(), &CTaskCallback::signalRestoreDevData);
    auto* pCallback = new CCtrlRestoreDevDataCallback(&CTaskCallback::OnRestoreDevDataTask);
    FreeWatch obWatch(pCallback);
    m_pController->SetCancelRequest(TT_RESTORE);
    QCOMPARE(feed(pCallback, CBT_RESTORE_FAILED, 1003), int(CBR_CONTINUE));
    QVERIFY(obWatch.Freed());
    QCOMPARE(obSpy.count(), 1);
    QCOMPARE(obSpy.at(0).at(1).toInt(), 1003);
    // The closing notification also clears the unused bit, which would otherwise stop the next
    // restore at its first progress.
    QVERIFY(!m_pController->TakeCancelRequest(TT_RESTORE));
}

void TstControllerCallbacks::cancelBitBeforePostDoesNotStopNextOperation()
{
    m_pController->CancelTask(static_cast<ENTaskType>(3)); // nothing
    QVERIFY(!m_pController->TakeCancelRequest(TT_BACKUP));
    QVERIFY(!m_pController->TakeCancelRequest(TT_RESTORE));
    QVERIFY(!m_pController->TakeCancelRequest(TT_FILL));
    m_pController->SetCancelRequest(TT_RESTORE);
    // Taking a request reads and clears it in one call, so the first take gives true and the
    // second false.
    QVERIFY(m_pController->TakeCancelRequest(TT_RESTORE));
    QVERIFY(!m_pController->TakeCancelRequest(TT_RESTORE));
}

// The global flag alone cannot decide a cancel, since the next callback built lowers it again.
// Callbacks queued before the cancel have to go on refusing after that, while the new one works
// normally.
void TstControllerCallbacks::cancelAllKeepsEarlierCallbacksCancelled()
{
    CTaskCallback* pHub = CTaskCallback::GetInstance();
    // The string form names the overload with two ints. It is matched at run time, so a changed
    // signature shows up as a spy that records nothing, not as a compile error.
    QSignalSpy obSms(pHub, SIGNAL(signalEraseSMSData(int, int)));
    QSignalSpy obAll(pHub, &CTaskCallback::signalEraseAllTask);
    auto* pQueuedErase = new CCtrlEraseSMSDataCallback(&CTaskCallback::OnEraseSMSDataTask);
    auto* pQueuedStage = new CCtrlEraseAllCallback(&CTaskCallback::OnEraseAllTask, ETF_STAGE1);
    CCtrlLoadSMSDataCallback obQueuedLoad;

    m_pController->PostCancalAllTask();
    QVERIFY(g_bCallbackCancel);
    // A later post builds new callbacks, which clear the flag...
    auto* pLaterErase = new CCtrlEraseSMSDataCallback(&CTaskCallback::OnEraseSMSDataTask);
    QVERIFY(!g_bCallbackCancel);

    // ...but those built before the cancel stay cancelled.
    QCOMPARE(feed(pQueuedErase, CBT_SUCCESS), int(CBR_CANCEL));
    // Even a success or a finished stage is answered with cancel and not passed on, so both spies
    // stay empty.
    QCOMPARE(feed(pQueuedStage, CBT_STAGE1_DONE), int(CBR_CANCEL));
    QCOMPARE(feed(&obQueuedLoad, CBT_PROGRESS), int(CBR_CANCEL));
    QCOMPARE(obSms.count(), 0);
    QCOMPARE(obAll.count(), 0);

    QCOMPARE(feed(pLaterErase, CBT_SUCCESS), int(CBR_CONTINUE));
    QCOMPARE(obSms.count(), 1);
    // These callbacks do not free themselves on the answers above, so the test still owns all
    // three.
    delete pQueuedErase;
    delete pQueuedStage;
    delete pLaterErase;
}

// Loaders follow the same rule through a flag of their own, g_bLoaderCancel.
void TstControllerCallbacks::cancelAllKeepsEarlierLoadersCancelled()
{
    ProbeLoader obQueued;
    QVERIFY(!obQueued.Cancelled());
    m_pController->PostCancalAllTask();
    QVERIFY(g_bLoaderCancel);
    // Building this loader lowers the flag, yet obQueued has to stay cancelled.
    ProbeLoader obLater;
    QVERIFY(!g_bLoaderCancel);
    QVERIFY(obQueued.Cancelled());
    QVERIFY(!obLater.Cancelled());
}

void TstControllerCallbacks::eraseReportsCodeAndValue()
{
    QSignalSpy obSpy(CTaskCallback::GetInstance(), SIGNAL(signalEraseNoteData(int, int)));
    auto* pCallback = new CCtrlEraseNoteDataCallback(&CTaskCallback::OnEraseNoteDataTask);
    QCOMPARE(feed(pCallback, CBT_FAILED, 1022), int(CBR_CONTINUE));
    QCOMPARE(obSpy.count(), 1);
    QCOMPARE(obSpy.at(0).at(0).toInt(), int(CBT_FAILED));
    QCOMPARE(obSpy.at(0).at(1).toInt(), 1022);
    delete pCallback;
}

// The count is shared by the callbacks of all accounts. Set to 2, it drops to 1 on the first
// success without a signal, and to 0 on the second, which emits the only one.
void TstControllerCallbacks::weChatEraseSignalsOnLastAccount()
{
    QSignalSpy obSpy(CTaskCallback::GetInstance(), SIGNAL(signalEraseWeChatData()));
    auto* pFirst = new CCtrlEraseWeChatDataCallback(&CTaskCallback::OnEraseWeChatDataTask);
    auto* pSecond = new CCtrlEraseWeChatDataCallback(&CTaskCallback::OnEraseWeChatDataTask);
    CCtrlEraseWeChatDataCallback::setTaskNumber(2);
    feed(pFirst, CBT_SUCCESS);
    QCOMPARE(obSpy.count(), 0);
    feed(pSecond, CBT_SUCCESS);
    QCOMPARE(obSpy.count(), 1);
    QCOMPARE(CCtrlEraseWeChatDataCallback::taskNumber(), 0);
    // The attachment erase keeps a count of its own.
    QCOMPARE(CCtrlEraseWeChatAttachmentDataCallback::taskNumber(), 1);
    delete pFirst;
    delete pSecond;
}

// The flag given at construction comes first in the signal and the library's code second, so one
// receiver can tell the stages apart.
void TstControllerCallbacks::eraseAllPassesStageFlag()
{
    QSignalSpy obSpy(CTaskCallback::GetInstance(), &CTaskCallback::signalEraseAllTask);
    auto* pCallback = new CCtrlEraseAllCallback(&CTaskCallback::OnEraseAllTask, ETF_STAGE3);
    QCOMPARE(feed(pCallback, CBT_STAGE3_DONE), int(CBR_CONTINUE));
    QCOMPARE(obSpy.count(), 1);
    QCOMPARE(obSpy.at(0).at(0).toInt(), int(ETF_STAGE3));
    QCOMPARE(obSpy.at(0).at(1).toInt(), int(CBT_STAGE3_DONE));
    delete pCallback;
}

QTEST_GUILESS_MAIN(TstControllerCallbacks)
#include "tst_controller_callbacks.moc"
