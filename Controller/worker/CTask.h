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

    // Runs the executor; a task without one, or one that BeforeRun
    // refuses, does nothing.
    void ProcessTask();

    // What the task does (a TASK_KIND bit), for CController::GetActiveTaskKinds.
    int GetTaskKind() const { return m_nTaskKind; }

    // True when the task runs a library operation: only then does it report.
    bool HasOperation() const { return m_pProcessTask != nullptr; }

protected:
    // Asked on the worker just before the executor runs; false skips it.
    virtual bool BeforeRun() { return true; }
    void SetTaskKind(int nKind) { m_nTaskKind = nKind; }
    // The first device's operation interface at post time, or null.
    static IPhoneScrubCore* FirstScrubCore();
    // Makes a library operation the executor; false (no executor) for null.
    bool SetUniversalTask(ITask* pITask);
    // An operation of one of the first device's managers: pfnGetter hands
    // out the manager, fnCreate(manager, callback) the operation. Without a
    // device, manager or operation the task stays without executor and the
    // callback (built only once the manager is there) is deleted.
    template <typename Manager, typename MakeCallback, typename Create>
    void SetManagerOperation(
        int (IPhoneScrubCore::*pfnGetter)(Manager**), MakeCallback fnMakeCallback, Create fnCreate)
    {
        IPhoneScrubCore* pCore = FirstScrubCore();
        if (!pCore)
            return;
        Manager* pManager = nullptr;
        (pCore->*pfnGetter)(&pManager);
        SetOperation(pManager, fnMakeCallback, fnCreate);
    }
    // The same for a manager the caller has looked up (null: nothing).
    template <typename Manager, typename MakeCallback, typename Create>
    void SetOperation(Manager* pManager, MakeCallback fnMakeCallback, Create fnCreate)
    {
        if (!pManager)
            return;
        auto* pCallback = fnMakeCallback();
        if (!SetUniversalTask(fnCreate(pManager, pCallback)))
            delete pCallback;
    }

    CProcessTask* m_pProcessTask = nullptr;

private:
    int m_nTaskKind = TK_OTHER;
};
