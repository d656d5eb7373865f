#pragma once

#include "DeviceSession.h"

#include <kzdriver/IDeviceManager.h>

#include <memory>

namespace kz {

class ScrubCore;

// One arrival of a device, with its scrub core (null when the device has
// none).
class BaseDevice : public IBaseDevice {
public:
    explicit BaseDevice(SessionPtr session);
    ~BaseDevice() override;

    std::string GetDeviceUUID() override;

    const SessionPtr& session() const { return m_session; }
    ScrubCore* core() const { return m_core.get(); }

private:
    SessionPtr m_session;
    std::unique_ptr<ScrubCore> m_core;
};

} // namespace kz
