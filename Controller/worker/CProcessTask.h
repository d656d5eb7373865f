#pragma once

#include "CCancelGeneration.h"

class ITask;

// Set by a cancel of all tasks, cleared when a loader is built. Loaders
// test IsCancelled(), which also holds for loaders built before the cancel.
extern bool g_bLoaderCancel;

// Executor of a task: a device-library operation or a data loader.
class CProcessTask {
public:
    CProcessTask() = default;
    virtual ~CProcessTask() = default;
    CProcessTask(const CProcessTask&) = delete;
    CProcessTask& operator=(const CProcessTask&) = delete;

    virtual void ProcessTask() = 0;

    void SetITask(ITask* pITask) { m_pITask = pITask; }

    // Cancel of all tasks for the loaders.
    static void CancelTask();

protected:
    // Loaders call this in their constructor: clears g_bLoaderCancel.
    void ClearLoaderCancel();
    // True when a cancel of all tasks came after this executor was built.
    bool IsCancelled() const { return m_obGeneration.IsCancelled(); }

    ITask* m_pITask = nullptr;

private:
    CCancelGeneration m_obGeneration;
};
