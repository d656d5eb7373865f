// The worker: posting order, sleeping and waking, task kinds, shut-down.

#include <QMutex>
#include <QSemaphore>
#include <QStringList>
#include <QtTest>

#include "CCtrlThread.h"
#include "CProcessTask.h"
#include "CTask.h"

namespace {

// Records its name when run; optionally blocks until released.
class RecordingExecutor : public CProcessTask {
public:
    // The log, its mutex and the semaphores belong to the caller and must outlive the task. A null
    // semaphore skips its step.
    RecordingExecutor(QString strName, QStringList* pLog, QMutex* pLogMutex, QSemaphore* pStarted,
        QSemaphore* pRelease)
        : m_strName(std::move(strName))
        , m_pLog(pLog)
        , m_pLogMutex(pLogMutex)
        , m_pStarted(pStarted)
        , m_pRelease(pRelease)
    {
    }

    // The order matters: it first reports that it runs, then blocks, and logs last. A test that
    // has acquired the started semaphore thus knows the task is running with its name still
    // unlogged. The mutex is taken only after the block, so log() never has to wait for a held
    // task.
    void ProcessTask() override
    {
        if (m_pStarted)
            m_pStarted->release();
        if (m_pRelease)
            m_pRelease->acquire();
        QMutexLocker obLock(m_pLogMutex);
        m_pLog->append(m_strName);
    }

private:
    QString m_strName;
    QStringList* m_pLog;
    QMutex* m_pLogMutex;
    QSemaphore* m_pStarted;
    QSemaphore* m_pRelease;
};

// Counts its own destruction, which lets a test see that a task was deleted even if it never ran.
class RecordingTask : public CTask {
public:
    RecordingTask(CProcessTask* pExecutor, int nKind, int* pDeleted)
        : m_pDeleted(pDeleted)
    {
        SetTaskKind(nKind);
        m_pProcessTask = pExecutor;
    }
    ~RecordingTask() override
    {
        if (m_pDeleted)
            ++*m_pDeleted;
    }

private:
    int* m_pDeleted;
};

} // namespace

// Each test posts tasks to a worker of its own and judges it by two traces: the names in m_obLog,
// in the order the tasks ran, and the number of tasks deleted. Tests that need a task held in
// mid-run use one semaphore to learn that it started and another to let it go on.
class TstControllerWorker : public QObject {
    Q_OBJECT

private slots:
    void runsInPostingOrder();
    void postWhileRunningKeepsOrder();
    void taskWithoutExecutorIsDeleted();
    void sleepsAndWakesOnPost();
    void activeKindsCoverQueuedAndRunning();
    void shutdownWaitsBoundedAndDropsQueued();

private:
    QStringList m_obLog;
    QMutex m_obLogMutex;

    // Returns a copy made under the lock, so the comparison that follows works on a list the
    // worker can't change.
    QStringList log()
    {
        QMutexLocker obLock(&m_obLogMutex);
        return m_obLog;
    }
    // The caller must not delete the returned task once it is posted; the worker does so, whether
    // the task was run, dropped or posted too late.
    CTask* makeTask(const QString& strName, int nKind = TK_OTHER, QSemaphore* pStarted = nullptr,
        QSemaphore* pRelease = nullptr, int* pDeleted = nullptr)
    {
        return new RecordingTask(
            new RecordingExecutor(strName, &m_obLog, &m_obLogMutex, pStarted, pRelease), nKind,
            pDeleted);
    }
};

void TstControllerWorker::runsInPostingOrder()
{
    m_obLog.clear();
    CCtrlThread obWorker;
    int nDeleted = 0;
    for (const char* pszName : { "A", "B", "C" })
        obWorker.AddTaskToList(makeTask(pszName, TK_OTHER, nullptr, nullptr, &nDeleted));
    QTRY_COMPARE(log(), QStringList({ "A", "B", "C" }));
    // The last name is logged while its task still exists, so the deletions need a wait of their
    // own.
    QTRY_COMPARE(nDeleted, 3);
    QVERIFY(obWorker.Shutdown(5000));
}

