#include "OperationTask.h"

#include <QtGlobal>

#include <chrono>
#include <cstring>
#include <thread>

namespace kz {

namespace {

// Operations that never read or change the device's user data: the
// handshake, and the erases and stages, which edit the backup alone.
const char* const kBesideTheData[] = { "connect", "erase:", "stage" };

bool worksOnTheData(const std::string& operation)
{
    for (const char* prefix : kBesideTheData) {
        if (operation.compare(0, std::strlen(prefix), prefix) == 0)
            return false;
    }
    return true;
}

} // namespace

OperationTask::OperationTask(SessionPtr session, CCallBack* cb, std::string operation)
    : m_session(std::move(session))
    , m_cb(cb)
    , m_operation(std::move(operation))
    , m_deviceFolder(m_session->device().folder())
{
}

int OperationTask::Run()
{
    if (m_ran.exchange(true))
        return -1;
    DeviceClaim::Ptr claim;
    if (changesDevice()) {
        std::string reason;
        int code = KZE_INTERNAL;
        claim = m_session->claim(&reason, &code);
        if (!claim) {
            qWarning("kzdriver: %s of device %s refused: %s", m_operation.c_str(),
                m_session->udid().c_str(), reason.c_str());
            // for a device gone, that is what the task would have said
            return refuse(attached() ? code : KZE_DEVICE_ERROR);
        }
    }
    return execute();
}

int OperationTask::notify(
    CallBackType type, unsigned long long p1, unsigned long long p2, void* data)
{
    return m_cb ? m_cb->OnStateChange(type, p1, p2, data) : 0;
}

OperationTask::Step OperationTask::checkpoint(const std::string& operation, int point)
{
    if (!attached())
        return Gone;
    // the first checkpoint of every operation: a device an earlier run left
    // half repaired is never worked on as if it were whole
    if (!m_repairChecked && worksOnTheData(m_operation)) {
        m_repairChecked = true;
        if (!m_session->repaired()) {
            m_failCode = KZE_INTERNAL;
            return Failed;
        }
    }
    // Most checkpoints find no faults file. Without one, the next look waits
    // a millisecond (a fault armed while the task runs is met at a later
    // item anyway; one armed before is met at its very point): a scan's
    // thousands of items cost no look each.
    const auto now = std::chrono::steady_clock::now();
    if (now < m_nextFaultLook)
        return Go;
    struct stat st;
    if (!m_deviceFolder.entry("faults", &st)) {
        m_nextFaultLook = now + std::chrono::milliseconds(1);
        return Go;
    }
    const std::optional<Fault> fault = FaultControl::take(device(), operation, point);
    if (!fault)
        return Go;
    switch (fault->action) {
    case Fault::Fail:
        m_failCode = fault->code;
        return Failed;
    case Fault::Delay:
        return pause(fault->ms) ? Go : Gone;
    case Fault::Remove:
        device().updateState([](DeviceState& s) { s.plugged = false; });
        m_session->detach();
        return Gone;
    case Fault::Hang:
        while (attached() && FaultControl::hangArmed(device(), operation))
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return attached() ? Go : Gone;
    }
    return Go;
}

int OperationTask::checkpointCode(const std::string& operation, int point)
{
    switch (checkpoint(operation, point)) {
    case Failed:
        return m_failCode;
    case Gone:
        return KZE_DEVICE_ERROR;
    case Go:
        break;
    }
    return 0;
}

bool OperationTask::pause(int ms) const
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (!attached())
            return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(20)));
    }
    return attached();
}

int OperationTask::failed(const std::string& why, int code) const
{
    qWarning("kzdriver: %s of device %s failed: %s", m_operation.c_str(),
        m_session->udid().c_str(), why.empty() ? "no reason given" : why.c_str());
    return code;
}

void OperationTask::stepPause() const
{
    // read once per task: a scan makes a step per item found
    if (m_stepMs < 0)
        m_stepMs = device().readState().stepMs;
    if (m_stepMs > 0)
        pause(m_stepMs);
}

} // namespace kz
