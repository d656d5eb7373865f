#include "data/DataFactory.h"

#include "PrivacyDataManager.h"

namespace kz {

IPrivacyDataManager* createPrivacyDataManager(const SessionPtr& session)
{
    // owned by the device's interface until the process ends
    return new PrivacyDataManager(session);
}

IAppManager* createAppManager(const SessionPtr&)
{
    return nullptr;
}

IScanManager* createScanManager(ScannerKind, const SessionPtr&)
{
    return nullptr;
}

} // namespace kz