void TstControllerWorker::postWhileRunningKeepsOrder()
{
    m_obLog.clear();
    CCtrlThread obWorker;
    QSemaphore obStarted, obRelease;
    obWorker.AddTaskToList(makeTask("A", TK_OTHER, &obStarted, &obRelease));
    QVERIFY(obStarted.tryAcquire(1, 5000)); // A runs
    obWorker.AddTaskToList(makeTask("B")); // posting never waits for A
    obWorker.AddTaskToList(makeTask("C"));
    // A is held at its semaphore and has not logged yet. An entry here would mean that B or C had
    // overtaken it.
    QVERIFY(log().isEmpty());
    obRelease.release();
    QTRY_COMPARE(log(), QStringList({ "A", "B", "C" }));
    QVERIFY(obWorker.Shutdown(5000));
}

void TstControllerWorker::taskWithoutExecutorIsDeleted()
{
    m_obLog.clear();
    CCtrlThread obWorker;
    int nDeleted = 0;
    obWorker.AddTaskToList(new RecordingTask(nullptr, TK_OTHER, &nDeleted));
    obWorker.AddTaskToList(makeTask("after"));
    QTRY_COMPARE(log(), QStringList({ "after" }));
    // No waiting is needed: tasks are handled in order, so once the later one has logged, the one
    // without an executor is already gone.
    QCOMPARE(nDeleted, 1);
    QVERIFY(obWorker.Shutdown(5000));
}

void TstControllerWorker::sleepsAndWakesOnPost()
{
    m_obLog.clear();
    CCtrlThread obWorker;
    // Gives the thread time to find its queue empty, so the post below has to wake it rather than
    // be picked up at start.
    QTest::qWait(200); // idle, waiting on its condition
    QVERIFY(obWorker.isRunning());
    obWorker.AddTaskToList(makeTask("late"));
    QTRY_COMPARE(log(), QStringList({ "late" }));
    QVERIFY(obWorker.Shutdown(5000));
}

void TstControllerWorker::activeKindsCoverQueuedAndRunning()
{
    m_obLog.clear();
    CCtrlThread obWorker;
    QSemaphore obStarted, obRelease;
    obWorker.AddTaskToList(makeTask("restore", TK_RESTORE, &obStarted, &obRelease));
    // Makes sure the restore task is running and no longer queued when the kinds are read, so one
    // kind comes from each place.
    QVERIFY(obStarted.tryAcquire(1, 5000));
    obWorker.AddTaskToList(makeTask("fill", TK_FILL));
    // The kinds are bit flags and the result is their union: the running restore together with the
    // queued fill.
    QCOMPARE(obWorker.GetActiveTaskKinds(), TK_RESTORE | TK_FILL);
    obRelease.release();
    QTRY_COMPARE(log().size(), 2);
    // The second name appears before its task has fully ended, so the kinds may still be set for a
    // moment and are polled.
    QTRY_COMPARE(obWorker.GetActiveTaskKinds(), 0);
    QVERIFY(obWorker.Shutdown(5000));
}

void TstControllerWorker::shutdownWaitsBoundedAndDropsQueued()
{
    m_obLog.clear();
    // Created on the heap so that the test can delete the worker itself and look at the log once
    // more afterwards.
    auto* pWorker = new CCtrlThread;
    QSemaphore obStarted, obRelease;
    int nDeleted = 0;
    pWorker->AddTaskToList(makeTask("running", TK_FILL, &obStarted, &obRelease, &nDeleted));
    QVERIFY(obStarted.tryAcquire(1, 5000));
    pWorker->AddTaskToList(makeTask("queued", TK_OTHER, nullptr, nullptr, &nDeleted));

    // Still inside the running task: the wait gives up, the queued task is dropped.
    QVERIFY(!pWorker->Shutdown(200));
    // Only the queued task is gone; the running one must not be deleted under its executor.
    QCOMPARE(nDeleted, 1);
    QVERIFY(pWorker->isRunning());

    // Once the running task ends the loop ends without taking another.
    obRelease.release();
    // The semaphore has let the task finish, and the thread must now end by itself: the stop
    // request of the Shutdown call that timed out is still in force.
    QVERIFY(pWorker->wait(5000));
    QCOMPARE(log(), QStringList({ "running" }));
    QCOMPARE(nDeleted, 2);
    // With the loop ended nobody would take this task, so it has to be deleted within the call.
    // The count of 3 is therefore checked without waiting.
    pWorker->AddTaskToList(makeTask("after exit", TK_OTHER, nullptr, nullptr, &nDeleted));
    QCOMPARE(nDeleted, 3);
    delete pWorker;
    QCOMPARE(log(), QStringList({ "running" }));
}

QTEST_GUILESS_MAIN(TstControllerWorker)
#include "tst_controller_worker.moc"
