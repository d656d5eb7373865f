#include "data/DataFactory.h"

#include "AppManager.h"
#include "PrivacyDataManager.h"
#include "ScanManager.h"

namespace kz {

// Each object is owned by the device's interface until the process ends.

IPrivacyDataManager* createPrivacyDataManager(const SessionPtr& session)
{
    return new PrivacyDataManager(session);
}

IAppManager* createAppManager(const SessionPtr& session)
{
    return new AppManager(session);
}

IScanManager* createScanManager(ScannerKind kind, const SessionPtr& session)
{
    return new ScanManager(kind, session);
}

} // namespace kz
