#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <list>

class CTask;

// The worker: runs the posted tasks one at a time, in posting order, and
// deletes each after it has run. Starts itself when built.
class CCtrlThread : public QThread {
    Q_OBJECT
public:
    CCtrlThread();
    ~CCtrlThread() override;

    // Takes ownership of the task and wakes the worker.
    void AddTaskToList(CTask* pTask);

    // TASK_KIND bits of the tasks queued or running.
    int GetActiveTaskKinds() const;

    // Asks the loop to end after the running task, drops the queued tasks
    // and waits up to nTimeoutMs. False when a task still runs then.
    bool Shutdown(unsigned long nTimeoutMs);

protected:
    void run() override;

private:
    mutable QMutex m_obMutex;
    QWaitCondition m_obWaitCondition;
    bool m_bRun = true;
    std::list<CTask*> m_lstTask;
    int m_nRunningKind = 0;
};
