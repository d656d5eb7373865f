#pragma once

#include "core/OperationTask.h"

#include <functional>

namespace kz {

// A task whose work is a function of the task: scans, clears and uninstalls
// report through it.
class BodyTask : public OperationTask {
public:
    using Body = std::function<int(BodyTask&)>;

    BodyTask(SessionPtr session, CCallBack* cb, std::string operation, Body body);

    // How a task that changes the device ends when its claim is refused
    // (OperationTask): its closing notification with the code; returns the
    // value of Run. Set before the task runs; a task without one changes
    // nothing and needs no claim.
    using Refusal = std::function<int(BodyTask&, int code)>;
    void setRefusal(Refusal refusal) { m_refusal = std::move(refusal); }

    int report(CallBackType type, unsigned long long p1 = 0, unsigned long long p2 = 0,
        void* data = nullptr)
    {
        return notify(type, p1, p2, data);
    }
    int fault(int point) { return checkpointCode(point); }
    // The checkpoint before item i of a list (at=i); item 0 shares the
    // opening checkpoint fault(0).
    int itemFault(size_t i) { return i == 0 ? 0 : checkpointCode(int(i)); }
    static unsigned long long code(int value) { return codeParam(value); }
    using OperationTask::attached;
    using OperationTask::device;
    using OperationTask::pause;
    using OperationTask::stepPause;

protected:
    int execute() override;
    bool changesDevice() const override { return bool(m_refusal); }
    int refuse(int code) override { return m_refusal(*this, code); }

private:
    Body m_body;
    Refusal m_refusal;
};

} // namespace kz
