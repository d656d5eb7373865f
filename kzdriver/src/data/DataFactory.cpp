#include "data/DataFactory.h"

namespace kz {

// Placeholders until the data managers exist: the core then hands out null.
IPrivacyDataManager* createPrivacyDataManager(const SessionPtr&)
{
    return nullptr;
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
