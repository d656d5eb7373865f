#pragma once

#include "CProcessLoadTask.h"

// Safari cache groups with their entries, in the library's order.
class CProcessLoadSafariCacheTask final : public CProcessLoadTask {
public:
    explicit CProcessLoadSafariCacheTask(ReportFn pfnCallback);

protected:
    void ClearLists() override;
    LoadResult Load(IPrivacyDataManager* pRoot) override;
};
