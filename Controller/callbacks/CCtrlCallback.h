#pragma once

#include "CCancelGeneration.h"
#include "CtrlDefines.h"

// Set by a cancel of all tasks, cleared when an erase, erase-all, one-click
// or app-size callback is built. Callbacks test IsCallbackCancelled(), which
// also holds for callbacks built before the cancel.
extern bool g_bCallbackCancel;

// Base of every callback object handed to the device library.
class CCtrlCallback {
public:
    CCtrlCallback() = default;

    // Cancel of all tasks for the callbacks.
    static void CancelTask();
    // -1 once after CController::CancelExecutingTask, else 0.
    static int TestForStopTask();
    // -1 (and the request cleared) when a cancel of the operation of that
    // type is pending, else 0.
    int TestForCancelTask(ENTaskType eType);

protected:
    // Constructors of the cancellable callbacks call this.
    void ClearCallbackCancel();
    // True when a cancel of all tasks came after this callback was built.
    bool IsCallbackCancelled() const { return m_obGeneration.IsCancelled(); }

private:
    CCancelGeneration m_obGeneration;
};
