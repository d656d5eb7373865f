#pragma once

#include "CtrlDefines.h"

class CProcessTask;
class IPhoneScrubCore;
class ITask;

// Base of every task the worker runs. The subclass constructor prepares
// everything on the GUI thread and sets the executor; running the task only
// runs that executor.
class CTask {
public:
    CTask() = default;
    virtual ~CTask();
    CTask(const CTask&) = delete;
    CTask& operator=(const CTask&) = delete;

    // Runs the executor; a task without one does nothing.
    void ProcessTask();

    // What the task does (a TASK_KIND bit), for CController::GetActiveTaskKinds.
    int GetTaskKind() const { return m_nTaskKind; }

protected:
    void SetTaskKind(int nKind) { m_nTaskKind = nKind; }
    // The first device's operation interface at post time, or null.
    static IPhoneScrubCore* FirstScrubCore();
    // Makes a library operation the executor; false (no executor) for null.
    bool SetUniversalTask(ITask* pITask);

    CProcessTask* m_pProcessTask = nullptr;

private:
    int m_nTaskKind = TK_OTHER;
};
