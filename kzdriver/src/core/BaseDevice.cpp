/*
 * Decides once, at construction, whether a session gets a scrub core.
 */
#include "BaseDevice.h"

#include "ScrubCore.h"

namespace kz {

BaseDevice::BaseDevice(SessionPtr session)
    : m_session(std::move(session))
{
    if (m_session->device().readState().scrubCore)
        m_core = std::make_unique<ScrubCore>(m_session);
}

// Deleting m_core needs the complete ScrubCore type, which the header lacks.
BaseDevice::~BaseDevice() = default;

std::string BaseDevice::GetDeviceUUID()
{
    return m_session->udid();
}

} // namespace kz
