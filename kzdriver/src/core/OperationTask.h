#pragma once

#include "ConfinedFolder.h"
#include "DeviceSession.h"
#include "FaultControl.h"

#include <kzdriver/CallBack.h>
#include <kzdriver/ITask.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

namespace kz {

// Base of every ITask of the library. Run() runs once, on the caller's
// thread; all notifications are made from inside it. A task that changes
// the device or its backup runs only under this process's claim on the
// device (DeviceClaim), which Run() takes first and holds until the task
// ends; when another program holds the device the task ends with its
// failure at once, before anything is touched, and the reason is logged.
class OperationTask : public ITask {
public:
    // operation: the fault-control name ("backup", "erase:sms", ...).
    OperationTask(SessionPtr session, CCallBack* cb, std::string operation);
    ~OperationTask() override = default;

    int Run() final;

    // What a checkpoint found.
    enum Step { Go, Failed, Gone };

protected:
    // The operation; returns the value of Run.
    virtual int execute() = 0;
    // True for a task that changes the device or its backup.
    virtual bool changesDevice() const { return false; }
    // The end of such a task whose claim was refused: its operation's
    // failure notification with the code; returns the value of Run.
    virtual int refuse(int code)
    {
        notify(CBT_FAILED, codeParam(code));
        return code;
    }

    // One notification; returns the caller's answer (0 without a callback).
    int notify(CallBackType type, unsigned long long p1 = 0, unsigned long long p2 = 0,
        void* data = nullptr);
    // Error codes travel sign-extended in p1.
    static unsigned long long codeParam(int code) { return (unsigned long long)(long long)code; }

    // Consults the armed faults at a point (percent or item index): a delay is
    // slept here, a hang blocks until cleared or unplugged (then Gone), remove
    // unplugs the device (Gone), fail sets failCode() (Failed). Gone also
    // when the device was removed. The first checkpoint of an operation on
    // the device's data fails with KZE_INTERNAL while what an earlier run
    // left cannot be repaired (DeviceSession::repaired).
    Step checkpoint(int point) { return checkpoint(m_operation, point); }
    // The same for a point of its own name (e.g. "restore:swap").
    Step checkpoint(const std::string& operation, int point);
    int failCode() const { return m_failCode; }
    // checkpoint() as an error code: 0 go on, the fault's code, or
    // KZE_DEVICE_ERROR when the device is gone.
    int checkpointCode(int point) { return checkpointCode(m_operation, point); }
    int checkpointCode(const std::string& operation, int point);

    // A failure of the work itself (a folder, a file, the work lock): logs
    // the operation, the device and why ("rename data to ...: No space left
    // on device"); returns code.
    int failed(const std::string& why, int code = KZE_INTERNAL) const;

    // The pause between progress steps (the device's StepMs as the task's
    // first step reads it), honouring removal.
    void stepPause() const;
    // Sleeps up to ms in short slices; false when the device went away.
    bool pause(int ms) const;

    const SessionPtr& session() const { return m_session; }
    const VirtualDevice& device() const { return m_session->device(); }
    bool attached() const { return m_session->attached(); }
    const std::string& operation() const { return m_operation; }

private:
    SessionPtr m_session;
    CCallBack* m_cb;
    std::string m_operation;
    std::atomic<bool> m_ran { false };
    int m_failCode = 0;
    bool m_repairChecked = false;
    ConfinedFolder m_deviceFolder; // checkpoints look for the faults file here
    std::chrono::steady_clock::time_point m_nextFaultLook; // after none was found
    mutable int m_stepMs = -1; // the device's StepMs, read at the first step
};

// Creates a task owned by its session.
template <class Task, class... Args> Task* makeTask(const SessionPtr& session, Args&&... args)
{
    auto task = std::make_unique<Task>(session, std::forward<Args>(args)...);
    Task* raw = task.get();
    session->keep(std::move(task));
    return raw;
}

} // namespace kz
