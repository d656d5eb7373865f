#include "ConnectTask.h"

#include <algorithm>

namespace kz {

namespace {
// An untrusted handshake takes at least this long, so a caller that connects
// again at once does not spin.
constexpr int kUntrustedHandshakeMs = 1000;
} // namespace

ConnectTask::ConnectTask(SessionPtr session, CCallBack* cb)
    : OperationTask(std::move(session), cb, "connect")
{
}

int ConnectTask::execute()
{
    const DeviceState before = device().readState();
    const int ms
        = before.trusted ? before.handshakeMs : std::max(before.handshakeMs, kUntrustedHandshakeMs);
    if (!pause(std::max(0, ms))) {
        notify(CBT_FAILED, codeParam(KZE_DEVICE_ERROR));
        return -1;
    }
    if (const int fault = checkpointCode(0)) {
        notify(CBT_FAILED, codeParam(fault));
        return -1;
    }
    const DeviceState state = device().readState();
    if (!state.valid) {
        notify(CBT_FAILED, codeParam(KZE_INTERNAL));
        return -1;
    }
    if (!state.trusted) {
        notify(CBT_NEED_TRUST);
        return 0;
    }
    notify(CBT_SUCCESS);
    return 0;
}

} // namespace kz
